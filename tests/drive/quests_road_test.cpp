// The quests and the trade popup as a player meets them, through the driver on the game's content:
// the day's log-in, a battle's kills and the garage's upgrades count toward the daily quests, which
// are claimed on the quests screen until the bar reaches 100 and its chests pay; a trade picks its
// count with the plus and minus buttons and buys.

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

class QuestsRoadTest : public ::testing::Test {
 protected:
  static constexpr int64_t kNewYear = 1767225600000;  // 2026-01-01 00:00 UTC, a first day of its own

  QuestsRoadTest() {
    folder = std::filesystem::temp_directory_path() /
             fmt::format("treadline-quests-{}-{}", ::testing::UnitTest::GetInstance()->current_test_info()->name(),
                         getpid());
    std::filesystem::remove_all(folder);
    drive::DriverOptions options;
    options.dataDir = folder;
    options.assetRoots = test_assets::GameRoots();
    options.seed = 5;
    options.clockUtcMs = kNewYear;
    std::string error;
    driver = drive::Driver::Start(options, error);
    EXPECT_TRUE(driver) << error;
  }
  ~QuestsRoadTest() override {
    driver.reset();
    std::filesystem::remove_all(folder);
  }

  drive::Json Do(const std::string& line) { return drive_test::Run(*driver, line); }
  int Int(const std::string& key) { return drive_test::Setting(*driver, "int", key); }
  bool Showing(const std::string& screen) { return drive_test::Shows(*driver, screen); }
  std::string Fight() {
    Do("autoplay on");
    const drive::Json end = Do("until WIN,LOSE,SECOND_CHANCE 600");
    Do("autoplay off");
    return end.value("screen", std::string());
  }
  bool Tapped(const std::string& path) { return drive_test::Ok(*driver, "tap " + path); }
  /// The gift popup shows what was just granted; its close button puts it away. A build without
  /// the popup grants without showing.
  void CloseGift() {
    Do("wait 1");
    if (!engine::Assets::Exists<engine::Template>("UI/Screens/Gift/GiftPopup")) return;
    ASSERT_TRUE(Showing("GIFTPOPUP"));
    ASSERT_TRUE(Tapped("GiftPopup/GiftPopup/Panel/Buttons/closeBtn"));
    Do("wait 0.5");
    EXPECT_FALSE(Showing("GIFTPOPUP"));
  }

  std::filesystem::path folder;
  std::unique_ptr<drive::Driver> driver;
};

bool HasGame() {
  for (const char* path : {"UI/MainCanvas", "UI/Screens/Quests", "UI/Screens/TradeItem", "UI/Screens/Garage"})
    if (!engine::Assets::Exists<engine::Template>(path)) return false;
  return true;
}

