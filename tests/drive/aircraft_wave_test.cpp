// Every tank of the roster, with the bot at the controls, fights a battle whose last wave holds a
// gunship and a hovering aircraft: each battle must end. Aircraft never leave on their own and hold
// their wave until they are shot down. A tank whose weapons cannot reach them (Badger's gun and
// special are smashes on the ground) and that they cannot wear down soon must still see the battle
// end: it stands still, and a battle that stands still ends as lost.

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/level/level_data.h"
#include "core/level/level_manager.h"
#include "core/level/spawn_enemy_ctl.h"
#include "drive/driver.h"
#include "engine/core/scene.h"
#include "run_command.h"
#include "test_assets.h"

namespace {

constexpr int kTankLevel = 80;  // strong enough that the aircraft alone cannot wear it down soon
constexpr int kAdventureLevel = 7;
constexpr double kLongestBattle = 1200.0;  // seconds of battle time
constexpr int kGunshipRow = 1;             // the aircraft rows of the level content
constexpr int kHoveringRow = 2;

int RosterSize() {
  std::ifstream file(std::string(TREADLINE_ASSETS) + "/tables/tanks.json");
  return static_cast<int>(nlohmann::json::parse(file)["playerTank"].size());
}

class AircraftWave : public ::testing::TestWithParam<int> {};

TEST_P(AircraftWave, TheBattleEnds) {
  const int tank = GetParam();
  auto driver = drive_test::StartPastTheLessons(3);
  ASSERT_TRUE(driver);
  const auto run = [&](const std::string& line) { return drive_test::Run(*driver, line); };
  run(fmt::format("tank {} {} 1", tank, kTankLevel));
  run(fmt::format("battle adventure {}", kAdventureLevel));

  // The battle's last waves: a gunship, then a hovering aircraft, as strong as the first wave's foes,
  // each coming in where the waves bring aircraft.
  LevelManager* levels = LevelManager::Instance();
  ASSERT_TRUE(levels && levels->currentMap);
  SpawnEnemyCtl* spawner = levels->currentMap->spawnEnemy.Get();
  ASSERT_TRUE(spawner && !spawner->waves.empty());
  for (int row : {kGunshipRow, kHoveringRow}) {
    BaseEnemy* kind = levels->GetRandomEnemy(TypeEnemy::PLANE, row);
    ASSERT_TRUE(kind) << "no aircraft of row " << row;
    SpawnEnemyCtl::Wave aircraft;
    aircraft.enemy.emplace_back(kind);
    aircraft.listTank.push_back(spawner->waves.front().listTank.front());
    aircraft.typeSpawn = {{100, TypeEnemy::PLANE}};
    aircraft.rate = 1.5f;
    spawner->waves.push_back(aircraft);
  }

  run("autoplay on");
  const drive::Json end = run(fmt::format("until WIN,LOSE,SECOND_CHANCE {}", kLongestBattle));
  EXPECT_TRUE(end.value("ok", false)) << "Tank_" << tank << ": the battle did not end";
}

INSTANTIATE_TEST_SUITE_P(Roster, AircraftWave, ::testing::Range(1, RosterSize() + 1),
                         [](const ::testing::TestParamInfo<int>& param) {
                           return fmt::format("Tank_{}", param.param);
                         });

}  // namespace
