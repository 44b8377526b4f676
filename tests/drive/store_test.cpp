// The sample store as a player meets it, through the driver: a store button's pack bought on the
// sheet pays once, double the first time, with its VIP points; a cancelled, failed, pending or
// refused purchase pays nothing; a subscription pays its gift on each day of its period and stops.

#include <gtest/gtest.h>

#include <fmt/format.h>
#include <unistd.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "drive/driver.h"
#include "run_command.h"
#include "test_assets.h"

namespace {

constexpr int64_t kMorning = 1772438400000;  // 2026-03-02 08:00 UTC
constexpr int64_t kDayMs = 86400000;

class StoreDriveTest : public ::testing::Test {
 protected:
  StoreDriveTest() {
    folder =
        std::filesystem::temp_directory_path() /
        fmt::format("treadline-store-{}-{}", ::testing::UnitTest::GetInstance()->current_test_info()->name(), getpid());
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
  }
  ~StoreDriveTest() override {
    driver.reset();
    std::filesystem::remove_all(folder);
  }

  void Start(int64_t clock = kMorning) {
    driver.reset();
    drive::DriverOptions options;
    options.dataDir = folder;
    options.assetRoots = test_assets::GameRoots();
    options.seed = 3;
    options.clockUtcMs = clock;
    std::string error;
    driver = drive::Driver::Start(options, error);
    ASSERT_TRUE(driver) << error;
    Do("home");
  }
  drive::Json Do(const std::string& line) { return drive_test::Run(*driver, line); }
  drive::Json Store() { return Do("store")["store"]; }
  int Gems() { return drive_test::Setting(*driver, "int", "game_res_crystal"); }
  int Gold() { return drive_test::Setting(*driver, "int", "game_res_gold"); }

  std::filesystem::path folder;
  std::unique_ptr<drive::Driver> driver;
};

TEST_F(StoreDriveTest, APackBoughtOnTheSheetPaysOnceDoubleTheFirstTimeWithVipPoints) {
  Start();
  const int gems = Gems();
  const int vipPoints = Store()["vipPoints"].get<int>();
  // gem_pack_2 is worth 5: one step of VIP points.
  const drive::Json started = Do("store button gem_pack_2 gems 100 x2");
  EXPECT_TRUE(started["firstBuy"].get<bool>());
  EXPECT_TRUE(started["started"].get<bool>());
  Do("wait 0.1");
  ASSERT_TRUE(Store()["sheet"].get<bool>());
  const drive::Json texts = Do("state")["texts"];
  bool marked = false, priced = false;
  for (const auto& [path, text] : texts.items()) {
    marked |= text == "A sample: nothing is charged";
    priced |= text == "$4.99";
  }
  EXPECT_TRUE(marked && priced) << texts.dump();
  EXPECT_EQ(Gems(), gems);  // nothing before the answer
  Do("tap storeBuy");
  Do("wait 0.1");
  EXPECT_FALSE(Store()["sheet"].get<bool>());
  EXPECT_EQ(Gems(), gems + 200);
  EXPECT_EQ(Store()["orders"], 1);
  EXPECT_TRUE(Store()["purchased"].get<bool>());
  EXPECT_EQ(drive_test::Setting(*driver, "int", "first_buy_gem_pack_2"), 0);
  const int afterOne = Store()["vipPoints"].get<int>() + 1000000 * Store()["vip"].get<int>();
  EXPECT_GT(afterOne, vipPoints);

  // The second purchase pays the plain amount; a wait afterwards pays nothing more.
  Do("store mode approve");
  EXPECT_TRUE(Do("store button gem_pack_2 gems 100 x2")["started"].get<bool>());
  Do("wait 0.3");
  EXPECT_EQ(Gems(), gems + 300);
  Do("wait 1");
  EXPECT_EQ(Gems(), gems + 300);
  EXPECT_EQ(Store()["orders"], 2);
  EXPECT_GT(Store()["vipPoints"].get<int>() + 1000000 * Store()["vip"].get<int>(), afterOne);
}

TEST_F(StoreDriveTest, ACancelledFailedPendingOrRefusedPurchasePaysNothing) {
  Start();
  const int gems = Gems();
  // The player's own Cancel on the sheet.
  Do("store button gem_pack_1 gems 50 x2");
  Do("wait 0.1");
  Do("tap storeCancel");
  Do("wait 0.2");
  EXPECT_EQ(Store()["last"], "cancelled");
  for (const char* mode : {"cancel", "fail", "refuse", "pending"}) {
    SCOPED_TRACE(mode);
    Do(fmt::format("store mode {}", mode));
    const bool started = Do("store button gem_pack_1 gems 50 x2")["started"].get<bool>();
    EXPECT_EQ(started, std::string(mode) != "refuse");
    Do("wait 0.3");
    EXPECT_EQ(Gems(), gems);
    EXPECT_EQ(Store()["orders"], 0);
    EXPECT_NE(Do("get int first_buy_gem_pack_1")["value"], 0);  // the double stays open
  }
  // A pending payment holds the store front: no second purchase starts meanwhile.
  EXPECT_TRUE(Store()["inProgress"].get<bool>());
  Do("store mode approve");
  EXPECT_FALSE(Do("store buy gem_pack_3")["started"].get<bool>());
  EXPECT_FALSE(Store()["purchased"].get<bool>());
  // An unknown pack is never for sale.
  EXPECT_FALSE(Do("store buy no_such_pack")["started"].get<bool>());
}

TEST_F(StoreDriveTest, ASubscriptionPaysItsGiftOnEachDayOfItsPeriodThenStops) {
  Start();
  Do("store mode approve");
  int gold = Gold();
  ASSERT_TRUE(Do("store buy sub_week sub")["started"].get<bool>());
  Do("wait 0.3");
  EXPECT_EQ(Store()["heard"]["status"], 1);
  EXPECT_EQ(Gold(), gold + 5000);  // day 1
  // Held: a second one cannot be bought, and a restart the same day pays nothing more.
  EXPECT_FALSE(Do("store buy sub_week sub")["started"].get<bool>());
  gold = Gold();
  Start(kMorning + 3600000);
  Do("wait 0.5");
  EXPECT_EQ(Gold(), gold);
  for (int day = 2; day <= 8; ++day) {
    SCOPED_TRACE(day);
    gold = Gold();
    Start(kMorning + (day - 1) * kDayMs);
    Do("wait 0.5");
    EXPECT_EQ(Gold(), gold + (day <= 7 ? 5000 : 0));
    EXPECT_EQ(Store()["subscriptions"].size(), day <= 7 ? 1u : 0u);
  }
  // Over, it can be bought again.
  EXPECT_TRUE(Do("store buy sub_week sub")["started"].get<bool>());
}

}  // namespace
