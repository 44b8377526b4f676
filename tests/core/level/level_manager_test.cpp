// The level manager: the theme table, the template registry and its draws, and the endless terrain
// (how it starts, how it grows and that its left end stays closed).

#include <cmath>

#include "core/level/level_fixture.h"
#include "data/config/config_stats.h"
#include "engine/core/component_types.h"
#include "engine/drawing/spline_renderer.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/spline_shape.h"

// Drives the level manager by hand and reads the results back from its public fields. The tests
// write the theme rows, the enemy registry or the boss rows themselves, then make one call and
// check which entry was picked. The terrain tests go through a fixed order: set the backward
// switch, make an empty map current, generate modules, then report player positions. They judge
// growth by the world position of the joints at either end of the active module list, which runs
// from left to right. How often terrain may grow depends on the scene's clock, so ticks or clock
// resets stand between the moves.
ENGINE_COMPONENT(ProbeTank);

namespace {

using LevelManagerTest = LevelTest;

TEST_F(LevelManagerTest, TheFirstMatchingThemeRowWins) {
  struct Case {
    int32_t level;
    int32_t theme;
  };
  // A row reads theme, first level, last level. Level 7 fits both rows and must take theme 3 from
  // the first; levels 1 and 20 sit on the outer bounds, which count as inside.
  levels->groundCf = {"3,1,10", "5,5,20"};
  for (const Case& c : {Case{7, 3}, Case{15, 5}, Case{1, 3}, Case{20, 5}}) {
    levels->levelIndex = c.level;
    levels->GenIdBackGround();
    EXPECT_EQ(levels->groundIndex, c.theme) << "level " << c.level;
  }
  // Without rows no particular theme is expected, only a valid index into the backgrounds. The
  // call is repeated because one good result would not prove the range.
  levels->groundCf = {};
  for (int i = 0; i < 50; ++i) {
    levels->GenIdBackGround();
    EXPECT_GE(levels->groundIndex, 0);
    EXPECT_LT(levels->groundIndex, static_cast<int32_t>(levels->backGround.size()));
  }
}

TEST_F(LevelManagerTest, GroundPicksNeverTakeAKindsLastTemplate) {
  ProbeTank* a = Probe("A");
  ProbeTank* b = Probe("B");
  ProbeTank* c = Probe("C");
  // This is a reference into the registry, so each assignment below changes what the manager draws
  // from.
  auto& small = levels->dicEnemyTank[TypeEnemy::SMALL];

  // A single template must still be drawn although it is also the last one. With two, the last is
  // left out, so every draw gives the first.
  small = {engine::Ref<BaseTank>(a)};
  for (int i = 0; i < 20; ++i) EXPECT_EQ(levels->GetRandomEnemy(TypeEnemy::SMALL, -1), a);
  small = {engine::Ref<BaseTank>(a), engine::Ref<BaseTank>(b)};
  for (int i = 0; i < 20; ++i) EXPECT_EQ(levels->GetRandomEnemy(TypeEnemy::SMALL, -1), a);

  small = {engine::Ref<BaseTank>(a), engine::Ref<BaseTank>(b), engine::Ref<BaseTank>(c)};
  int counts[3] = {0, 0, 0};
  constexpr int kDraws = 1200;
  for (int i = 0; i < kDraws; ++i) {
    BaseEnemy* picked = levels->GetRandomEnemy(TypeEnemy::SMALL, -1);
    // Anything that is neither a nor b, a null included, is counted in the third slot, so the zero
    // check below catches that too.
    counts[picked == a ? 0 : picked == b ? 1 : 2] += 1;
  }
  EXPECT_EQ(counts[2], 0);
  // 5/6 and 1/6 of the draws.
  EXPECT_NEAR(counts[0], kDraws * 5 / 6, kDraws / 20);
  // With 1200 draws the expected counts are 1000 and 200, each allowed to be off by 60. That is
  // over four standard deviations, so chance alone rarely fails the test.
  EXPECT_NEAR(counts[1], kDraws / 6, kDraws / 20);
  // An index of zero or more names the template directly and can reach the last one, which the -1
  // draws leave out.
  EXPECT_EQ(levels->GetRandomEnemy(TypeEnemy::SMALL, 2), c);
}

TEST_F(LevelManagerTest, BossesCycleThroughTheirRowsByBossLevel) {
  struct Case {
    int rows;
    int32_t bossLevel;
    int expectedRow;
  };
  // The expected rows all fit (bossLevel - 1) % 25. Boss level 31 with 30 rows tells this from a
  // wrap at the row count: 30 % 25 is row 5, while 30 % 30 would be row 0.
  for (const Case& c : {Case{25, 26, 0}, Case{25, 25, 24}, Case{30, 31, 5}, Case{30, 1, 0}}) {
    // All rows share one path, so the returned boss cannot show which row was used. The cache can:
    // it is emptied for each case, and only the chosen row may be filled afterwards.
    levels->listBossDir.assign(static_cast<size_t>(c.rows), "3-LevelTest/ProbeBoss");
    levels->listCacheBoss.assign(levels->listBossDir.size(), nullptr);
    auto& bossRows = levels->dicEnemy[TypeEnemy::BOSS];
    bossRows.clear();
    for (int i = 0; i < c.rows; ++i) bossRows.push_back(i);
    ASSERT_NE(levels->GetBoss(c.bossLevel), nullptr) << c.rows << " rows, boss level " << c.bossLevel;
    for (int i = 0; i < c.rows; ++i)
      EXPECT_EQ(levels->listCacheBoss[static_cast<size_t>(i)].Get() != nullptr, i == c.expectedRow)
          << c.rows << " rows, boss level " << c.bossLevel << ", row " << i;
  }
}

/// The joints of neighbouring modules, left to right, must meet.
void ExpectJointsMeet(const std::vector<engine::Ref<Module>>& modules) {
  // Writing i + 1 < size keeps an empty list from wrapping the unsigned size below zero. The fatal
  // assertion inside leaves only this helper; the calling test goes on.
  for (size_t i = 0; i + 1 < modules.size(); ++i) {
    const Module* left = modules[i].Get();
    const Module* right = modules[i + 1].Get();
    ASSERT_TRUE(left && right);
    // Joints are stored relative to their module, so the module's position is added before two of
    // them are compared.
    const glm::vec3 end = left->Obj().Position() + left->topRight;
    const glm::vec3 start = right->Obj().Position() + right->topLeft;
    EXPECT_NEAR(end.x, start.x, 1e-3f) << "between modules " << i << " and " << i + 1;
    EXPECT_NEAR(end.y, start.y, 1e-3f) << "between modules " << i << " and " << i + 1;
  }
}

TEST_F(LevelManagerTest, TheTerrainStartsClosedOnTheLeftOrWithAModuleThere) {
  for (bool backward : {false, true}) {
    ConfigStats::SetCfUnlimitBackward(backward);
    LevelData* map = EmptyMap(GameMode::ADVENTURE);
    ASSERT_NE(map, nullptr);
    levels->GenerateModule();
    ASSERT_EQ(levels->activeModule.size(), backward ? 4u : 3u);
    // With backward driving an extra module lies to the left of the start, which moves the start
    // module to index 1.
    Module* start = levels->activeModule[backward ? 1 : 0].Get();
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->Obj().Name(), "Module_0");
    // The start module's joint lies under the spawn point.
    const glm::vec3 joint = start->Obj().Position() + start->topLeft;
    EXPECT_NEAR(joint.x, map->PointSpawn->Position().x, 1e-3f);
    EXPECT_NEAR(joint.y, map->PointSpawn->Position().y - 1.25f, 1e-3f);
    EXPECT_EQ(start->Obj().Child(1)->ActiveSelf(), !backward);
    ExpectJointsMeet(levels->activeModule);
    // EmptyMap only points the manager at a new map, so the old one is removed here before the
    // next pass.
    scene.DestroyImmediate(map->ObjPtr());
  }
}

