/*
 * Builds the achievement list and the reset countdowns purely from their arguments, keeping no
 * state and reading no clock. Local milliseconds become a day number by floor division, and the
 * time left to the target day's end is split into three numbers.
 */
#include "screens/quests/quest_order.h"

#include <fmt/format.h>

namespace quests {

namespace {

constexpr int64_t kSecond = 1000;
constexpr int64_t kMinute = 60 * kSecond;
constexpr int64_t kHour = 60 * kMinute;
constexpr int64_t kDay = 24 * kHour;

int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0); }

/// The last millisecond of day `day` (days since 1970-01-01) plus one second, as the timers aim.
int64_t EndOfDay(int64_t day) { return day * kDay + kDay - 1 + kSecond; }

Countdown HoursMinutesSeconds(int64_t ms) {
  ms = std::max<int64_t>(ms, 0);
  return {static_cast<int>(ms / kHour), static_cast<int>(ms % kHour / kMinute),
          static_cast<int>(ms % kMinute / kSecond)};
}

}  // namespace

std::vector<QuestManager::AchievementData> AchievementList(
    const std::vector<QuestManager::AchievementDataGroup>& groups) {
  std::vector<QuestManager::AchievementData> list;
  for (const QuestManager::AchievementDataGroup& group : groups) {
    for (const QuestManager::AchievementData& step : group.achievementData) {
      list.push_back(step);
      // The step is added before the test, so the current one is included. IsClaim() is true while
      // a reward still waits: a claimed, a waiting and an unfinished step yield the first two.
      if (!step.IsComplete() || step.IsClaim()) break;
    }
  }
  return SortForDisplay(std::move(list));
}

std::string Countdown::Text() const { return fmt::format("{:02}:{:02}:{:02}", first, second, third); }

// EndOfDay lies 999 ms past midnight, which rounds the seconds up: 500 ms before midnight reads
// 00:00:01, and midnight itself 24:00:00.
Countdown DailyReset(int64_t localMs) { return HoursMinutesSeconds(EndOfDay(FloorDiv(localMs, kDay)) - localMs); }

Countdown WeeklyReset(int64_t localMs) {
  const int64_t today = FloorDiv(localMs, kDay);
  const int64_t weekday = ((today + 4) % 7 + 7) % 7;  // 1970-01-01 was a Thursday; Sunday is 0
  // On a Wednesday (3) this is today + 4; a Sunday is its own target.
  const int64_t sunday = weekday == 0 ? today : today + 7 - weekday;
  const int64_t left = std::max<int64_t>(EndOfDay(sunday) - localMs, 0);
  if (left < kDay) return HoursMinutesSeconds(left);
  return {static_cast<int>(left / kDay), static_cast<int>(left % kDay / kHour),
          static_cast<int>(left % kHour / kMinute)};
}

}  // namespace quests
