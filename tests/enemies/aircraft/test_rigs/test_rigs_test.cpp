// The test map's aircraft rigs.

#include <gtest/gtest.h>

#include "../aircraft_fixture.h"
#include "core/camera/camera_controller.h"
#include "core/level/level_data.h"
#include "core/level/spawn_enemy_ctl.h"
#include "enemies/aircraft/test_rigs/test_mid_air_moving.h"
#include "enemies/aircraft/test_rigs/test_plane1.h"
#include "enemies/aircraft/test_rigs/test_spawn_plane.h"

namespace {

using TestRigs = AircraftTest;

// Called by name, the spawner brings its aircraft in one every 4 s, each where the view's
// entry point is at that moment, set up and flying.
TEST_F(TestRigs, TheSpawnerBringsItsAircraftInEveryFourSecondsAtTheEntryOfTheView) {
  auto* rig = scene.CreateObject("CameraRig")->AddComponent<CameraController>();
  rig->cameraMain.Reset(scene.FindComponent<engine::Camera>());
  engine::Object* root = scene.CreateObject("Map");
  LevelData* map = root->AddComponent<LevelData>();
  map->spawnEnemy.Reset(scene.CreateObject("Spawner", root)->AddComponent<SpawnEnemyCtl>());
  LevelManager::Instance()->currentMap.Reset(map);

  auto* spawner = Shipped<Test_SpawnPlane>("Test/Planes/SpawnPlane", {0.0f, 0.0f});
  ASSERT_TRUE(spawner);
  spawner->PrefPlane.resize(3);  // three of the rig's aircraft
  Run(0.1f);
  EXPECT_EQ(game->gameState, GameState::PLAYING);
  ASSERT_TRUE(scene.SendMessage(spawner->Obj().Name(), "SpawnPlane", ""));
  const auto planes = [&] { return spawner->Obj().GetComponentsInChildren<BasePlane>(); };
  Run(0.05f);
  EXPECT_EQ(planes().size(), 1u);
  EXPECT_NEAR(planes()[0]->Obj().Position().x, 25.0f, 1.0f);  // just in, at the entry 25 right of the camera
  EXPECT_NEAR(planes()[0]->Obj().Position().y, 7.0f, 0.5f);
  EXPECT_TRUE(planes()[0]->active);
  rig->Obj().SetPosition(glm::vec2(10.0f, 0.0f));  // the view has moved on
  Run(3.85f);
  EXPECT_EQ(planes().size(), 1u);
  Run(0.2f);
  ASSERT_EQ(planes().size(), 2u);
  EXPECT_NEAR(planes()[1]->Obj().Position().x, 35.0f, 1.0f);
  Run(4.0f);
  EXPECT_EQ(planes().size(), 3u);
}

// Above the reach of its ray it falls as its body does; once the ray meets the ground it is held
// offsetGround above it, and the arrow keys drive it along.
TEST_F(TestRigs, TheGliderIsHeldAtItsHeightOnceItReachesTheGround) {
  engine::Object* ground = scene.CreateObject("Ground");
  ground->SetLayer(engine::Layers::NameToLayer("Ground"));
  ground->SetPosition(glm::vec2(0.0f, -0.5f));
  ground->AddComponent<engine::BoxCollider2D>()->SetSize({100.0f, 1.0f});
  auto* glider = Shipped<Test_Mid_Air_Moving>("Test/Planes/MidAirMoving", {0.0f, 6.0f});
  ASSERT_TRUE(glider);
  Run(0.3f);
  EXPECT_GT(glider->Obj().Position().y, 2.1f);  // still falling
  Run(1.5f);
  EXPECT_NEAR(glider->Obj().Position().y, 2.0f, 0.2f);
  EXPECT_GT(glider->Obj().Position().y, 1.0f);
}

// The bomber's first form, called by hand: over an enemy nothing happens; over the player's tank it
// fires its slot once, whatever later calls say, and a second later (four bombs' time) the drop is
// done. A slot that needs a sequence never fires, but the next one may at the next call.
TEST_F(TestRigs, TheFirstBomberFiresOnceOverThePlayersTankWhenCalled) {
  auto* rig = Shipped<Test_Plane1>("Test/Planes/Plane1", {0.0f, 6.0f});
  ASSERT_TRUE(rig);
  rig->skillCf.clear();
  auto* bombs = scene.CreateObject("Bombs", &rig->Obj())->AddComponent<PlaneShotCounter>();
  for (RequireAttack require : {RequireAttack::SEQUEN, RequireAttack::NONE}) {
    SkillConfig slot;
    slot.delay = 0.5f;
    slot.require = require;
    slot.attackType.Reset(bombs);
    rig->skillCf.push_back(slot);
  }
  engine::Object* foe = scene.CreateObject("Foe");
  foe->SetLayer(engine::Layers::NameToLayer("Enemy"));
  foe->AddComponent<engine::BoxCollider2D>()->SetSize({2.0f, 1.0f});
  Run(0.1f);
  rig->Action();
  EXPECT_FALSE(rig->drop);
  scene.DestroyImmediate(foe);
  PlayerAt({0.0f, 0.0f});
  Run(0.1f);
  rig->Action();  // the first slot waits for a sequence: no shot, but the turn passes
  EXPECT_TRUE(rig->drop);
  EXPECT_EQ(bombs->shots, 0);
  EXPECT_EQ(rig->indexAttack, 1);
  rig->drop = false;
  rig->Action();
  EXPECT_EQ(bombs->shots, 1);
  rig->Action();
  EXPECT_EQ(bombs->shots, 1) << "once a drop";
  Run(0.9f);
  EXPECT_FALSE(rig->dropDone);
  Run(0.2f);
  EXPECT_TRUE(rig->dropDone);
}

}  // namespace