TEST_F(LevelManagerTest, TerrainGrowsAtMostOnceEveryThreeSecondsAndKeepsItsLength) {
  ConfigStats::SetCfUnlimitBackward(false);
  EmptyMap(GameMode::ADVENTURE);
  levels->GenerateModule();
  const size_t length = levels->activeModule.size();
  const float startRight = levels->activeModule.back()->Obj().Position().x + levels->activeModule.back()->topRight.x;

  // Standing at the start: the right end is far enough away.
  for (int i = 0; i < 60 * 5; ++i) {
    levels->OnPlayerMove(glm::vec3(0.0f));
    scene.Tick();
  }
  EXPECT_FLOAT_EQ(levels->activeModule.back()->Obj().Position().x + levels->activeModule.back()->topRight.x,
                  startRight);

  // Racing: the tank is always near the right end, but only every third second adds a module.
  int added = 0;
  // Growth is noticed as a change of the right end since the previous tick. Ten seconds leave room
  // for growth at about 0, 3, 6 and 9 seconds, hence three or four.
  float lastRight = startRight;
  for (int i = 0; i < 60 * 10; ++i) {
    const float right = levels->activeModule.back()->Obj().Position().x + levels->activeModule.back()->topRight.x;
    if (right != lastRight) ++added;
    lastRight = right;
    levels->OnPlayerMove(glm::vec3(right - 10.0f, 0.0f, 0.0f));
    scene.Tick();
  }
  EXPECT_GE(added, 3);
  EXPECT_LE(added, 4);
  // The list keeps its size, so each module added on the right must be paid for by one dropped.
  EXPECT_EQ(levels->activeModule.size(), length);
  ExpectJointsMeet(levels->activeModule);
}

