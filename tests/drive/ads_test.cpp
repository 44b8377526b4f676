// The ads as a player meets them on a fresh install, through the driver: the revive and the
// four-fold gold paid by a watched rewarded ad, nothing for a skipped one, and the interstitial
// rules (spacing, the day's cap, removal of ads) holding over a restart.

#include <gtest/gtest.h>

#include <fmt/format.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "drive/driver.h"
#include "engine/core/assets.h"
#include "engine/core/template.h"
#include "folder_game.h"
#include "run_command.h"
#include "test_assets.h"

namespace {

class AdsDriveTest : public drive_test::FolderGameTest {
 protected:
  AdsDriveTest() : FolderGameTest(5) {}

  /// The remote configuration that the next start reads from the data folder.
  void Configure(const std::string& json) { std::ofstream(folder / "remote_config.json") << json; }

  drive::Json Ad() { return Do("state")["ad"]; }
  int64_t Gold() {
    const drive::Json value = Do("get int game_res_gold")["value"];
    return value.is_null() ? 0 : value.get<int64_t>();
  }
  /// Drives into the enemy until the revive offer shows; answers whether a banner showed in the
  /// battle once the networks had started.
  bool LoseTheTank() {
    Do("set int tutorial_control 1");
    Do("battle adventure 3");
    Do("wait 8");
    const bool banner = Ad()["banner"].get<bool>();
    Do("press moveRight");
    EXPECT_EQ(Do("until SECOND_CHANCE,LOSE 300")["screen"], "SECOND_CHANCE");
    Do("release moveRight");
    Do("wait 1");                              // the offer's opening
    EXPECT_FALSE(Ad()["banner"].get<bool>());  // the offer has the screen to itself
    return banner;
  }
  /// Watches the rewarded ad on screen to its end and collects, or skips it as soon as it may.
  void Answer(bool watch) {
    ASSERT_EQ(Ad()["showing"], "rewarded");
    Do("wait 2.1");
    EXPECT_FALSE(driver->Execute("tap adClose")->at("ok").get<bool>());  // no reward yet: no collecting
    if (watch) {
      Do("wait 3");
      EXPECT_TRUE(Ad()["earned"].get<bool>());
      Do("tap adClose");
    } else {
      Do("tap adSkip");
    }
    Do("wait 0.2");
    EXPECT_TRUE(Ad()["showing"].is_null());
  }
  /// Leaves a battle from the pause screen; answers whether an interstitial showed, closing it.
  bool LeaveABattle() {
    Do("set int tutorial_control 1");
    Do("battle adventure 1");
    Do("wait 0.5");
    Do("tap ButtonPause");
    Do("tap ButtonHome");
    Do("wait 0.2");
    if (Ad()["showing"] != "interstitial") return false;
    EXPECT_TRUE(Do("state")["controls"].empty());  // it holds every finger until it may close
    Do("wait 2");
    Do("tap adClose");
    Do("wait 0.2");
    EXPECT_EQ(Do("state")["screens"], drive::Json::array({"MAIN"}));
    return true;
  }
  static bool HasContent() {
    engine::Assets::SetRoots(test_assets::GameRoots());
    for (const char* path : {"UI/MainCanvas", "UI/Battle/UIRevive", "UI/Battle/UIWin", "Ads/SampleRewarded"})
      if (!engine::Assets::Exists<engine::Template>(path)) return false;
    return true;
  }
};

TEST_F(AdsDriveTest, AWatchedAdRevivesAtHalfHealthAndASkippedOnePaysNothing) {
  Start();
  if (!HasContent()) GTEST_SKIP() << "needs the battle screens and the sample ads";
  for (const bool watch : {true, false}) {
    SCOPED_TRACE(watch ? "watched" : "skipped");
    driver.reset();
    std::filesystem::remove_all(folder);  // a fresh install each time: no configuration at all
    Start();
    Do("home");
    EXPECT_TRUE(LoseTheTank());
    Do("tap revive");
    Do("wait 0.1");
    const drive::Json during = Do("state");
    EXPECT_TRUE(during["ad"]["suspended"].get<bool>());
    EXPECT_EQ(during["gameState"]["state"], "PAUSE");
    Answer(watch);
    const drive::Json after = Do("state");
    if (watch) {
      EXPECT_EQ(after["gameState"]["state"], "PLAYING");
      for (const auto& unit : after["units"]) {
        if (unit["side"] == "player") {
          EXPECT_EQ(unit["hp"].get<int>() * 2, unit["maxHp"].get<int>()) << unit.dump();
        }
      }
    } else {
      EXPECT_EQ(Do("until LOSE 5")["screen"], "LOSE");  // the offer runs out
    }
  }
}

TEST_F(AdsDriveTest, FourFoldGoldIsPaidOnceForAWatchedAd) {
  Start();
  if (!HasContent()) GTEST_SKIP() << "needs the battle screens and the sample ads";
  Do("home");
  Do("tap playBtn");
  Do("autoplay on");
  ASSERT_EQ(Do("until WIN,LOSE,SECOND_CHANCE 600")["screen"], "WIN");
  Do("wait 3");
  if (Ad()["showing"] == "interstitial") {  // the win's interstitial comes first
    Do("tap adClose");
    Do("wait 0.2");
  }
  const int64_t before = Gold();
  ASSERT_GT(before, 0);
  Do("tap x2Coin");
  Do("wait 0.1");
  Answer(false);
  EXPECT_EQ(Gold(), before);  // skipped: nothing
  Do("wait 5");               // rewarded ads are spaced apart
  Do("tap x2Coin");
  Do("wait 0.1");
  Answer(true);
  EXPECT_EQ(Gold(), before * 5);  // four times the battle's gold on top of it
  EXPECT_FALSE(driver->Execute("tap x2Coin")->at("ok").get<bool>());
  EXPECT_EQ(Gold(), before * 5);
}

// The home screen's free gems: a watched ad pays them and counts one of the day's five off, a
// skipped one pays nothing, and with none left the button stays but shows no ad.
TEST_F(AdsDriveTest, TheFreeGemButtonPaysForAWatchedAdFiveTimesADay) {
  Start();
  if (!HasContent()) GTEST_SKIP() << "needs the battle screens and the sample ads";
  Do("home");
  const auto gems = [&] {
    const drive::Json value = Do("get int game_res_crystal")["value"];
    return value.is_null() ? 0 : value.get<int64_t>();
  };
  const auto texts = [&] {
    std::map<std::string, std::string> shown;  // by the end of the path
    const drive::Json state = Do("state");
    for (const auto& [path, text] : state["texts"].items())
      for (const char* end : {"getCoin/Label", "getCoin/Count/Value"})
        if (path.ends_with(end)) shown[end] = text;
    return shown;
  };
  EXPECT_EQ(texts(), (std::map<std::string, std::string>{{"getCoin/Label", "+5"}, {"getCoin/Count/Value", "5/5"}}));
  const int64_t before = gems();
  Do("wait 5");  // the network announces its first rewarded ad a little after start-up
  Do("tap getCoin");
  Do("wait 0.1");
  Answer(false);
  EXPECT_EQ(gems(), before);
  EXPECT_EQ(texts()["getCoin/Count/Value"], "5/5");
  Do("wait 5");  // rewarded ads are spaced apart
  Do("tap getCoin");
  Do("wait 0.1");
  Answer(true);
  EXPECT_EQ(gems(), before + 5);
  EXPECT_EQ(texts()["getCoin/Count/Value"], "4/5");

  Do("set int count_free_gem_in_day 0");
  Do("wait 5");
  Do("tap getCoin");
  Do("wait 0.1");
  EXPECT_TRUE(Ad()["showing"].is_null());
  EXPECT_EQ(gems(), before + 5);
}

// However the network answers, the game waits for it and pays nothing it did not earn.
TEST_F(AdsDriveTest, ARewardedAdComesOnlyFromANetworkThatAnswers) {
  Start();
  if (!HasContent()) GTEST_SKIP() << "needs the battle screens and the sample ads";
  struct Case {
    const char* network;
    bool shows;
  };
  for (const Case& item : {Case{"fail", false}, Case{"silent", false}, Case{"slow 300", true}}) {
    SCOPED_TRACE(item.network);
    driver.reset();
    std::filesystem::remove_all(folder);
    Start();
    Do(std::string("ad network ") + item.network);
    Do("home");
    LoseTheTank();
    Do("tap revive");
    Do("wait 0.1");
    EXPECT_TRUE(Ad()["showing"].is_null());
    if (item.shows) {
      Do("wait 5");  // a slow network opens its ad late, and the offer waits for it
      EXPECT_EQ(Do("state")["gameState"]["state"], "PAUSE");
      Answer(true);
      Do("wait 5.1");  // and reports its close late too
      EXPECT_EQ(Do("state")["gameState"]["state"], "PLAYING");
    } else {
      EXPECT_EQ(Do("until LOSE 5")["screen"], "LOSE");
    }
  }
}

// An interstitial whose network never reports its end still lets the lost battle reach its screen.
TEST_F(AdsDriveTest, ASilentInterstitialStillLeadsToTheLoseScreen) {
  Start();
  if (!HasContent()) GTEST_SKIP() << "needs the battle screens and the sample ads";
  Do("home");
  Do("set int game_res_lv_normal 3");  // interstitials come from the second level on
  Do("wait 2");                        // one is loaded
  Do("ad network silent");
  LoseTheTank();
  Do("tap noThanks");
  EXPECT_EQ(Do("until LOSE 5")["screen"], "LOSE");
  Do("wait 1");
  EXPECT_TRUE(Ad()["showing"].is_null());
}

// The policy allows two interstitials a day, 30 s apart. The day's allowance is set when a day
// begins, so a new policy's cap holds from the next day on. Shown ones count over a restart; a new
// day brings the allowance back; ads removed stay removed, and rewarded ads stay.
TEST_F(AdsDriveTest, InterstitialRulesHoldOverARestart) {
  Start();
  if (!HasContent()) GTEST_SKIP() << "needs the battle screens and the sample ads";
  Configure(R"({"ads_region_android_iron": {"default": {"fullTotalOfday": 2, "fullDeltatime": 30,
                 "lv_show_apploovin": 7, "cf_open_ad_typen": 3}}})");
  Start();
  Do("home");
  // The stored policy keeps the server's own spellings of its names.
  EXPECT_EQ(Do("get plain-int lv_show_apploovin")["value"], 7);
  EXPECT_EQ(Do("get plain-int cf_open_ad_type")["value"], 3);
  EXPECT_EQ(Do("get plain-int cf_fullDeltatime")["value"], 30000);

  Start(kMorning + kDayMs);
  Do("home");
  EXPECT_TRUE(LeaveABattle());
  EXPECT_FALSE(LeaveABattle());  // within 30 s of the last
  Do("wait 31");
  EXPECT_TRUE(LeaveABattle());
  Do("wait 31");
  EXPECT_FALSE(LeaveABattle());  // the day's two are spent

  Start(kMorning + kDayMs + 10 * 60000);
  Do("home");
  EXPECT_FALSE(LeaveABattle());  // still the same day

  Start(kMorning + 2 * kDayMs);
  Do("home");
  EXPECT_TRUE(LeaveABattle());  // a new day

  Do("set plain-int key_mem_rm_ads 1");
  Start(kMorning + 3 * kDayMs);
  Do("home");
  EXPECT_FALSE(LeaveABattle());
  EXPECT_FALSE(LoseTheTank());  // no banner
  Do("tap revive");
  Do("wait 0.1");
  Answer(true);
  Do("wait 0.5");
  EXPECT_EQ(Do("state")["gameState"]["state"], "PLAYING");
}

}  // namespace
