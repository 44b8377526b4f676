// The level map: the revive point follows the ground under the tank but never goes left of the
// start while backward driving is off, and the enemy lists take each kind by its class.

#include "core/level/level_fixture.h"
#include "core/player/player_controller.h"
#include "data/config/config_stats.h"

namespace {

class LevelDataTest : public LevelTest {
 protected:
  /// The empty adventure map with its terrain, and a tank that stands still at x.
  void Battle(float x) {
    map = EmptyMap(GameMode::ADVENTURE);
    levels->GenerateModule();
    engine::Object* tank = scene.CreateObject("Tank", map->ObjPtr());
    tank->SetActive(false);
    map->Player.Reset(tank->AddComponent<PlayerController>());
    tank->SetPosition(glm::vec3(x, 1.0f, 0.0f));
    manager->gameState = GameState::PLAYING;
  }
  LevelData* map = nullptr;
};

TEST_F(LevelDataTest, TheRevivePointStaysAtTheStartWhileBackwardDrivingIsOff) {
  struct Case {
    bool backward;
    float x;
    float expectedX;
  };
  for (const Case& c : {Case{false, -5.0f, 0.0f}, Case{false, 30.0f, 30.0f}, Case{true, -5.0f, -5.0f}}) {
    ConfigStats::SetCfUnlimitBackward(c.backward);
    Battle(c.x);
    scene.Tick();
    const glm::vec3 spawn = map->PointSpawn->Position();
    EXPECT_FLOAT_EQ(map->revivePoint.x, c.expectedX) << "backward " << c.backward << ", tank at " << c.x;
    if (c.expectedX == 0.0f) {
      EXPECT_FLOAT_EQ(map->revivePoint.y, spawn.y + 2.5f);
    } else {
      // 2.5 above the ground under the tank; the ground is within a unit or two of y 0 here.
      EXPECT_NEAR(map->revivePoint.y, 2.5f, 2.0f);
    }
    scene.DestroyImmediate(map->ObjPtr());
  }
}

TEST_F(LevelDataTest, EnemyListsTakeEachKindByItsClass) {
  map = EmptyMap(GameMode::ADVENTURE);
  ProbeTank* tank = Probe("Tank");
  map->AddToList(tank, TypeEnemy::MEDIUM);
  map->AddToList(tank, TypeEnemy::BOSS);
  map->AddToList(tank, TypeEnemy::PLANE);
  map->AddToList(tank, TypeEnemy::AIRENEMY);
  ASSERT_EQ(map->ListEnemy.size(), 2u);
  EXPECT_EQ(map->ListEnemy[0].Get(), tank);
  // A tank entered as an aircraft is not an aircraft: an empty entry.
  ASSERT_EQ(map->ListPlane.size(), 2u);
  EXPECT_EQ(map->ListPlane[0].Get(), nullptr);
  map->RemoveToList(tank, TypeEnemy::MEDIUM);
  EXPECT_EQ(map->ListEnemy.size(), 1u);
}

}  // namespace