// The battle clock starts again at each battle: the last extension of a long battle must not hold
// the next battle's terrain back until its clock catches up.
TEST_F(LevelManagerTest, ANewBattlesTerrainGrowsAtOnceAfterALongBattle) {
  ConfigStats::SetCfUnlimitBackward(false);
  // The last module is looked up on each call, since growth replaces it.
  auto rightEnd = [&] {
    const Module* last = levels->activeModule.back().Get();
    return last->Obj().Position().x + last->topRight.x;
  };
  LevelData* map = EmptyMap(GameMode::ADVENTURE);
  scene.ResetGameTime(1000.0);
  levels->GenerateModule();
  // Growth now happens at clock time 1600. If that time were kept, the next battle, starting again
  // at 1000, could not grow before 1603.
  scene.ResetGameTime(1600.0);  // ten minutes later
  float right = rightEnd();
  levels->OnPlayerMove(glm::vec3(right - 10.0f, 0.0f, 0.0f));
  ASSERT_GT(rightEnd(), right);
  scene.DestroyImmediate(map->ObjPtr());

  EmptyMap(GameMode::ADVENTURE);
  scene.ResetGameTime(1000.0);
  levels->GenerateModule();
  right = rightEnd();
  levels->OnPlayerMove(glm::vec3(right - 10.0f, 0.0f, 0.0f));
  EXPECT_GT(rightEnd(), right);
}

TEST_F(LevelManagerTest, WithBackwardDrivingTheTerrainAlsoGrowsToTheLeft) {
  ConfigStats::SetCfUnlimitBackward(true);
  EmptyMap(GameMode::ADVENTURE);
  levels->GenerateModule();
  const size_t length = levels->activeModule.size();
  for (int extension = 0; extension < 3; ++extension) {
    const Module* first = levels->activeModule.front().Get();
    const float leftEnd = first->Obj().Position().x + first->topLeft.x;
    // Slightly more than the three second wait, so every pass is free to grow.
    RunSeconds(3.1);
    levels->OnPlayerMove(glm::vec3(leftEnd + 10.0f, 0.0f, 0.0f));
    const Module* added = levels->activeModule.front().Get();
    // The new left end must lie more than 200 units further out, the least width that the module
    // test at the end of the file demands.
    EXPECT_LT(added->Obj().Position().x + added->topLeft.x, leftEnd - 200.0f) << "extension " << extension;
  }
  EXPECT_EQ(levels->activeModule.size(), length);
  ExpectJointsMeet(levels->activeModule);
}

