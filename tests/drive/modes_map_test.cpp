// Mode selection and the adventure map as a player taps them, on the game's own content: a level
// picked on the map at NORMAL and then at HARD, the chapter chest at 8 stars, the mode locks at their
// levels and survival started from the mode screen.

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <memory>
#include <string>

#include "ad_player.h"
#include "drive/driver.h"
#include "run_command.h"
#include "test_assets.h"

namespace {

class ModesMapTest : public ::testing::Test {
 protected:
  ModesMapTest() {
    drive::DriverOptions options;
    options.assetRoots = test_assets::GameRoots();
    options.seed = 7;
    std::string error;
    driver = drive::Driver::Start(options, error);
    EXPECT_TRUE(driver) << error;
  }

  drive::Json Do(const std::string& line) { return drive_test::Run(*driver, line); }
  bool Ok(const std::string& line) {
    auto answer = driver->Execute(line);
    return answer && answer->at("ok").get<bool>();
  }
  bool Shows(const char* screen) { return Ok(fmt::format("until {} 0", screen)); }
  /// A stored number; 0 while it was never written.
  int Setting(const std::string& kind, const std::string& key) {
    const drive::Json value = Do("get " + kind + " " + key)["value"];
    return value.is_null() ? 0 : value.get<int>();
  }

  /// A battle fought to its win with the autopilot; ads that come in between are closed.
  void WinTheBattle() {
    Do("autoplay on");
    drive::Json end = Do("until WIN,LOSE,AD 900");
    while (end["screen"] == "AD") {
      ad_player::CloseAnAd(*driver);
      end = Do("until WIN,LOSE,AD 30");
    }
    ASSERT_EQ(end["screen"], "WIN");
    Do("autoplay off");
    Do("wait 1");  // the win screen's buttons wait 0.75 s
    ad_player::CloseAnAd(*driver);
  }

  std::unique_ptr<drive::Driver> driver;
};

TEST_F(ModesMapTest, ALevelIsPlayedAtNormalThenHardFromTheMapAndTheChestOpensAtEightStars) {
  ASSERT_TRUE(driver);
  Do("set int tutorial_control 1");
  Do("set int game_res_lv_normal 8");  // levels 1 to 7 cleared at EASY: 7 stars of chapter 1
  Do("set int tutorial_spin 2");       // the lucky-spin lesson is behind this player
  Do("tank 1 40 1");
  Do("home");
  Do("ad network fail");

  // From level 4 on, Play opens the map over the mode screen.
  Do("tap playBtn");
  ASSERT_TRUE(Shows("ADVENTURE_MAP_UI"));
  ASSERT_TRUE(Shows("MODE_SLT"));
  // The chest needs 8 stars: a tap on it now gives nothing.
  Do("tap chestBtn");
  EXPECT_EQ(Setting("plain-int", "chapter_chest_claim_key_0"), 0);
  // A locked level of the next chapter does nothing; level 2 opens its popup on NORMAL, the next
  // difficulty to clear.
  Do("tap rightBtn");
  Do("tap LevelSlot1");
  EXPECT_FALSE(Ok("tap fightBtn"));
  Do("tap leftBtn");
  Do("tap LevelSlot2");
  Do("tap fightBtn");
  ASSERT_TRUE(Shows("GAMEPLAY"));
  EXPECT_FALSE(Shows("ADVENTURE_MAP_UI"));
  EXPECT_FALSE(Shows("MAIN"));
  WinTheBattle();
  EXPECT_EQ(Setting("int", "level_diff_passADVENTURE_2"), 2);

  // Next goes back through the map; the chest of chapter 1 now holds 8 stars.
  Do("tap next");
  ASSERT_TRUE(Shows("ADVENTURE_MAP_UI"));
  ad_player::CloseAnAd(*driver);
  const int gold = Setting("int", "game_res_gold");
  Do("tap chestBtn");
  EXPECT_EQ(Setting("plain-int", "chapter_chest_claim_key_0"), 1);
  EXPECT_GE(Setting("int", "game_res_gold") - gold, 3000);
  // The chest opens one reward at a time: taps (after its first second) run through them and close it.
  ASSERT_TRUE(Shows("CHEST_OPEN_UI"));
  for (int tap = 0; tap < 20 && Shows("CHEST_OPEN_UI"); ++tap) {
    Do("wait 1");
    Do("tap continueBtn");
  }
  EXPECT_FALSE(Shows("CHEST_OPEN_UI"));
  // A second tap waits for 16 stars.
  Do("tap chestBtn");
  EXPECT_EQ(Setting("plain-int", "chapter_chest_claim_key_0"), 1);

  // Level 2 again: HARD is next now.
  Do("tap LevelSlot2");
  Do("tap fightBtn");
  ASSERT_TRUE(Shows("GAMEPLAY"));
  WinTheBattle();
  EXPECT_EQ(Setting("int", "level_diff_passADVENTURE_2"), 3);
  EXPECT_EQ(Setting("int", "game_res_lv_normal"), 8);  // an old level does not move the newest
}

TEST_F(ModesMapTest, ModesOpenAtTheirLevelsAndSurvivalStartsFromTheModeScreen) {
  ASSERT_TRUE(driver);
  Do("set int tutorial_control 1");
  Do("set int game_res_lv_normal 19");
  Do("home");
  Do("ad network fail");
  Do("tap modeBtn");
  ASSERT_TRUE(Shows("MODE_SLT"));
  // Locked survival: the card does nothing below level 20.
  Do("tap ButtonSurvival");
  EXPECT_FALSE(Shows("GAMEPLAY"));
  EXPECT_TRUE(Shows("MODE_SLT"));
  Do("tap closeBtn");
  EXPECT_FALSE(Shows("MODE_SLT"));

  Do("set int game_res_lv_normal 20");
  const int weekly = Setting("int", "weekly_quest_PLAYSURVIVAL");
  Do("tap modeBtn");
  Do("tap ButtonSurvival");
  ad_player::CloseAnAd(*driver);
  ASSERT_TRUE(Shows("GAMEPLAY"));
  EXPECT_FALSE(Shows("MODE_SLT"));
  EXPECT_FALSE(Shows("MAIN"));
  EXPECT_EQ(Do("state")["gameState"]["mode"], "SURVIVAL");
  EXPECT_EQ(Setting("int", "weekly_quest_PLAYSURVIVAL"), weekly + 1);
}

}  // namespace
