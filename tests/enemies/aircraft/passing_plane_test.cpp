// The enemy bomber's passes and the air strike's run.

#include <gtest/gtest.h>

#include "aircraft_fixture.h"
#include "core/camera/camera_controller.h"
#include "core/level/level_data.h"
#include "core/level/spawn_enemy_ctl.h"
#include "core/player/helper_skills.h"
#include "enemies/aircraft/plane_bomber.h"
#include "enemies/aircraft/plane_enemy.h"
#include "engine/anim/animation_state.h"
#include "engine/drawing/skeleton_animation.h"
#include "weapons/projectile.h"

namespace {

class PassingPlaneTest : public AircraftTest {
 protected:
  /// Flies along (speed, 0), looks down from a unit below itself, and counts its attacks.
  template <class Kind>
  Kind* Flyer(glm::vec2 at, float speed) {
    Kind* plane = Plane<Kind>(at);
    plane->startPoint.Reset(scene.CreateObject("Start", &plane->Obj()));
    engine::Object* end = scene.CreateObject("End", &plane->Obj());
    end->SetLocalPosition({speed, 0.0f, 0.0f});
    plane->endPoint.Reset(end);
    plane->moveSpeed = 1.0f;
    plane->offset = glm::vec3(0.0f, -1.0f, 0.0f);
    attack = Slot(plane, 0.0f);
    return plane;
  }

  /// A map whose aircraft enter at (12, 4), right of the view.
  void Map() {
    auto* rig = scene.CreateObject("CameraRig")->AddComponent<CameraController>();
    rig->cameraMain.Reset(scene.FindComponent<engine::Camera>());
    engine::Object* root = scene.CreateObject("Map");
    LevelData* map = root->AddComponent<LevelData>();
    SpawnEnemyCtl* spawner = scene.CreateObject("Spawner", root)->AddComponent<SpawnEnemyCtl>();
    spawner->offsetSpawnPlane = glm::vec3(12.0f, 4.0f, 0.0f);
    map->spawnEnemy.Reset(spawner);
    LevelManager::Instance()->currentMap.Reset(map);
  }

  /// Runs ticks until the test holds, for at most that long; whether it came to hold.
  template <class Test>
  bool RunUntil(Test test, float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60.0f) && !test(); ++i) scene.Tick();
    return test();
  }

  PlaneShotCounter* attack = nullptr;
};

// Three passes from the entry point, each bombing the tank once; 3 s after the third exit the
// bomber dies off screen: one kill, one drop. Damage from the first pass is still missing.
TEST_F(PassingPlaneTest, TheBomberMakesThreePassesAndThenCountsAsKilled) {
  Map();
  QueueDrops(2);
  PlayerAt({0.0f, 0.0f});
  PlaneEnemy* bomber = Flyer<PlaneEnemy>({12.0f, 4.0f}, -9.0f);
  bomber->InitializedStarts(400, 5);  // 100 health
  bomber->TakeDamage(30, {0, 0}, 0.0f);
  engine::Ref<engine::Object> alive(&bomber->Obj());
  ASSERT_TRUE(RunUntil([&] { return bomber->deactive; }, 8.0f));
  EXPECT_EQ(attack->shots, 1);
  ASSERT_TRUE(RunUntil([&] { return attack->shots == 2; }, 8.0f));  // back from the entry point
  EXPECT_EQ(bomber->respawnCount, 1);
  EXPECT_EQ(bomber->currentHealth, 70);
  ASSERT_TRUE(RunUntil([&] { return attack->shots == 3; }, 8.0f));
  ASSERT_TRUE(RunUntil([&] { return bomber->deactive; }, 8.0f));
  EXPECT_EQ(battle->enemyKill, 0);
  const float gone = scene.GetTime().Now();
  ASSERT_TRUE(RunUntil([&] { return bomber->isDeath; }, 8.0f));
  EXPECT_NEAR(scene.GetTime().Now() - gone, 3.0f, 0.05f);
  EXPECT_EQ(attack->shots, 3);
  EXPECT_EQ(battle->enemyKill, 1);
  EXPECT_EQ(drops->listDropItem.size(), 1u);
  Run(3.6f);
  EXPECT_FALSE(alive.Get());
}

