// The seven-day and the monthly login gifts over the shipped canvas.

#include <gtest/gtest.h>

#include "data/config/config_stats.h"
#include "data/player/game_res.h"
#include "rewards_fixture.h"
#include "screens/gifts/gift_month_component.h"
#include "screens/gifts/ui_daily_gift.h"
#include "screens/gifts/ui_gift_month.h"
#include "screens/home/main_ui.h"

namespace {

using mygame::sdk::GameRes;

class LoginGiftsTest : public RewardsTest {
 protected:
  static constexpr const char* kDays = "DailyGift/DailyGift/Panel/Days/";
  static constexpr const char* kMonth = "Events/Events/Panel/GiftMonth/";

  UIGiftMonth& Month() { return *canvas->Find(std::string(kMonth))->GetComponent<UIGiftMonth>(); }
  void OpenMonth() {
    Manager().ShowUI(UIName::EVENT);
    Tick();
  }
  void UseMonthByTime() { ConfigStats::SetCfResetMonthGiftByTime(true); }
};

TEST_F(LoginGiftsTest, OnDayThreeOnlyTodaysGiftPaysAndOnlyOnce) {
  ReturnOnDay(3);
  Start();
  // The first start of a login day opens the calendar by itself.
  ASSERT_TRUE(Shown(UIName::DAILY_GIFT));
  const std::string days = kDays;
  EXPECT_TRUE(ActiveAt(days + "Day1/Done"));
  EXPECT_TRUE(ActiveAt(days + "Day2/Done"));
  EXPECT_TRUE(ActiveAt(days + "Day3/Today"));
  EXPECT_FALSE(ActiveAt(days + "Day3/Done"));
  EXPECT_FALSE(ActiveAt(days + "Day4/Done"));
  EXPECT_FALSE(ActiveAt(days + "Day7/Today"));
  EXPECT_EQ(TextAt(days + "Day3/Amount"), "x2");  // day 3 of the table: two spin tickets

  const int tickets = GameRes::getRes(RewardType::SpinTicket, 0);
  Screen<UIDailyGift>(UIName::DAILY_GIFT)->ClaimGift(4);
  EXPECT_FALSE(DataManager::isDailyGiftClaim());
  EXPECT_TRUE(Tap("Days/Day3"));
  EXPECT_EQ(GameRes::getRes(RewardType::SpinTicket, 0), tickets + 2);
  EXPECT_TRUE(DataManager::isDailyGiftClaim());
  EXPECT_TRUE(ActiveAt(days + "Day3/Done"));
  EXPECT_FALSE(ActiveAt(days + "Day3/Today"));
  Screen<UIDailyGift>(UIName::DAILY_GIFT)->ClaimGift(3);
  EXPECT_EQ(GameRes::getRes(RewardType::SpinTicket, 0), tickets + 2);
}

TEST_F(LoginGiftsTest, TheSeventhDayIsTheLastAndTheEighthHidesTheButton) {
  ReturnOnDay(7);
  Start();
  EXPECT_TRUE(ActiveAt(std::string(kDays) + "Day7/Today"));
  EXPECT_TRUE(ActiveAt("Home/Home/Left/dailyGift"));
  Screen<UIDailyGift>(UIName::DAILY_GIFT)->ClaimGift(7);
  EXPECT_TRUE(ActiveAt(std::string(kDays) + "Day7/Done"));
  Screen<MainUI>(UIName::MAIN)->DailyGiftButtonCheck();
  EXPECT_FALSE(ActiveAt("Home/Home/Left/dailyGift"));
}

TEST_F(LoginGiftsTest, DaysMissedInTheMonthStayClaimableAndTheButtonTakesToday) {
  UseMonthByTime();
  Start();
  // Three days away: days 0 to 3 of the cycle wait, the claim button pays day 3 alone.
  clock->Set(clock->NowUtcMs() + 3 * kDay);
  OpenMonth();
  UIGiftMonth& month = Month();
  ASSERT_EQ(month.m_GiftMonthCops.size(), 28u);
  for (int i = 0; i < 5; ++i) {
    const GiftMonthComponent& cell = *month.m_GiftMonthCops[static_cast<size_t>(i)].Get();
    EXPECT_EQ(cell.canClaimGift.Get()->ActiveSelf(), i <= 3) << i;
  }
  const int gems = GameRes::getRes(mygame::sdk::RES_type::CRYSTAL, 0);
  month.OnClaimClick();
  EXPECT_FALSE(QuestManager::GetMonlyMilestoneClaimState(3));
  EXPECT_TRUE(QuestManager::GetMonlyMilestoneClaimState(2));
  EXPECT_EQ(GameRes::getRes(mygame::sdk::RES_type::CRYSTAL, 0), gems);  // day 4 of the table pays a ticket
  month.OnClickGift(4, nullptr);                                        // tomorrow's gift
  EXPECT_TRUE(QuestManager::GetMonlyMilestoneClaimState(4));
  month.OnClickGift(2, month.m_GiftMonthCops[2].Get());  // a missed day
  EXPECT_EQ(GameRes::getRes(mygame::sdk::RES_type::CRYSTAL, 0), gems + 10);
  EXPECT_TRUE(month.m_GiftMonthCops[2].Get()->doneGift.Get()->ActiveSelf());
  month.OnClickGift(2, nullptr);
  EXPECT_EQ(GameRes::getRes(mygame::sdk::RES_type::CRYSTAL, 0), gems + 10);
}

TEST_F(LoginGiftsTest, TheCountdownRunsToMidnightUtcAndTheDayStaysInTheList) {
  UseMonthByTime();
  Start();
  // Many days into a cycle started before the game was left open: the wait is still to 00:00 UTC.
  clock->Set(kMonday + 30 * kDay + 18 * kHour + 53 * kMinute);
  OpenMonth();
  EXPECT_EQ(TextAt(std::string(kMonth) + "Side/Time/Label"), "Next gift in 05h:07m UTC");
  // Past the cycle's last day (no roll-over yet) the last gift day stands and nothing breaks.
  EXPECT_EQ(Month().TodayIndex(), 27);
  Month().OnClaimClick();
  EXPECT_FALSE(QuestManager::GetMonlyMilestoneClaimState(27));
}

TEST_F(LoginGiftsTest, ByLoginDaysAnUnclaimedDayWaitsForTheNextLogin) {
  Start();
  EXPECT_FALSE(ConfigStats::cfResetMonthGiftByTime());
  EXPECT_EQ(DataManager::GetIndexDayInMonth(), 0);
  OpenMonth();
  EXPECT_FALSE(ActiveAt(std::string(kMonth) + "Side/Time"));
  // Not claimed: the next login day keeps gift day 0; claimed: the one after moves on.
  DataManager::SetNewDayInMonth();
  EXPECT_EQ(DataManager::GetIndexDayInMonth(), 0);
  Month().OnClaimClick();
  DataManager::SetNewDayInMonth();
  EXPECT_EQ(DataManager::GetIndexDayInMonth(), 1);
}

}  // namespace
