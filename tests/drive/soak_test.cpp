// A long session as the bot plays it, through the real screens: twenty adventure battles in a row,
// then half an hour of survival. Whatever the battles made (tanks, shells, wrecks, effects, drops,
// routines, screens) must be gone again once the player is back on the home screen, and nothing may
// be logged as an error on the way (the test runner fails a test that logs one).

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "ad_player.h"
#include "drive/driver.h"
#include "engine/base/log.h"
#include "engine/core/assets.h"
#include "engine/core/template.h"
#include "run_command.h"
#include "test_assets.h"

namespace {

constexpr int kAdventureBattles = 20;
constexpr double kSurvivalSeconds = 30.0 * 60.0;  // of battle time
constexpr double kLongestBattle = 900.0;          // seconds an adventure battle may take
constexpr double kEndScreenOpens = 1.0;           // seconds before an end screen takes taps

class SoakTest : public ::testing::Test {
 protected:
  SoakTest() {
    drive::DriverOptions options;
    options.assetRoots = test_assets::GameRoots();
    options.seed = 5;
    std::string error;
    driver = drive::Driver::Start(options, error);
    EXPECT_TRUE(driver) << error;
  }

  drive::Json Do(const std::string& line) { return drive_test::Run(*driver, line); }
  int64_t Objects() { return Do("state")["objects"].get<int64_t>(); }
  /// Taps the end screen's Next; answers whether it led to the home screen instead of a battle
  /// (it does once, to show the lucky-spin lesson there).
  bool NextLedHome() {
    Do(fmt::format("wait {}", kEndScreenOpens));
    ad_player::CloseAnAd(*driver);
    CloseOffers();
    if (LeaveUnlock()) return true;
    Do("tap next");
    const bool home = Do("until GAMEPLAY,MAIN 5")["screen"] == "MAIN";
    ad_player::CloseAnAd(*driver);
    if (home && Shows("ADVENTURE_MAP_UI")) {
      PlayFromMap();
      return false;
    }
    return home;
  }
  /// A win that reached a mode's level announces it: its button leads into the mode, and the
  /// player comes back home from there. False when there was no announcement.
  bool LeaveUnlock() {
    if (!Shows("FEATUREUNLOCK")) return false;
    Do("tap confirm");
    // Boss mode opens its screen over the mode screen; the other modes stop at the mode screen.
    if (auto boss = driver->Execute("tap BossMapUI/closeBtn"); boss && boss->at("ok").get<bool>()) Do("wait 0.5");
    Do("tap ModeSltUI/closeBtn");
    return Do("until MAIN 5")["screen"] == "MAIN";
  }
  /// A pack offered after the battle is closed, as by a player who does not buy it.
  void CloseOffers() {
    const drive::Json popups = Do("state")["promo"]["popups"];
    for (const auto& kind : popups) Do(fmt::format("tap {}/Panel/closeBtn", kind.get<std::string>()));
  }
  bool Shows(const char* screen) {
    auto answer = driver->Execute(fmt::format("until {} 0", screen));
    return answer && answer->at("ok").get<bool>();
  }
  /// The adventure map's Play, then the level popup's fight button on the newest level.
  void PlayFromMap() {
    Do("tap btnPlay");
    Do("tap fightBtn");
  }
  /// The home screen's Play: the next level at once, or through the map from level 4 on.
  void Play() {
    Do("tap playBtn");
    if (Shows("ADVENTURE_MAP_UI")) PlayFromMap();
  }
  /// Runs the battle to its end screen; an ad that comes first is closed, as a player would.
  drive::Json UntilTheEnd(double seconds) {
    drive::Json end = Do(fmt::format("until WIN,LOSE,AD {}", seconds));
    while (end["screen"] == "AD") {
      ad_player::CloseAnAd(*driver);
      end = Do("until WIN,LOSE,AD 5");
    }
    return end;
  }
  /// Taps the end screen's way back to the home screen and waits for it.
  void Home() {
    Do(fmt::format("wait {}", kEndScreenOpens));
    ad_player::CloseAnAd(*driver);
    CloseOffers();
    if (LeaveUnlock()) return;
    Do("tap home");
    ASSERT_EQ(Do("until MAIN 5")["screen"], "MAIN");
    ad_player::CloseAnAd(*driver);
  }

