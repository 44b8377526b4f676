/*
 * Checks the hub's calendar: new days, weeks and 28-day gift cycles, the waits for the monthly
 * gift and the free spin, and the bosses of the day. State lives in stored stamps and counters,
 * and time comes from a manual clock that the tests set forwards and back. Days turn at 00:00 UTC,
 * so the tests place the clock just before, at and after midnight. The Set functions record a
 * moment and the Is functions compare the clock with it.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "data/player/sdk_util.h"
#include "data/store/player_prefs_base.h"
#include "engine/storage/prefs.h"
#include "hub_fixture.h"

namespace {

using mygame::sdk::PlayerPrefsBase;

TEST_F(HubTest, NewDayIsTheUtcDateWhateverTheTimeZone) {
  // The zone is seven hours ahead, so the clock goes from 06:59 to 07:01 on the same local Monday
  // while the UTC date changes between. A check by local date would miss the new day. The scene
  // must be given the new clock, since its old one would no longer be moved.
  clock = std::make_shared<engine::ManualClock>(kMonday - 60'000, 7 * 60);
  scene.SetClock(clock);
  DataManager::SetNewDay();
  EXPECT_FALSE(DataManager::IsNewDay());
  clock->Set(kMonday + 60'000);  // two minutes later, past 00:00 UTC
  EXPECT_TRUE(DataManager::IsNewDay());
  EXPECT_EQ(DataManager::totalDayLogin(), 1);
}

TEST_F(HubTest, WeeksStartOnMonday) {
  EXPECT_TRUE(DataManager::IsNewWeek());  // fresh install: 1970's week
  // The epoch was a Thursday, so the Monday that starts its week lies three days earlier, at a
  // negative time.
  EXPECT_EQ(DataManager::StartOfWeek(0, 1), -3 * kDay);
  DataManager::SetNewWeek();
  EXPECT_EQ(DataManager::lastWeekLogin(), kMonday);
  clock->Set(kMonday + 7 * kDay - 60'000);  // Sunday 23:59
  EXPECT_FALSE(DataManager::IsNewWeek());
  clock->Set(kMonday + 7 * kDay);
  EXPECT_TRUE(DataManager::IsNewWeek());
  EXPECT_EQ(DataManager::GetWeekDays(kMonday), 1);
}

TEST_F(HubTest, CountModeKeepsTheGiftDayUntilItIsClaimed) {
  DataManager::SetLastMonthLoginCount(5);
  // Day 5 has not been claimed, so another login does not move past it and its gift is not lost.
  DataManager::SetNewDayInMonth();
  EXPECT_EQ(DataManager::GetIndexDayInMonth(), 5);
  tables.claimedMonthly.insert(5);
  DataManager::SetNewDayInMonth();
  EXPECT_EQ(DataManager::GetIndexDayInMonth(), 6);

  // Gift days run from 0 to 27. Claiming the last one and logging in again ends the cycle, and the
  // new month starts at day 0.
  DataManager::SetLastMonthLoginCount(27);
  tables.claimedMonthly.insert(27);
  DataManager::SetNewDayInMonth();
  ASSERT_TRUE(DataManager::IsNewMonth());
  DataManager::SetNewMonth();
  EXPECT_EQ(DataManager::GetIndexDayInMonth(), 0);
}

TEST_F(HubTest, TimeModeRollsAfterTwentyEightCalendarDays) {
  tables.monthByTime = true;
  DataManager::SetNewMonth();
  EXPECT_EQ(DataManager::lastMonthLogin(), kMonday);
  clock->Set(kMonday + 27 * kDay + 5 * kHour);
  EXPECT_FALSE(DataManager::IsNewMonth());
  // The cycle is counted from the midnight of its first day, not from the login at 08:00, so it
  // ends eight hours short of 28 full days after that login.
  clock->Set(kMonday + 28 * kDay);
  EXPECT_TRUE(DataManager::IsNewMonth());
  // A clock set back before the cycle's start gives gift day 0, never a negative one.
  clock->Set(kMonday - 3 * kDay);
  EXPECT_EQ(DataManager::GetIndexDayInMonth(), 0);
}

TEST_F(HubTest, MonthlyGiftWaitStaysWithinOneDay) {
  tables.monthByTime = true;
  DataManager::SetNewMonth();
  clock->Set(kMonday + 2 * kDay + 20 * kHour);  // third day of the cycle
  EXPECT_EQ(DataManager::GetWaitTimeReceiveGiftMonth(), 4 * kHour);
  clock->Set(kMonday - 2 * kHour);  // set back
  EXPECT_EQ(DataManager::GetWaitTimeReceiveGiftMonth(), 2 * kHour);
  clock->Set(kMonday + 5 * kDay);
  // Exactly at midnight the wait is a whole day, not 0.
  EXPECT_EQ(DataManager::GetWaitTimeReceiveGiftMonth(), kDay);
  // A cycle start away from midnight (an older save) still waits for 00:00 UTC.
  DataManager::SetLastMonthLogin(kMonday + 13 * kHour);
  // The time is 18:53, so midnight is 5 h 7 min away. Counting whole days from the 13:00 start
  // would give a different wait.
  clock->Set(kMonday + 2 * kDay + 18 * kHour + 53 * 60'000);
  EXPECT_EQ(DataManager::GetWaitTimeReceiveGiftMonth(), 5 * kHour + 7 * 60'000);
}

TEST_F(HubTest, FreeSpinComesBackAfterTwentyHours) {
  EXPECT_TRUE(DataManager::IsFreeSpin());  // fresh install
  DataManager::SetLastSpin();              // 08:00
  // Twenty hours after 08:00 is 04:00 on the next day, so at 03:00 one hour is left.
  clock->Set(kMonday + kDay + 3 * kHour);
  EXPECT_FALSE(DataManager::IsFreeSpin());
  EXPECT_EQ(DataManager::GetWaitTimeSpin(), kHour);
  clock->Set(kMonday + kDay + 4 * kHour);
  EXPECT_TRUE(DataManager::IsFreeSpin());
  clock->Set(kMonday + kDay + 5 * kHour);
  // The wait is not held at 0 once the spin is ready, so code that displays it has to expect
  // negative values.
  EXPECT_EQ(DataManager::GetWaitTimeSpin(), -kHour);
}

TEST_F(HubTest, BossesOfTheDayGrowWithLoginDays) {
  DataManager::SetTotalDayLogin(1);
  DataManager::GenBossData();
  EXPECT_EQ(DataManager::listBossActive(), (std::vector<int32_t>{1, 2}));
  for (int32_t days : {2, 30}) {
    DataManager::SetTotalDayLogin(days);
    // The draw is random, hence the repeats. Two different ids come back in rising order, up to 3
    // on the second login day and up to 16 on the thirtieth.
    for (int i = 0; i < 50; ++i) {
      DataManager::GenBossData();
      std::vector<int32_t> ids = DataManager::listBossActive();
      ASSERT_EQ(ids.size(), 2u);
      EXPECT_LT(ids[0], ids[1]);
      EXPECT_GE(ids[0], 1);
      EXPECT_LE(ids[1], days == 2 ? 3 : 16);
    }
  }
}

TEST_F(HubTest, BossListIsDrawnWhenEmptyOrUnreadable) {
  // Merely reading the empty list draws one and stores it, as the next line shows. On a fresh
  // install the draw can only give 1 and 2, which keeps the test exact.
  EXPECT_EQ(DataManager::listBossActive(), (std::vector<int32_t>{1, 2}));
  EXPECT_EQ(engine::Prefs().GetString("boss_active"), "1,2");
  // One bad entry spoils the whole list: the readable 4 is not kept and a new pair is drawn.
  engine::Prefs().SetString("boss_active", "4,x");
  EXPECT_EQ(DataManager::listBossActive(), (std::vector<int32_t>{1, 2}));
}

TEST_F(HubTest, BossKillsCountPerDay) {
  DataManager::AddCountKillBossInDay(3);
  DataManager::AddCountKillBossInDay(3);
  EXPECT_EQ(DataManager::GetCountKillBossInDay(3), 2);
  engine::Prefs().SetInt("boss_4_kill_in_day", 9);  // left in the clear by an older build
  DataManager::ResetCountKillBossInDay();
  EXPECT_EQ(DataManager::GetCountKillBossInDay(3), 0);
  EXPECT_FALSE(engine::Prefs().HasKey("boss_4_kill_in_day"));
  // Resetting removes or zeroes what was counted but does not create an entry for a boss that was
  // never fought.
  EXPECT_FALSE(PlayerPrefsBase::Instance().HasKey("boss_5_kill_in_day"));
}

}  // namespace

// A clock at either end of 64 bits (the driver's --clock, a broken device) and stamps edited to those
// ends stay within the calendar's range: no sum or difference overflows, and the waits stay sane.
TEST_F(HubTest, ClocksAndStampsAtTheEndsOfSixtyFourBitsStayInTheCalendar) {
  using mygame::sdk::SdkUtil;
  tables.monthByTime = true;
  constexpr int64_t kEnds[] = {INT64_MIN, INT64_MAX};
  // Both loops together cover the four pairs of clock and stamp. Opposite ends are the hardest,
  // because their plain difference does not fit 64 bits.
  for (const int64_t now : kEnds) {
    clock->Set(now);
    EXPECT_EQ(SdkUtil::systemCurrentMiliseconds(), SdkUtil::ClampClockMs(now));
    for (const int64_t stamp : kEnds) {
      SCOPED_TRACE(testing::Message() << "clock " << now << ", stamps " << stamp);
      for (const char* key : {"last_day_login", "last_week_login", "last_month_login", "last_spin_time"})
        engine::Prefs().SetString(key, std::to_string(stamp));
      // Either answer is acceptable for stamps like these, so the result is dropped; the call is
      // made to run the arithmetic. The same goes for IsNewWeek and IsFreeSpin.
      DataManager::IsNewDay();
      DataManager::IsNewWeek();
      EXPECT_GE(DataManager::GetIndexDayInMonth(), 0);
      const int64_t giftWait = DataManager::GetWaitTimeReceiveGiftMonth();
      EXPECT_GT(giftWait, 0);
      EXPECT_LE(giftWait, kDay);
      DataManager::IsFreeSpin();
      // The spin wait has no one-day limit when a stamp lies far in the future, so it is only held
      // to the calendar's own range plus a day.
      EXPECT_LE(DataManager::GetWaitTimeSpin(), SdkUtil::kLatestClockMs + kDay);
      EXPECT_GE(DataManager::GetWaitTimeSpin(), -SdkUtil::kLatestClockMs);
    }
  }
}
