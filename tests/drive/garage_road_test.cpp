// The garage as a new player meets it, tapped through the driver on the game's own content: the
// upgrade tutorial that the second win starts leads into the garage, the first upgrade, a tank
// bought for gold and taken into the next battle, and a skin chosen there that the battle tank wears.

#include <gtest/gtest.h>

#include <fmt/format.h>
#include <unistd.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "drive/driver.h"
#include "engine/core/assets.h"
#include "engine/core/template.h"
#include "run_command.h"
#include "test_assets.h"

namespace {

class GarageRoadTest : public ::testing::Test {
 protected:
  GarageRoadTest() {
    folder = std::filesystem::temp_directory_path() /
             fmt::format("treadline-garage-{}-{}", ::testing::UnitTest::GetInstance()->current_test_info()->name(),
                         getpid());
    std::filesystem::remove_all(folder);
    drive::DriverOptions options;
    options.dataDir = folder;
    options.assetRoots = test_assets::GameRoots();
    options.seed = 11;
    std::string error;
    driver = drive::Driver::Start(options, error);
    EXPECT_TRUE(driver) << error;
  }
  ~GarageRoadTest() override {
    driver.reset();
    std::filesystem::remove_all(folder);
  }

  drive::Json Do(const std::string& line) { return drive_test::Run(*driver, line); }
  /// A saved number; 0 while it has never been written.
  int Int(const std::string& key) {
    const drive::Json value = Do("get int " + key)["value"];
    return value.is_null() ? 0 : value.get<int>();
  }
  static bool Holds(const drive::Json& list, const std::string& name) {
    for (const auto& item : list)
      if (item == name) return true;
    return false;
  }
  static drive::Json Player(const drive::Json& state) {
    for (const auto& unit : state["units"])
      if (unit["side"] == "player") return unit;
    return nullptr;
  }
  /// Fights the battle on the screen to its end with the bot; answers the end screen.
  std::string Fight() {
    Do("autoplay on");
    const drive::Json end = Do("until WIN,LOSE,SECOND_CHANCE 600");
    Do("autoplay off");
    return end.value("screen", std::string());
  }
  /// Starts the next adventure level from the home screen and answers the player's tank.
  drive::Json StartFromHome() {
    Do("tap playBtn");
    Do("wait 1");
    return Player(Do("state"));
  }

  std::filesystem::path folder;
  std::unique_ptr<drive::Driver> driver;
};

bool HasGame() {
  for (const char* path : {"UI/MainCanvas", "UI/Screens/Garage", "UI/Battle/UIWin", "Units/Tanks/Tank_1"})
    if (!engine::Assets::Exists<engine::Template>(path)) return false;
  return true;
}

TEST_F(GarageRoadTest, TheUpgradeTutorialLeadsANewPlayerIntoTheGarageToUpgradeBuyAndFightWithATank) {
  if (!HasGame()) GTEST_SKIP() << "needs the game's screens";
  ASSERT_TRUE(driver);
  Do("ad network fail");  // no interstitial between the screens
  Do("home");

  // The first two levels, won as a player wins them; the first win starts no tutorial.
  Do("tap playBtn");
  ASSERT_EQ(Fight(), "WIN");
  EXPECT_EQ(Int("tutorial_upgrade"), 0);
  Do("wait 1");
  Do("tap Win/UIWin/Blocker/Panel/Buttons/next");
  Do("wait 1");
  ASSERT_EQ(Fight(), "WIN");
  EXPECT_EQ(Int("tutorial_upgrade"), 1);
  Do("wait 1");
  // The tutorial holds every way out but the garage.
  Do("tap Win/UIWin/Blocker/Panel/Buttons/next");
  EXPECT_TRUE(Holds(Do("state")["screens"], "WIN"));
  Do("tap Win/UIWin/Blocker/Panel/Buttons/upgrade");
  Do("wait 0.5");
  drive::Json state = Do("state");
  ASSERT_TRUE(Holds(state["screens"], "UPGRADE")) << state["screens"].dump();
  EXPECT_EQ(Int("tutorial_upgrade"), 2);

  // The first upgrade of Pebble, paid in gold from the two wins.
  const int gold = Int("game_res_gold");
  ASSERT_GE(gold, 100);
  Do("tap Panel/upgrade");
  EXPECT_EQ(Int("Tank_1_Level"), 2);
  EXPECT_EQ(Int("game_res_gold"), gold - 100);

  // Saved up for Gale, the last tank of the roster: bought for gold, it becomes the battle tank.
  Do("set int game_res_gold 15000");
  for (int page = 0; page < 16; ++page) Do("tap Stage/nextTank");
  Do("wait 1");
  Do("tap Panel/unlock");
  EXPECT_EQ(Int("game_res_gold"), 0);
  EXPECT_EQ(Do("get plain-text CurrentTank")["value"], "Tank_17");
  Do("tap Garage/Garage/closeBtn");
  Do("wait 0.5");
  EXPECT_FALSE(Holds(Do("state")["screens"], "UPGRADE"));

  const drive::Json tank = StartFromHome();
  ASSERT_FALSE(tank.is_null());
  EXPECT_EQ(tank["template"], "Tank_17") << tank.dump();
  EXPECT_EQ(tank["rig"], "tanks/tank_17");
}

TEST_F(GarageRoadTest, ASkinChosenInTheGarageIsWornInBattle) {
  if (!HasGame()) GTEST_SKIP() << "needs the game's screens";
  ASSERT_TRUE(driver);
  Do("ad network fail");
  Do("set int tutorial_control 1");
  Do("tank 1 3 2");  // Pebble at level 3 in its second form
  Do("set int game_res_skin_tank_1_0 1");
  Do("home");
  Do("tap upgradeBtn");
  Do("wait 0.5");
  Do("tap Stage/buttonSkins");
  Do("tap Skins/Cells/Look1");
  Do("tap Skins/buttonSelect");
  Do("tap Skins/buttonBack");
  EXPECT_EQ(Int("Tank_1_Skin_Selected"), 0);
  Do("tap Garage/Garage/closeBtn");
  Do("wait 0.5");

  const drive::Json tank = StartFromHome();
  ASSERT_FALSE(tank.is_null());
  EXPECT_EQ(tank["rig"], "tanks/tank_1_v2") << tank.dump();
  EXPECT_EQ(tank["skin"], "Skin_1") << tank.dump();
}

}  // namespace
