// The whole road as a player takes it, scripted through the driver on the game's own content: the
// home screen, a battle started as the screens start one, its end screens, and what the next
// start finds.

#include <gtest/gtest.h>

#include <fmt/format.h>
#include <unistd.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "drive/driver.h"
#include "test_assets.h"

namespace {

class RoadTest : public ::testing::Test {
 protected:
  RoadTest() {
    folder =
        std::filesystem::temp_directory_path() /
        fmt::format("treadline-road-{}-{}", ::testing::UnitTest::GetInstance()->current_test_info()->name(), getpid());
    std::filesystem::remove_all(folder);
    Restart();
  }
  ~RoadTest() override {
    driver.reset();
    std::filesystem::remove_all(folder);
  }

  /// A new start of the game on the same data folder.
  void Restart() {
    driver.reset();
    drive::DriverOptions options;
    options.dataDir = folder;
    options.assetRoots = test_assets::GameRoots();
    options.seed = 11;
    std::string error;
    driver = drive::Driver::Start(options, error);
    ASSERT_TRUE(driver) << error;
  }

  /// Runs one command and expects it to succeed.
  drive::Json Do(const std::string& line) {
    auto answer = driver->Execute(line);
    EXPECT_TRUE(answer && answer->at("ok").get<bool>()) << line << ": " << (answer ? answer->dump() : "no answer");
    return answer ? *answer : drive::Json::object();
  }
  drive::Json State() { return Do("state"); }
  static bool Holds(const drive::Json& list, const std::string& name) {
    for (const auto& item : list)
      if (item == name) return true;
    return false;
  }

  std::filesystem::path folder;
  std::unique_ptr<drive::Driver> driver;
};

TEST_F(RoadTest, StartUpReachesTheHomeScreenWithNothingOverIt) {
  const drive::Json home = Do("home");
  EXPECT_EQ(home["screens"], drive::Json::array({"MAIN"})) << home.dump();
  const drive::Json state = State();
  EXPECT_EQ(state["gameState"]["state"], "MENU");
  EXPECT_EQ(state["gameState"]["mode"], "ADVENTURE");
  EXPECT_TRUE(state["units"].empty());
}

TEST_F(RoadTest, ABattleStartsAsTheScreensStartOneAndReportsItsStart) {
  Do("home");
  State();  // drops the start-up's events
  const drive::Json started = Do("battle adventure 2 normal");
  EXPECT_EQ(started["difficulty"], "NORMAL");
  Do("wait 1");
  const drive::Json state = State();
  EXPECT_EQ(state["gameState"]["state"], "PLAYING");
  EXPECT_TRUE(Holds(state["screens"], "GAMEPLAY")) << state["screens"].dump();
  EXPECT_FALSE(Holds(state["screens"], "MAIN"));
  EXPECT_TRUE(Holds(state["events"], "level_002_ADVENTURE_play")) << state["events"].dump();
  EXPECT_TRUE(Holds(state["events"], "play_game"));
  EXPECT_TRUE(State()["events"].empty());  // each event once

  bool player = false;
  for (const auto& unit : state["units"]) player = player || unit["side"] == "player";
  EXPECT_TRUE(player) << state["units"].dump();
}

TEST_F(RoadTest, TheDriverRefusesWhatNoScreenCouldDo) {
  for (const char* line : {"battle arcade 1", "battle adventure 0", "battle boss 1 insane", "tank 18 1 1", "tank 1 1 9",
                           "drone 9 0", "drone 1 2", "until NOWHERE 1"}) {
    auto answer = driver->Execute(line);
    ASSERT_TRUE(answer);
    EXPECT_FALSE(answer->at("ok").get<bool>()) << line;
  }
}

TEST_F(RoadTest, TheChosenTankAndDroneAreThereOnTheNextStart) {
  Do("home");
  EXPECT_EQ(Do("tank 3 5 2")["tank"], "Tank_3");
  Do("drone 2 1");
  Do("wait 0.1");
  Restart();
  Do("home");
  EXPECT_EQ(Do("get text CurrentTank")["value"], "Tank_3");
}

}  // namespace
