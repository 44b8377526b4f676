// Promotion packs as a player meets them: a won battle that makes level 8 the newest offers the
// starter pack, whose purchase in the sample store pays once while a cancelled one pays nothing; the
// first login and a lost battle offer the kinds of the cached remote offer table; an offer whose
// window runs out takes its popup and its home button with it.

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "ad_player.h"
#include "drive/driver.h"
#include "run_command.h"
#include "test_assets.h"

namespace {

using drive_test::Ok;
constexpr auto Do = drive_test::Run;
using drive_test::Setting;

constexpr int64_t kClock = 1772409600000;  // 2026-03-02 00:00 UTC

std::unique_ptr<drive::Driver> Start(uint32_t seed, std::optional<std::filesystem::path> dataDir = {},
                                     const std::string& remote = "", int64_t clock = kClock) {
  drive::DriverOptions options;
  options.assetRoots = test_assets::GameRoots();
  options.seed = seed;
  options.clockUtcMs = clock;
  options.dataDir = std::move(dataDir);
  options.remoteConfig = remote;
  std::string error;
  auto driver = drive::Driver::Start(options, error);
  EXPECT_TRUE(driver) << error;
  return driver;
}

bool Holds(const drive::Json& list, const char* kind) {
  return std::find(list.begin(), list.end(), drive::Json(kind)) != list.end();
}
drive::Json Popups(drive::Driver& driver) { return drive_test::Run(driver, "state")["promo"]["popups"]; }
drive::Json Buttons(drive::Driver& driver) { return drive_test::Run(driver, "state")["promo"]["buttons"]; }

TEST(PromoRoadTest, AWinAtLevelEightOffersTheStarterPackThatPaysOnceWhenBought) {
  auto driver = Start(11);
  ASSERT_TRUE(driver);
  drive::Driver& d = *driver;
  Do(d, "set int tutorial_control 1");
  Do(d, "set int tutorial_spin 2");
  Do(d, "set int game_res_lv_normal 7");
  Do(d, "tank 1 60 1");
  Do(d, "home");
  Do(d, "ad network fail");
  EXPECT_TRUE(Holds(Buttons(d), "StarterPack"));  // offered until a first purchase
  Do(d, "battle adventure 7");
  Do(d, "autoplay on");
  ASSERT_EQ(Do(d, "until WIN,LOSE 900")["screen"], "WIN");
  Do(d, "autoplay off");
  Do(d, "wait 1.5");
  ASSERT_TRUE(Holds(Popups(d), "StarterPack"));
  EXPECT_EQ(Setting(d, "int", "count_show_first_iap_in_day"), 1);

  const int gold = Setting(d, "int", "game_res_gold");
  const int gems = Setting(d, "int", "game_res_crystal");
  // A cancelled purchase pays nothing and leaves the pack open.
  Do(d, "store mode cancel");
  Do(d, "tap StarterPack/Panel/buy");
  Do(d, "wait 0.5");
  EXPECT_TRUE(Holds(Popups(d), "StarterPack"));
  EXPECT_EQ(Setting(d, "int", "game_res_gold"), gold);
  EXPECT_EQ(Setting(d, "int", "is_ever_bought_StarterPack"), 0);

  // An approved one pays the pack once, marks it bought and closes it.
  Do(d, "store mode approve");
  Do(d, "tap StarterPack/Panel/buy");
  Do(d, "wait 0.5");
  EXPECT_FALSE(Holds(Popups(d), "StarterPack"));
  EXPECT_EQ(Setting(d, "int", "game_res_gold"), gold + 5000);
  EXPECT_EQ(Setting(d, "int", "game_res_crystal"), gems + 100);
  EXPECT_EQ(Setting(d, "int", "is_ever_bought_StarterPack"), 1);
  EXPECT_EQ(Do(d, "state")["store"]["orders"], 1);
  // The starter pack's button goes with the first purchase.
  Do(d, "wait 2");
  EXPECT_FALSE(Holds(Buttons(d), "StarterPack"));
  EXPECT_FALSE(Ok(d, "tap StarterPack/Panel/buy"));
}

TEST(PromoRoadTest, TheFirstLoginAndALossOfferTheCachedTableKindsAndAnEndedOfferGoes) {
  namespace fs = std::filesystem;
  const fs::path folder = fs::temp_directory_path() / ("treadline-promo-road-" + std::to_string(getpid()));
  fs::remove_all(folder);
  fs::create_directories(folder);
  const fs::path remote = folder / "remote.json";
  std::ofstream(remote) << R"({"cf_data_promo": "[{\"promoType\": 3, \"valueCheck\": 2, \"typeCf\": 2}, )"
                        << R"({\"promoType\": 10, \"valueCheck\": 1, \"typeCf\": 1}]"})";
  {
    // The remote table comes after the home screen's start, and is kept for the next one.
    auto driver = Start(12, folder / "data", remote.string());
    ASSERT_TRUE(driver);
    Do(*driver, "home");
    Do(*driver, "wait 1");
    EXPECT_FALSE(Holds(Popups(*driver), "GemTicket"));
    Do(*driver, "set int tutorial_control 1");
    Do(*driver, "set int tutorial_spin 2");
    // The next day's start counts as the installation's first login (as after a reinstall that kept
    // its settings), the one login that asks for an offer by itself.
    Do(*driver, "set int first_login 1");
  }
  auto driver = Start(12, folder / "data", "", kClock + 86'400'000);
  ASSERT_TRUE(driver);
  drive::Driver& d = *driver;
  Do(d, "home");
  Do(d, "ad network fail");
  Do(d, "wait 1");
  ASSERT_TRUE(Holds(Popups(d), "GemTicket"));
  EXPECT_TRUE(Holds(Buttons(d), "GemTicket"));
  Do(d, "tap GemTicket/Panel/closeBtn");
  Do(d, "wait 0.5");
  EXPECT_FALSE(Holds(Popups(d), "GemTicket"));

  Do(d, "battle adventure 3");
  Do(d, "wait 4");
  Do(d, "press moveRight");
  Do(d, "until SECOND_CHANCE,LOSE 300");
  Do(d, "release moveRight");
  if (Ok(d, "until SECOND_CHANCE 0")) {
    Do(d, "wait 1.5");
    Do(d, "tap noThanks");
  }
  Do(d, "until LOSE 10");
  Do(d, "wait 1");
  ASSERT_TRUE(Holds(Popups(d), "FlashSell"));

  // The flash sale's window is put back to end three seconds from now: its popup goes as it ends.
  const int64_t start = std::stoll(Do(d, "get plain-text FlashSell_time")["value"].get<std::string>());
  const int64_t window = 6LL * 3600 * 1000;
  Do(d, "set plain-text FlashSell_time " + std::to_string(start - window + 3000));
  Do(d, "wait 1");
  EXPECT_TRUE(Holds(Popups(d), "FlashSell"));
  Do(d, "wait 3");
  EXPECT_FALSE(Holds(Popups(d), "FlashSell"));
  Do(d, "tap Buttons/home");
  Do(d, "until MAIN 10");
  Do(d, "wait 0.5");
  EXPECT_FALSE(Holds(Buttons(d), "FlashSell"));
  EXPECT_TRUE(Holds(Buttons(d), "GemTicket"));
  driver.reset();
  fs::remove_all(folder);
}

}  // namespace
