/*
 * Tests a drone that flies behind the tank by setting its body's velocity and takes its targets
 * from the current map's enemy list. Each test calls Initialized with a start position, then steps
 * the scene and reads velocity, shots or the death state. The spot it steers for is the tank's
 * position plus offset, here 4 units above it.
 */
#include "enemies/drones/test_rigs/base_drone.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "../../../core/unit/tank_fixture.h"
#include "core/level/level_data.h"
#include "core/level/level_manager.h"
#include "core/player/player_controller.h"
#include "enemies/single_enemy.h"
#include "engine/core/object.h"
#include "engine/physics/rigidbody2d.h"
#include "weapons/base_attack.h"

namespace {

// Counts its shots.
class CountingGun : public BaseAttack {
 public:
  void OnShoot(int, float, bool, engine::LayerMask) override { shots += 1; }
  int shots = 0;
};

class BaseDroneTest : public tank_test::TankScene {
 protected:
  BaseDroneTest() {
    tank = SpawnTank(0.0f);
    engine::Object* body = scene.CreateObject("FollowDrone");
    // Kinematic, so the drone moves only by the velocity it sets itself and does not fall.
    body->AddComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Kinematic);
    drone = body->AddComponent<BaseDrone>();
    drone->rb.Reset(body->GetComponent<engine::Rigidbody2D>());
    gun = scene.CreateObject("Gun", body)->AddComponent<CountingGun>();
    drone->offset = {0.0f, 4.0f, 0.0f};
    drone->minDisToTank = 0.5f;
    drone->initTimeStop = 0.5f;
    drone->moveSpeed = 2.0f;
  }
  glm::vec2 Velocity() const { return drone->rb->Velocity(); }

  PlayerController* tank = nullptr;
  BaseDrone* drone = nullptr;
  CountingGun* gun = nullptr;
};

TEST_F(BaseDroneTest, NearTheTankItDriftsForAWhileThenStops) {
  drone->Initialized(tank->Obj().Position() + glm::vec3(3.0f, 4.0f, 0.0f));
  scene.Tick();
  // It starts 3 units beside its spot, and 3 times moveSpeed 2 gives 6.
  EXPECT_NEAR(glm::length(Velocity()), 6.0f, 0.1f) << "far off, it closes at moveSpeed per unit of distance";
  // 0.2 from its spot is inside minDisToTank, 0.5, which starts the initTimeStop countdown of half
  // a second.
  drone->Obj().SetPosition(tank->Obj().Position() + glm::vec3(0.2f, 4.0f, 0.0f));
  Run(0.25f);
  EXPECT_GT(glm::length(Velocity()), 0.0f);
  // The closing speed at this distance would be 0.2 times 2, so the drift has to be slower than
  // that.
  EXPECT_LT(glm::length(Velocity()), 0.4f);
  // 0.65 s in all since it came near, past the half second of drifting.
  Run(0.4f);
  EXPECT_EQ(Velocity(), glm::vec2(0.0f));
}

TEST_F(BaseDroneTest, ASkillThatNeedsASequenceNeverFires) {
  auto* map = scene.CreateObject("Map")->AddComponent<LevelData>();
  map->SetEnabled(false);
  LevelManager::Instance()->currentMap.Reset(map);
  // The foe gets no collider and no layer, so the map's list is the only way to find it.
  engine::Object* foeObject = scene.CreateObject("Foe");
  foeObject->SetPosition(glm::vec2(5.0f, 2.0f));
  auto* foe = foeObject->AddComponent<SingleEnemy>();
  foe->SetEnabled(false);
  map->ListEnemy.emplace_back(foe);
  SkillConfig plain;
  plain.attackType.Reset(gun);
  SkillConfig sequence = plain;
  sequence.require = RequireAttack::SEQUEN;
  // Alone, the sequence skill leaves the drone without a shot; with a plain one behind it, that
  // one fires instead, once in two ticks.
  for (auto [skills, shots] :
       {std::pair{std::vector<SkillConfig>{sequence}, 0}, std::pair{std::vector<SkillConfig>{sequence, plain}, 1}}) {
    gun->shots = 0;
    drone->skillCf = skills;
    // Far enough back that no cooldown from the round before holds the gun.
    drone->lastTimeAttack = -100.0f;
    drone->Initialized(tank->Obj().Position() + glm::vec3(0.0f, 4.0f, 0.0f));
    // Set after Initialized, so that this reach holds whatever that call has put there.
    drone->rangeAttack = 10.0f;
    scene.Tick();
    scene.Tick();
    EXPECT_EQ(gun->shots, shots) << skills.size();
    // The target is chosen in both rounds, so the missing shot comes from the skill and not from a
    // foe out of sight.
    EXPECT_EQ(drone->nearestTankEnemy.Get(), foe);
  }
}

TEST_F(BaseDroneTest, ItDiesOnceWithThePlayersTank) {
  drone->Initialized(tank->Obj().Position() + glm::vec3(0.0f, 4.0f, 0.0f));
  tank->isDeath = true;
  scene.Tick();
  EXPECT_TRUE(drone->isDeath);
  // A static body ignores velocity, so the dead drone stays where it is until it is removed.
  EXPECT_EQ(drone->rb->BodyType(), engine::RigidbodyType2D::Static);
  engine::Ref<BaseDrone> kept(drone);
  // Death does not remove the object at once; it is gone by 3.6 s later.
  Run(3.6f);
  EXPECT_EQ(kept.Get(), nullptr);
}

}  // namespace