TEST_F(LevelManagerTest, TheLeftEndStaysClosedAfterTheStartModuleIsGone) {
  ConfigStats::SetCfUnlimitBackward(false);
  LevelData* map = EmptyMap(GameMode::ADVENTURE);
  levels->GenerateModule();
  // Three extensions push all three starting modules out of the list, the start module among them.
  for (int extension = 0; extension < 3; ++extension) {
    const Module* last = levels->activeModule.back().Get();
    levels->OnPlayerMove(last->Obj().Position() + last->topRight);
    RunSeconds(3.1);
  }
  for (const auto& module : levels->activeModule) EXPECT_NE(module->Obj().Name(), "Module_0");

  // A ray down just left of the first module's left joint finds the wall's ground, and a ray
  // along the ground towards the left meets the wall.
  const Module* first = levels->activeModule.front().Get();
  const glm::vec2 joint = first->Obj().Position() + first->topLeft;
  auto& world = engine::Physics2D::World();
  const engine::LayerMask ground = engine::LayerMask::Of({"Ground"});
  // The ray starts 4 units left of the joint and 5 above it, and reaches down to 15 below it.
  EXPECT_NE(world.Raycast(joint + glm::vec2(-4.0f, 5.0f), {0.0f, -1.0f}, 20.0f, ground).collider, nullptr);
  const engine::RaycastHit2D wall = world.Raycast(joint + glm::vec2(0.0f, 1.0f), {-1.0f, 0.0f}, 30.0f, ground);
  ASSERT_NE(wall.collider, nullptr);
  EXPECT_LT(wall.point.x, joint.x - 2.0f);
  EXPECT_TRUE(wall.collider->Obj().IsChildOf(map->ObjPtr()));
}

TEST_F(LevelManagerTest, ALevelWithItsOwnMapKeepsItsTerrainAndWaves) {
  ConfigStats::SetCfUnlimitBackward(false);
  manager->gameMode = GameMode::ADVENTURE;
  // The theme is set before the map is loaded because the map's own module is shaped during that
  // call.
  levels->groundIndex = 2;
  LevelData* map = levels->getLevelData(7);
  ASSERT_NE(map, nullptr);
  EXPECT_EQ(map->Obj().Name(), "Level_A 7");
  // No modules are generated: the map's own one is shaped with the battle's theme.
  ASSERT_EQ(levels->activeModule.size(), 1u);
  auto* renderer = levels->activeModule[0]->Obj().GetComponentInChildren<engine::SplineRenderer>();
  EXPECT_EQ(renderer->fill.path, "theme_snow/ground_fill");
  EXPECT_FLOAT_EQ(levels->activeModule[0]->topRight.x, 60.0f);
  // The spawner keeps the map's own waves.
  const SpawnEnemyCtl* spawner = map->spawnEnemy.Get();
  ASSERT_EQ(spawner->waves.size(), 1u);
  EXPECT_EQ(spawner->waves[0].listTank[0].tankHp, 70);
  EXPECT_FLOAT_EQ(spawner->waveCD, 1.0f);
  // Without a map of its own a level gets the empty map and generated terrain.
  EXPECT_EQ(levels->getLevelData(8)->Obj().Name(), "Level_Empty");
  // Three modules also show that the single one of the previous map did not stay in the list.
  EXPECT_EQ(levels->activeModule.size(), 3u);
}

TEST_F(LevelManagerTest, EveryModuleIsWideAndFlatAtItsJoints) {
  ASSERT_GE(levels->allModule.size(), 12u);
  for (const auto& module : levels->allModule) {
    engine::Object* made = engine::Instantiate(*module);
    Module* m = made->GetComponent<Module>();
    ASSERT_NE(m, nullptr) << module->Path();
    // The joints are read only after this call, as on a module the manager places.
    m->Initialized();
    EXPECT_GT(m->topRight.x - m->topLeft.x, 200.0f) << module->Path();
    // Equal joint heights keep a chain of modules from drifting up or down, however long the
    // drive.
    EXPECT_FLOAT_EQ(m->topLeft.y, m->topRight.y) << module->Path();
    // The spline runs on flat past both joints, under the neighbour's flat shoulder.
    auto* shape = made->GetComponentInChildren<engine::SplineShape>();
    const int n = shape->PointCount();
    for (int i : {0, 1, 2, n - 3, n - 2, n - 1}) {
      EXPECT_FLOAT_EQ(shape->GetPosition(i).y, m->topLeft.y) << module->Path() << " point " << i;
      // Equal heights alone would still let the curve bulge between two points; a level tangent
      // makes it leave each point flat.
      EXPECT_FLOAT_EQ(shape->GetPoint(i).rightTangent.y, 0.0f) << module->Path() << " point " << i;
    }
    scene.DestroyImmediate(made);
  }
}

}  // namespace
