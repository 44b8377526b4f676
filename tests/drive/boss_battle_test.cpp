// Boss battles as the bot plays them: each runs to its end screen without an error logged (the test
// runner fails a test that logs one), the boss comes into view beyond its working range, and the
// boss of a boss fight comes back stronger several times before the fight's timer ends it.

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "drive/driver.h"
#include "run_command.h"
#include "test_assets.h"

namespace {

constexpr double kLongestBattle = 600.0;  // seconds of battle time

struct BossBattle {
  const char* battle;  // as the driver's `battle` takes it
  const char* endScreen;
  int revivals;  // at least, in a boss fight
};

constexpr BossBattle kBattles[] = {
    {"adventure 4", "WIN", 0}, {"adventure 8", "WIN", 0}, {"adventure 16", "WIN", 0}, {"boss 1", "BOSSMODE", 3}};

/// The working range that a boss template gives its boss.
float DetectRadius(const std::string& templateName) {
  std::ifstream file(std::string(TREADLINE_ASSETS) + "/templates/Units/Bosses/" + templateName + ".json");
  const nlohmann::json unit = nlohmann::json::parse(file);
  for (const auto& [key, fields] : unit.items())
    if (key.starts_with("Boss") && fields.is_object() && fields.contains("detectRadius"))
      return fields["detectRadius"].get<float>();
  return 0.0f;
}

class BossBattles : public ::testing::TestWithParam<BossBattle> {};

TEST_P(BossBattles, RunsToItsEndScreenWithTheBossArrivingOutOfRange) {
  const BossBattle c = GetParam();
  auto driver = drive_test::StartPastTheLessons(5);
  ASSERT_TRUE(driver);
  const auto run = [&](const std::string& line) { return drive_test::Run(*driver, line); };
  run("tank 3 15 1");
  run(fmt::format("battle {}", c.battle));
  run("autoplay on");
  bool seen = false;
  int lastMax = 0, revivals = 0;
  for (int second = 0; second < static_cast<int>(kLongestBattle); ++second) {
    const drive::Json state = run("state");
    if (state["gameState"]["state"] == "GAMEOVER") break;
    float playerX = 0.0f;
    for (const auto& unit : state["units"])
      if (unit["side"] == "player") playerX = unit["x"].get<float>();
    for (const auto& unit : state["units"]) {
      if (unit["side"] != "enemy" || !unit["template"].get<std::string>().starts_with("Boss_")) continue;
      if (!seen) {
        seen = true;
        EXPECT_GT(unit["x"].get<float>() - playerX, DetectRadius(unit["template"]))
            << "the boss must arrive out of range";
      }
      if (lastMax != 0 && unit["maxHp"].get<int>() > lastMax) ++revivals;
      lastMax = unit["maxHp"].get<int>();
    }
    run("wait 1");
  }
  EXPECT_TRUE(seen) << "no boss came";
  EXPECT_GE(revivals, c.revivals);
  const drive::Json end = run(fmt::format("until WIN,LOSE,SECOND_CHANCE,BOSSMODE {}", kLongestBattle));
  EXPECT_EQ(end.value("screen", std::string()), c.endScreen);
}

INSTANTIATE_TEST_SUITE_P(Bosses, BossBattles, ::testing::ValuesIn(kBattles),
                         [](const ::testing::TestParamInfo<BossBattle>& param) {
                           std::string name = param.param.battle;
                           for (char& ch : name)
                             if (ch == ' ') ch = '_';
                           return name;
                         });

}  // namespace