  std::unique_ptr<drive::Driver> driver;
};

TEST_F(SoakTest, TwentyBattlesAndHalfAnHourOfSurvivalLeaveTheHomeScreenAsTheFirstBattleDid) {
  for (const char* path : {"UI/MainCanvas", "UI/Battle/GameplayUI", "UI/Battle/UIWin", "UI/Battle/UILose",
                           "UI/Battle/UIEndSurvival", "Units/Tanks/Tank_1", "Units/Enemies/Enemy_S1"})
    if (!engine::Assets::Exists<engine::Template>(path)) GTEST_SKIP() << "needs " << path;
  ASSERT_TRUE(driver);
  // The tutorials that lead from a win into the garage are taken in the garage's own road.
  Do("set int tutorial_upgrade 2");
  Do("set int tutorial_evolve 4");
  Do("home");
  // The mode screen is loaded on first use and kept; load it before counting what a battle leaves.
  Do("tap modeBtn");
  Do("tap closeBtn");
  Do("autoplay on");

  // Adventure: the next level from the home screen's Play, or from the win screen's Next.
  int64_t afterFirst = 0;
  int wins = 0;
  double battleSeconds = 0.0;
  bool atHome = true;
  for (int battle = 0; battle < kAdventureBattles; ++battle) {
    SCOPED_TRACE(fmt::format("battle {}", battle + 1));
    if (atHome) Play();
    const drive::Json end = UntilTheEnd(kLongestBattle);
    ASSERT_TRUE(end.contains("screen"));
    battleSeconds += end["seconds"].get<double>();
    const bool won = end["screen"] == "WIN";
    wins += won ? 1 : 0;
    if (won && battle % 2 == 1 && battle + 1 < kAdventureBattles) {
      atHome = NextLedHome();
      continue;
    }
    Home();
    atHome = true;
    if (battle == 0) afterFirst = Objects();
  }
  EXPECT_EQ(Objects(), afterFirst);

  // Survival: runs one after another (the end screen's Next), until half an hour has been played.
  double survivalSeconds = 0.0;
  int runs = 0;
  Do("battle survival 1");
  while (true) {
    ++runs;
    const double left = kSurvivalSeconds - survivalSeconds;
    auto end = driver->Execute(fmt::format("until ENDSURVIVAl {}", left));
    ASSERT_TRUE(end);
    if (!end->at("ok").get<bool>()) {
      // Still alive at the half hour: leave through the pause screen.
      survivalSeconds = kSurvivalSeconds;
      Do("tap ButtonPause");
      Do("tap ButtonHome");
      ASSERT_EQ(Do("until MAIN 5")["screen"], "MAIN");
      ad_player::CloseAnAd(*driver);
      break;
    }
    survivalSeconds += end->at("seconds").get<double>();
    if (survivalSeconds >= kSurvivalSeconds) {
      Home();
      break;
    }
    if (NextLedHome()) Do("battle survival 1");
  }

  const drive::Json home = Do("state");
  EXPECT_EQ(home["screens"], drive::Json::array({"MAIN"}));
  EXPECT_EQ(home["objects"].get<int64_t>(), afterFirst);
  EXPECT_EQ(engine::Log::ErrorCount(), 0) << engine::Log::FirstError();
  RecordProperty("objectsAfterFirstBattle", static_cast<int>(afterFirst));
  RecordProperty("objectsAtTheEnd", static_cast<int>(home["objects"].get<int64_t>()));
  std::printf(
      "soak: %d adventure battles (%d won) in %.0f s of battle time, %d survival runs in %.0f s; "
      "objects on the home screen %lld after the first battle, %lld at the end\n",
      kAdventureBattles, wins, battleSeconds, runs, survivalSeconds, static_cast<long long>(afterFirst),
      static_cast<long long>(home["objects"].get<int64_t>()));
}

}  // namespace
