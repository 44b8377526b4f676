// Every tank of the roster that has its battle template fights adventure level 7 at tank level 15,
// at its first and at its last evolution, with the bot at the controls: each must win, and none may
// log an error on the way (the test runner fails a test that logs one).

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "drive/driver.h"
#include "engine/core/assets.h"
#include "engine/core/template.h"
#include "test_assets.h"

namespace {

constexpr int kTankLevel = 15;
constexpr int kAdventureLevel = 7;
constexpr double kLongestBattle = 900.0;  // seconds of battle time

struct RosterCase {
  int number;      // the roster's tank number, as the driver's `tank` takes it
  int evolutions;  // how many evolution levels the tank has
};

// The tanks whose battle template exists, with their evolution counts from the tank table.
constexpr RosterCase kRoster[] = {{1, 3}, {2, 3},  {3, 4},  {4, 4},  {5, 4},  {6, 5},  {7, 5}, {8, 3},
                                  {9, 4}, {10, 6}, {11, 3}, {13, 4}, {14, 4}, {15, 5}, {17, 3}};

class RosterBattle : public ::testing::TestWithParam<RosterCase> {};

TEST_P(RosterBattle, WinsAdventureSevenAtFirstAndLastEvolution) {
  const RosterCase tank = GetParam();
  const std::string unit = fmt::format("Units/Tanks/Tank_{}", tank.number);
  for (int evolution : {1, tank.evolutions}) {
    drive::DriverOptions options;
    options.assetRoots = test_assets::GameRoots();
    options.seed = 7;
    std::string error;
    auto driver = drive::Driver::Start(options, error);
    ASSERT_TRUE(driver) << error;
    ASSERT_TRUE(engine::Assets::Exists<engine::Template>(unit)) << "no template " << unit;
    const auto run = [&](const std::string& line) {
      auto answer = driver->Execute(line);
      EXPECT_TRUE(answer && answer->at("ok").get<bool>()) << line << ": " << (answer ? answer->dump() : "no answer");
      return answer ? *answer : drive::Json::object();
    };
    run("home");
    run("set int tutorial_control 1");
    run(fmt::format("tank {} {} {}", tank.number, kTankLevel, evolution));
    run(fmt::format("battle adventure {}", kAdventureLevel));
    run("autoplay on");
    const drive::Json end = run(fmt::format("until WIN,LOSE,SECOND_CHANCE {}", kLongestBattle));
    EXPECT_EQ(end["screen"], "WIN") << "Tank_" << tank.number << " at evolution " << evolution;
  }
}

INSTANTIATE_TEST_SUITE_P(Roster, RosterBattle, ::testing::ValuesIn(kRoster),
                         [](const ::testing::TestParamInfo<RosterCase>& param) {
                           return fmt::format("Tank_{}", param.param.number);
                         });

}  // namespace
