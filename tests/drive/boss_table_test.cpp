// Every boss at its adventure level, fought by the bot with the tank a player could have by then
// (the progression table in docs/content.md, "The boss table"): each row must meet its own boss and
// win, and none may log an error on the way (the test runner fails a test that logs one).

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <string>

#include "drive/driver.h"
#include "test_assets.h"

namespace {

constexpr double kLongestBattle = 900.0;  // seconds of battle time
constexpr double kLookEvery = 2.0;        // seconds between looks for the boss

struct BossRow {
  int boss;       // the boss of adventure level 4 × boss
  int tank;       // the roster's tank number, as the driver's `tank` takes it
  int tankLevel;  // the level the gold of the levels before pays for
  int evolution;  // the evolution that level allows
};

// Pebble, the starting tank, for the first two bosses; Badger, the seventh login gift, from then on,
// levelled with the gold of every level from 9 on.
constexpr BossRow kTable[] = {{1, 1, 5, 1},    {2, 1, 8, 1},    {3, 12, 5, 1},   {4, 12, 9, 1},   {5, 12, 12, 1},
                              {6, 12, 15, 1},  {7, 12, 17, 1},  {8, 12, 20, 2},  {9, 12, 23, 2},  {10, 12, 25, 2},
                              {11, 12, 28, 2}, {12, 12, 31, 2}, {13, 12, 34, 2}, {14, 12, 36, 2}, {15, 12, 38, 2},
                              {16, 12, 40, 3}, {17, 12, 43, 3}, {18, 12, 45, 3}, {19, 12, 47, 3}, {20, 12, 49, 3},
                              {21, 12, 52, 3}, {22, 12, 54, 3}, {23, 12, 56, 3}, {24, 12, 58, 3}, {25, 12, 60, 4}};

class BossTable : public ::testing::TestWithParam<BossRow> {};

TEST_P(BossTable, TheBotBeatsTheBossWithATankOfItsTime) {
  const BossRow row = GetParam();
  drive::DriverOptions options;
  options.assetRoots = test_assets::GameRoots();
  options.seed = 11;
  std::string error;
  auto driver = drive::Driver::Start(options, error);
  ASSERT_TRUE(driver) << error;
  const auto run = [&](const std::string& line) {
    auto answer = driver->Execute(line);
    EXPECT_TRUE(answer && answer->at("ok").get<bool>()) << line << ": " << (answer ? answer->dump() : "no answer");
    return answer ? *answer : drive::Json::object();
  };
  run("home");
  run("set int tutorial_control 1");
  run(fmt::format("tank {} {} {}", row.tank, row.tankLevel, row.evolution));
  run(fmt::format("battle adventure {}", 4 * row.boss));
  run("autoplay on");

  const std::string boss = fmt::format("Boss_{}", row.boss);
  bool met = false;
  for (double t = 0.0; t < kLongestBattle && !met; t += kLookEvery) {
    const drive::Json state = run("state");
    if (state["gameState"]["state"] == "GAMEOVER") break;
    for (const auto& unit : state["units"])
      if (unit["side"] == "enemy" && unit["template"] == boss) met = true;
    run(fmt::format("wait {}", kLookEvery));
  }
  EXPECT_TRUE(met) << "no " << boss << " in its level";
  const drive::Json end = run(fmt::format("until WIN,LOSE,SECOND_CHANCE {}", kLongestBattle));
  EXPECT_EQ(end["screen"], "WIN") << boss << " against Tank_" << row.tank << " at level " << row.tankLevel;
}

INSTANTIATE_TEST_SUITE_P(Bosses, BossTable, ::testing::ValuesIn(kTable),
                         [](const ::testing::TestParamInfo<BossRow>& param) {
                           return fmt::format("Boss_{}", param.param.boss);
                         });

}  // namespace
