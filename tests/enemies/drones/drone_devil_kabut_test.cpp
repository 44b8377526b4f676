/*
 * Tests a drone that nobody initializes: being switched on under the player's tank is what starts
 * its setup. The fixture therefore assembles it while its object is inactive and activates it
 * last. From then on the tests only let time pass, place foes and read what the counting gun was
 * told to do.
 */
#include "enemies/drones/drone_devil_kabut.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "../../core/unit/tank_fixture.h"
#include "core/player/player_controller.h"
#include "enemies/single_enemy.h"
#include "engine/core/object.h"
#include "engine/physics/collider2d.h"
#include "weapons/base_attack.h"

namespace {

// Takes the place of a real weapon and launches nothing, so the tests see how often the drone
// fired and with what damage.
class CountingGun : public BaseAttack {
 public:
  void OnShoot(int _damage, float, bool, engine::LayerMask) override {
    shots += 1;
    lastDamage = _damage;
  }
  int shots = 0;
  int lastDamage = 0;
};

// Switched on under the player's tank, it sets itself up and shoots at each foe in reach in turn.
class DroneDevilKabutTest : public tank_test::TankScene {
 protected:
  DroneDevilKabutTest() {
    tank = SpawnTank(0.0f);
    // The drone is given no damage of its own, so this odd value turning up in it proves where it
    // came from.
    tank->damage = 70;
    engine::Object* body = scene.CreateObject("Kabut");
    // Kept off until the parent, gun and skills are in place; an active object would begin its
    // setup with an empty skill list and no tank above it.
    body->SetActive(false);
    // false keeps the local placement, so the body sits at the tank's own origin.
    body->SetParent(&tank->Obj(), false);
    body->SetLocalScale({-2.0f, 2.0f, 1.0f});
    drone = body->AddComponent<DroneDevilKabut>();
    engine::Object* gunObject = scene.CreateObject("Gun", body);
    gun = gunObject->AddComponent<CountingGun>();
    gun->shootOrigin.Reset(gunObject);
    gun->gunPoint.Reset(scene.CreateObject("Aim", gunObject));
    SkillConfig skill;
    skill.attackType.Reset(gun);
    skill.delay = 1.0f;
    drone->skillCf = {skill};
    drone->attackRange = 10.0f;
    body->SetActive(true);
  }
  engine::Object* Foe(glm::vec2 at) {
    engine::Object* foe = scene.CreateObject("Foe");
    foe->SetLayer(engine::Layers::NameToLayer("Enemy"));
    foe->SetPosition(at);
    foe->AddComponent<engine::BoxCollider2D>();
    auto* unit = foe->AddComponent<SingleEnemy>();
    unit->SetEnabled(false);
    unit->spawnCD = 0.0f;
    return foe;
  }

  PlayerController* tank = nullptr;
  DroneDevilKabut* drone = nullptr;
  CountingGun* gun = nullptr;
};

TEST_F(DroneDevilKabutTest, ItSetsItselfUpWithTheTanksOwnDamage) {
  Run(0.4f);
  EXPECT_FALSE(drone->activeDrone);
  Run(0.2f);
  ASSERT_TRUE(drone->activeDrone);
  EXPECT_EQ(drone->damage, 70);
  EXPECT_NEAR(drone->Obj().LocalScale().x, -2.0f, 1e-4f);  // a player's drone would be squared to -1
  EXPECT_EQ(drone->RbFollow.Get(), tank->rb.Get());
}

TEST_F(DroneDevilKabutTest, ItTurnsToEachFoeInReachButFiresOncePerCooldown) {
  Run(0.6f);
  const glm::vec2 at(drone->Obj().Position());
  Foe(at + glm::vec2(3.0f, -1.0f));
  engine::Object* last = Foe(at + glm::vec2(5.0f, -2.0f));
  Run(0.05f);
  // Both foes are in reach, about 3.2 and 5.4 units off against a range of 10, yet they share one
  // cooldown and only the first gets a shot.
  EXPECT_EQ(gun->shots, 1);
  EXPECT_EQ(gun->lastDamage, 70);
  EXPECT_TRUE(drone->attack);
  // The gun point ends on the last foe found: it holds no target of its own.
  EXPECT_LT(glm::distance(glm::vec2(gun->gunPoint->Position()), glm::vec2(last->Position())), 0.6f);
  // Just over one more delay of 1 s, which leaves room for a single further shot.
  Run(1.0f);
  EXPECT_EQ(gun->shots, 2);
}

}  // namespace