// A bomber that never has the tank below it neither bombs nor leaves: its pass ends after 20 s.
TEST_F(PassingPlaneTest, ABomberThatNeverFindsTheTankEndsAfterTwentySeconds) {
  PlaneEnemy* bomber = Flyer<PlaneEnemy>({12.0f, 4.0f}, -9.0f);
  bomber->InitializedStarts(400, 5);
  Run(19.9f);
  EXPECT_FALSE(bomber->isDeath);
  Run(0.2f);
  EXPECT_TRUE(bomber->isDeath);
  EXPECT_EQ(attack->shots, 0);
  EXPECT_EQ(battle->enemyKill, 1);
}

// The air strike passes over an enemy without bombing, bombs once over the player's own tank, and
// past the view's far edge it is gone, leaving the next drop behind: no kill.
TEST_F(PassingPlaneTest, TheAirStrikeBombsOverThePlayerOnceAndLeaves) {
  QueueDrops(2);
  engine::Object* foe = scene.CreateObject("Foe");
  foe->SetLayer(engine::Layers::NameToLayer("Enemy"));
  foe->SetPosition(glm::vec2(-4.0f, 0.0f));
  foe->AddComponent<engine::BoxCollider2D>()->SetSize({2.0f, 1.0f});
  PlayerAt({3.0f, 0.0f});
  PlaneBomber* bomber = Flyer<PlaneBomber>({-12.0f, 4.0f}, 12.0f);
  bomber->Initialized({-12.0f, 4.0f, 0.0f}, true);
  Run(0.8f);  // over the foe
  EXPECT_EQ(attack->shots, 0);
  Run(0.7f);  // over the tank
  EXPECT_EQ(attack->shots, 1);
  Run(0.5f);
  EXPECT_EQ(attack->shots, 1);
  EXPECT_FALSE(bomber->isDeath);
  Run(0.5f);  // a second after the drop and past the right edge
  EXPECT_TRUE(bomber->isDeath);
  EXPECT_EQ(battle->enemyKill, 0);
  EXPECT_EQ(drops->listDropItem.size(), 1u);
}

// The shipped air strike opens its hatch over the tank: its bombs leave at the clip's event.
TEST_F(PassingPlaneTest, TheAirStrikeOpensItsHatchAndBombsAtTheClipsEvent) {
  PlayerAt({0.0f, 0.0f});
  auto* bomber = Shipped<PlaneBomber>("Units/Planes/PlaneBomber", {-3.0f, 5.0f});
  ASSERT_TRUE(bomber);
  bomber->Initialized(glm::vec3(-3.0f, 5.0f, 0.0f), true);
  ASSERT_TRUE(RunUntil([&] { return bomber->drop; }, 1.0f));
  const engine::TrackEntry* clip = bomber->skeletonAnimation->State()->GetCurrent(0);
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->AnimationName(), "Shoot");
  EXPECT_TRUE(scene.FindComponents<Projectile>().empty()) << "the hatch is still opening";
  Run(0.2f);
  EXPECT_FALSE(scene.FindComponents<Projectile>().empty());
}

// The helper skill sends a copy of the bomber it names onto the current map, from beyond the left
// edge of the view, and the copy sets off across it; the template's own bomber stays where it is.
TEST_F(PassingPlaneTest, TheAirStrikeSkillSendsACopyOfItsBomberOntoTheMap) {
  Map();
  PlayerAt({0.0f, 0.0f});
  auto shipped = engine::Assets::Load<engine::Template>("Units/Planes/PlaneBomber");
  ASSERT_TRUE(shipped);
  auto* prototype = shipped->Root()->GetComponent<PlaneBomber>();
  auto* helpers = scene.CreateObject("Helpers")->AddComponent<HelperSkills>();
  helpers->planeBomber.Reset(prototype);
  helpers->PressSkill(SkillHelp::AirStrike);
  const std::vector<PlaneBomber*> sent = scene.FindComponents<PlaneBomber>();
  ASSERT_EQ(sent.size(), 1u);
  PlaneBomber* bomber = sent[0];
  EXPECT_NE(bomber, prototype);
  EXPECT_EQ(bomber->Obj().Parent(), &LevelManager::Instance()->currentMap->Obj());
  EXPECT_TRUE(bomber->active) << "set off";
  EXPECT_FALSE(prototype->active);
  const float start = bomber->Obj().Position().x;
  EXPECT_LT(start, -8.9f) << "beyond the left edge of the view";
  Run(0.5f);
  EXPECT_GT(bomber->Obj().Position().x, start);
  EXPECT_NEAR(helpers->GetTimeRemain(SkillHelp::AirStrike), 0.5f / helpers->cdAirStrike, 1e-4f);
}

}  // namespace
