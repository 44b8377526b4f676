// Whole battles pinned by hash. The bot plays an adventure level with a boss wave, a survival run
// and a boss fight from fixed seeds; the hash of the battle's bodies and health is taken every few
// seconds of battle time until the end screen shows, and the list must match the record checked in
// beside the fixtures. Any change to a weapon, a unit, a level or the physics changes it.
//
// A change that is meant to alter battles rewrites the records (and the diff shows which moved):
//   TREADLINE_UPDATE_GOLDEN=1 ./test --filter GoldenBattle

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "drive/driver.h"
#include "run_command.h"
#include "test_assets.h"

namespace {

constexpr double kSampleSeconds = 5.0;    // battle time between two hashes
constexpr double kLongestBattle = 900.0;  // seconds; a battle still running then fails
constexpr const char* kUpdateVariable = "TREADLINE_UPDATE_GOLDEN";

struct GoldenBattle {
  const char* name;  // the record's file name, without .json
  uint32_t seed;
  const char* tank;    // as the driver's `tank` takes it
  const char* battle;  // as the driver's `battle` takes it
  const char* ends;    // the screens that end it, as `until` takes them
};

constexpr GoldenBattle kBattles[] = {
    {"adventure_4", 5, "tank 3 15 1", "battle adventure 4", "WIN,LOSE"},
    {"survival_1", 11, "tank 1 5 1", "battle survival 1", "ENDSURVIVAl"},
    {"boss_1", 5, "tank 3 15 1", "battle boss 1", "BOSSMODE"},
};

// Failures name the battle, not its bytes.
void PrintTo(const GoldenBattle& battle, std::ostream* out) { *out << battle.battle; }

std::filesystem::path RecordPath(const GoldenBattle& battle) {
  return std::filesystem::path(TREADLINE_TEST_DATA) / "golden_battles" / (std::string(battle.name) + ".json");
}

bool Holds(const std::string& list, const std::string& name) {
  for (size_t at = 0; at <= list.size();) {
    const size_t comma = std::min(list.find(',', at), list.size());
    if (list.compare(at, comma - at, name) == 0) return true;
    at = comma + 1;
  }
  return false;
}

/// Plays the battle to its end screen and answers what is pinned of it.
nlohmann::json Play(const GoldenBattle& battle) {
  drive::DriverOptions options;
  options.assetRoots = test_assets::GameRoots();
  options.seed = battle.seed;
  std::string error;
  auto driver = drive::Driver::Start(options, error);
  EXPECT_TRUE(driver) << error;
  if (!driver) return {};
  const auto run = [&](const std::string& line) { return drive_test::Run(*driver, line); };
  run("home");
  run("set int tutorial_control 1");
  run(battle.tank);
  run(battle.battle);
  run("autoplay on");
  nlohmann::json hashes = nlohmann::json::array();
  std::string end;
  for (double t = 0.0; end.empty() && t <= kLongestBattle; t += kSampleSeconds) {
    const drive::Json state = run("state");
    hashes.push_back(state.value("hash", std::string()));
    for (const auto& screen : state["screens"])
      if (Holds(battle.ends, screen.get<std::string>())) end = screen.get<std::string>();
    if (end.empty()) run(fmt::format("wait {}", kSampleSeconds));
  }
  EXPECT_FALSE(end.empty()) << battle.battle << " did not end within " << kLongestBattle << " s";
  return {{"battle", battle.battle}, {"seed", battle.seed}, {"tank", battle.tank}, {"end", end},
          {"every", kSampleSeconds}, {"hashes", hashes}};
}

class GoldenBattles : public ::testing::TestWithParam<GoldenBattle> {};

TEST_P(GoldenBattles, PlayAsRecorded) {
  const GoldenBattle& battle = GetParam();
  const nlohmann::json played = Play(battle);
  ASSERT_FALSE(HasFailure());
  const std::filesystem::path path = RecordPath(battle);
  if (std::getenv(kUpdateVariable)) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << played.dump(2) << "\n";
    return;
  }
  std::ifstream file(path);
  ASSERT_TRUE(file) << "no record " << path << "; make it with " << kUpdateVariable << "=1";
  const nlohmann::json recorded = nlohmann::json::parse(file);
  EXPECT_EQ(played["end"], recorded["end"]);
  const auto& ours = played["hashes"];
  const auto& theirs = recorded["hashes"];
  size_t same = 0;
  while (same < ours.size() && same < theirs.size() && ours[same] == theirs[same]) ++same;
  EXPECT_TRUE(same == ours.size() && same == theirs.size())
      << battle.battle << " parts from its record after " << static_cast<double>(same) * kSampleSeconds
      << " s of battle (" << ours.size() << " hashes played, " << theirs.size() << " recorded); if the change "
      << "is meant to alter battles, run " << kUpdateVariable << "=1 ./test --filter GoldenBattle";
}

INSTANTIATE_TEST_SUITE_P(Golden, GoldenBattles, ::testing::ValuesIn(kBattles),
                         [](const ::testing::TestParamInfo<GoldenBattle>& param) { return param.param.name; });

}  // namespace
