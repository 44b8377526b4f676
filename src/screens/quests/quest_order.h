#pragma once
// How the quests screen orders its lists and counts down to the next reset.
//
// A list shows the quests that can be claimed first, then the other unclaimed ones, then the
// claimed ones, each group in table order. An achievement group shows its claimed steps and the
// step the player is on (all of them once every step is claimed).
//
// The countdowns run on local wall time: the daily one to the next local midnight, the weekly one to
// the next Monday 00:00. The resets themselves follow the server's UTC day.

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "data/quests/quest_manager.h"

namespace quests {

/// Claimable first, then unclaimed, then claimed; equal entries keep their order.
template <class Quest>
std::vector<Quest> SortForDisplay(std::vector<Quest> list) {
  std::stable_sort(list.begin(), list.end(),
                   [](const Quest& a, const Quest& b) { return a.IsClaim() && !b.IsClaim(); });
  const auto claimable = [](const Quest& q) { return q.IsComplete() && q.IsClaim(); };
  std::stable_sort(list.begin(), list.end(),
                   [&](const Quest& a, const Quest& b) { return claimable(a) && !claimable(b); });
  return list;
}

/// Each group's claimed steps and its current one, then ordered like the quests.
std::vector<QuestManager::AchievementData> AchievementList(
    const std::vector<QuestManager::AchievementDataGroup>& groups);

/// The three numbers of a countdown, as "HH:MM:SS" or, a day or more ahead, "DD:HH:MM".
struct Countdown {
  int first = 0, second = 0, third = 0;
  std::string Text() const;
};

/// From `localMs` (local wall time in milliseconds) to the next local midnight.
Countdown DailyReset(int64_t localMs);
/// From `localMs` to the end of the coming Sunday (today, on a Sunday): the next Monday 00:00.
Countdown WeeklyReset(int64_t localMs);

}  // namespace quests
