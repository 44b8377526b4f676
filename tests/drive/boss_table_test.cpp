// Every boss at its adventure level, fought by the bot with what a player who never pays could have
// by then (the progression in docs/content.md, "The boss table"): each row must meet its own boss and
// win on every seed, and none may log an error on the way (the test runner fails a test that logs
// one).

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <string>

#include "drive/driver.h"
#include "test_assets.h"

namespace {

constexpr double kLongestBattle = 900.0;  // seconds of battle time
constexpr double kLookEvery = 2.0;        // seconds between looks for the boss
// A row must hold on several seeds: a win on one could be the luck of its waves.
constexpr int kSeeds[] = {11, 5, 23};

struct BossRow {
  int boss;       // the boss of adventure level 4 × boss
  int tank;       // the roster's tank number, as the driver's `tank` takes it
  int tankLevel;  // the level the tank's share of the gold of the levels before pays for
  int evolution;  // the evolution that level allows
  int techs;      // how many techs, in the tech tree's order, the other share has bought
};

// Pebble, the starting tank, all the way: Badger's ground smashes never reach an aircraft, which holds
// its wave until it is shot down.
constexpr BossRow kTable[] = {
    {1, 1, 8, 1, 0},    {2, 1, 11, 1, 0},   {3, 1, 13, 1, 1},   {4, 1, 16, 1, 1},   {5, 1, 20, 2, 2},
    {6, 1, 22, 2, 2},   {7, 1, 25, 2, 3},   {8, 1, 27, 2, 3},   {9, 1, 31, 2, 4},   {10, 1, 33, 2, 4},
    {11, 1, 36, 2, 5},  {12, 1, 38, 2, 5},  {13, 1, 42, 3, 6},  {14, 1, 45, 3, 6},  {15, 1, 47, 3, 7},
    {16, 1, 50, 3, 8},  {17, 1, 50, 3, 10}, {18, 1, 50, 3, 12}, {19, 1, 50, 3, 14}, {20, 1, 50, 3, 15},
    {21, 1, 50, 3, 17}, {22, 1, 50, 3, 19}, {23, 1, 50, 3, 20}, {24, 1, 50, 3, 22}, {25, 1, 50, 3, 24}};

class BossTable : public ::testing::TestWithParam<BossRow> {};

TEST_P(BossTable, TheBotBeatsTheBossWithATankOfItsTime) {
  const BossRow row = GetParam();
  const std::string boss = fmt::format("Boss_{}", row.boss);
  for (const int seed : kSeeds) {
    SCOPED_TRACE(fmt::format("seed {}", seed));
    drive::DriverOptions options;
    options.assetRoots = test_assets::GameRoots();
    options.seed = seed;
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
    // The tech tree is bought in its order: the bonus counts every tech up to the last one bought.
    run(fmt::format("set plain-int lastActiveTechIndex {}", row.techs - 1));
    run(fmt::format("tank {} {} {}", row.tank, row.tankLevel, row.evolution));
    run(fmt::format("battle adventure {}", 4 * row.boss));
    run("autoplay on");

    bool met = false;
    for (double t = 0.0; t < kLongestBattle && !met; t += kLookEvery) {
      const drive::Json state = run("state");
      if (state["gameState"]["state"] == "GAMEOVER") break;
      for (const auto& unit : state["units"])
        if (unit["side"] == "enemy" && unit["template"] == boss) met = true;
      run(fmt::format("wait {}", kLookEvery));
    }
    EXPECT_TRUE(met) << "no " << boss << " in its level";
    // A battle that outlasts the wait answers without a screen: read it as none, not as a key.
    const drive::Json end = run(fmt::format("until WIN,LOSE,SECOND_CHANCE {}", kLongestBattle));
    EXPECT_EQ(end.value("screen", std::string()), "WIN")
        << boss << " against Tank_" << row.tank << " at level " << row.tankLevel;
  }
}

INSTANTIATE_TEST_SUITE_P(Bosses, BossTable, ::testing::ValuesIn(kTable),
                         [](const ::testing::TestParamInfo<BossRow>& param) {
                           return fmt::format("Boss_{}", param.param.boss);
                         });

}  // namespace