TEST_F(QuestsRoadTest, TheDaysQuestsAreClaimedAfterTheirActionsAndTheBarsLastChestPaysAtOneHundred) {
  if (!HasGame()) GTEST_SKIP() << "needs the game's screens";
  ASSERT_TRUE(driver);
  Do("ad network fail");
  Do("home");
  // The first day's log-in counts at once.
  EXPECT_EQ(Int("daily_quest_LOGIN"), 1);

  // A battle: every enemy destroyed counts.
  Do("tap playBtn");
  ASSERT_EQ(Fight(), "WIN");
  const int kills = Int("daily_quest_KILLENEMY");
  EXPECT_GT(kills, 0);
  Do("wait 1");
  ASSERT_TRUE(Tapped("Win/UIWin/Blocker/Panel/Buttons/home"));
  Do("home");

  // Three upgrades in the garage.
  Do("set int game_res_gold 20000");
  ASSERT_TRUE(Tapped("upgradeBtn"));
  Do("wait 0.5");
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(Tapped("Panel/upgrade"));
  EXPECT_EQ(Int("daily_quest_UPGRADE"), 3);
  Do("home");

  // The rest of the day's work, as more battles, bosses and ads would leave it.
  Do("set int daily_quest_KILLENEMY 30");
  Do("set int daily_quest_KILLBOSS 2");
  Do("set int daily_quest_COMPLETE75HP 2");
  Do("set int daily_quest_WATCH3ADS 3");

  ASSERT_TRUE(Tapped("dailyQuestBtn"));
  Do("wait 0.5");
  ASSERT_TRUE(Showing("DAILY_QUEST"));
  const int gold = Int("game_res_gold");
  // Claimable quests stand first, so the top row's button claims the next one each time.
  for (int claimed = 1; claimed <= 6; ++claimed) {
    ASSERT_TRUE(Tapped("dailyQuest/Rows/Row1/claimButton")) << claimed;
    Do("wait 0.3");
  }
  EXPECT_FALSE(Tapped("dailyQuest/Rows/Row1/claimButton"));
  EXPECT_EQ(Int("daily_milestone"), 100);
  EXPECT_EQ(Int("game_res_gold"), gold + 500 + 1500 + 1000);
  EXPECT_EQ(Int("achievement_quest_DAILIQUEST"), 6);
  for (const char* quest : {"LOGIN", "KILLENEMY", "KILLBOSS", "COMPLETE75HP", "UPGRADE", "WATCH3ADS"})
    EXPECT_EQ(Int(std::string("daily_quest_Claim_") + quest), 1) << quest;

  // The four chests, the last at 100 points.
  const int gems = Int("game_res_crystal");
  for (int chest = 1; chest <= 4; ++chest) {
    ASSERT_TRUE(Tapped(fmt::format("chest{}", chest)));
    CloseGift();
    EXPECT_EQ(Int(fmt::format("daily_milestone_claim_{}", chest)), 1) << chest;
  }
  EXPECT_GT(Int("game_res_crystal"), gems);
  // A claimed chest pays nothing more.
  const int after = Int("game_res_crystal");
  ASSERT_TRUE(Tapped("chest4"));
  EXPECT_EQ(Int("game_res_crystal"), after);
}

TEST_F(QuestsRoadTest, ATradePicksItsCountWithPlusAndMinusAndBuysIt) {
  if (!HasGame()) GTEST_SKIP() << "needs the game's screens";
  ASSERT_TRUE(driver);
  Do("ad network fail");
  Do("home");
  Do("set int game_res_crystal 100");
  const int gold = Int("game_res_gold");
  // 20 gold a bundle for 15 gems, at most 5 bundles; 100 gems pay for 6.
  Do("trade GEM 15 5 GOLD 20");
  Do("wait 0.3");
  ASSERT_TRUE(Showing("TRADEITEM"));
  for (int i = 0; i < 4; ++i) ASSERT_TRUE(Tapped("addTradeItem"));
  EXPECT_FALSE(Tapped("addTradeItem"));  // the limit
  ASSERT_TRUE(Tapped("removeTradeItem"));
  ASSERT_TRUE(Tapped("removeTradeItem"));
  ASSERT_TRUE(Tapped("buyButton"));
  EXPECT_EQ(Int("game_res_crystal"), 100 - 3 * 15);
  EXPECT_EQ(Int("game_res_gold"), gold + 3 * 20);
  EXPECT_EQ(Do("state")["trades"], drive::Json::array({3}));
  EXPECT_FALSE(Showing("TRADEITEM"));
  CloseGift();

  // Closing without buying pays nothing and tells nobody.
  Do("trade GEM 15 5 GOLD 20");
  Do("wait 0.3");
  ASSERT_TRUE(Tapped("addAllTradeItem"));
  ASSERT_TRUE(Tapped("TradeItem/Blocker/Panel/closeBtn"));
  EXPECT_EQ(Int("game_res_crystal"), 55);
  EXPECT_EQ(Do("state")["trades"], drive::Json::array({3}));
}

}  // namespace
