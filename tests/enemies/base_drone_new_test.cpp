#include "enemies/base_drone_new.h"

#include <gtest/gtest.h>

#include "../core/framework/save/temp_data_folder.h"
#include "../data/tables/game_data_fixture.h"
#include "../weapons/weapon_test_support.h"
#include "core/unit/base_tank.h"
#include "engine/core/object.h"
#include "engine/drawing/skeleton_animation.h"
#include "weapons/projectile.h"
#include "weapons/straight_fire_attacks.h"

namespace {

class TankUnderTest : public BaseTank {};

struct WithDataFolder {
  TempDataFolder folder;
};

// A drone hovers at its place beside the tank, turns its gun to a foe in reach and fires at it,
// and its hits are reported to the tank it serves.
class BaseDroneNewTest : private WithDataFolder, public GameDataTest {
 protected:
  BaseDroneNewTest() {
    game->gameState = GameState::PLAYING;
    std::vector<std::string> errors;
    bolt = engine::Template::Parse(R"({ "Rigidbody2D": { "bodyType": "Kinematic" },
        "Projectile": { "rbBullet": "@", "sizeDetect": [0.3, 0.3, 0], "isShaking": false } })",
                                   "Bolt", errors);
    tank = scene.CreateObject("Tank")->AddComponent<TankUnderTest>();
    engine::Object* body = scene.CreateObject("Drone", &tank->Obj());
    drone = body->AddComponent<BaseDroneNew>();
    engine::Object* gunObject = scene.CreateObject("Gun", body);
    auto* gun = gunObject->AddComponent<RifleAttack>();
    engine::Object* origin = scene.CreateObject("Origin", gunObject);
    engine::Object* aim = scene.CreateObject("Aim", gunObject);
    aim->SetLocalPosition(glm::vec2(1.0f, 0.0f));
    gun->shootOrigin.Reset(origin);
    gun->gunPoint.Reset(aim);
    gun->bullet.Reset(bolt->Root());
    SkillConfig skill;
    skill.attackType.Reset(gun);
    skill.delay = 1.0f;
    drone->skillCf = {skill};
    drone->layerDetect = engine::LayerMask{}.With(weapon_test::kTargetLayer);
    drone->layerTarget = drone->layerDetect;
    drone->speedBullet = 12.0f;
  }

  /// A foe in reach, 9 ahead and 2 up, that records what it takes.
  weapon_test::Target* AddFoe() {
    engine::Object* foe = scene.CreateObject("Foe");
    foe->SetLayer(weapon_test::kTargetLayer);
    foe->SetPosition(glm::vec2(9.0f, 2.0f));
    foe->AddComponent<engine::BoxCollider2D>();
    return foe->AddComponent<weapon_test::Target>();
  }

  std::shared_ptr<engine::Template> bolt;
  TankUnderTest* tank = nullptr;
  BaseDroneNew* drone = nullptr;
};

TEST_F(BaseDroneNewTest, ItTakesItsPlaceAndShootsAFoeInReach) {
  drone->Initialized(30, 1);
  EXPECT_EQ(drone->Obj().LocalPosition(), drone->offsetRight);

  weapon_test::Target* target = AddFoe();
  Run(3.0f);
  // Uses at 0, 1 and 2 s, each aimed at the foe, and a bolt takes 0.75 s to get there.
  EXPECT_EQ(target->taken, (std::vector<int>{30, 30, 30}));
  EXPECT_NEAR(tank->hitPoint.x, 8.5f, 0.1f);
}

TEST_F(BaseDroneNewTest, ASkillByEventFiresAtItsClipsShootAndTheRigGoesBackToIdle) {
  auto* rig = scene.CreateObject("Skeleton", &drone->Obj())->AddComponent<engine::SkeletonAnimation>();
  rig->skeleton.path = "drones/drone_1";
  rig->animation = "Idle";
  rig->Initialize();
  ASSERT_TRUE(rig->Valid());
  drone->skeletonAnimation = rig;
  drone->skillCf[0].animationName = "Shoot";
  drone->skillCf[0].isAttackByEvent = true;
  drone->Initialized(30, 1);

  weapon_test::Target* target = AddFoe();
  Run(0.1f);
  EXPECT_EQ(rig->State()->GetCurrent(0)->AnimationName(), "Shoot");
  Run(2.9f);
  // One bolt a use, each at the clip's event: no use fires twice, none is lost.
  EXPECT_EQ(target->taken, (std::vector<int>{30, 30, 30}));
  EXPECT_EQ(rig->State()->GetCurrent(0)->AnimationName(), "Idle");
}

TEST_F(BaseDroneNewTest, NothingInReachNothingFired) {
  drone->Initialized(30, -1);
  EXPECT_EQ(drone->Obj().LocalPosition(), drone->offsetSingle);
  Run(2.0f);
  EXPECT_TRUE(scene.FindComponents<Projectile>().empty());
}

}  // namespace

namespace {

// A drone whose model lists no skill still finds a foe: it aims with none and fires nothing.
TEST_F(BaseDroneNewTest, ADroneWithoutSkillsSeesAFoeAndFiresNothing) {
  drone->skillCf.clear();
  drone->Initialized(30, -1);
  engine::Object* foe = scene.CreateObject("Foe");
  foe->SetLayer(weapon_test::kTargetLayer);
  foe->SetPosition(glm::vec2(9.0f, 2.0f));
  foe->AddComponent<engine::BoxCollider2D>();
  Run(2.0f);
  EXPECT_TRUE(scene.FindComponents<Projectile>().empty());
}

}  // namespace
