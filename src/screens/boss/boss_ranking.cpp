/*
 * Slots the player's row into a board read as sorted by falling highscore_boss, and turns an index
 * into a capped place.
 */
#include "screens/boss/boss_ranking.h"

#include <algorithm>

namespace boss_ranking {

int IndexByBossScore(const PlayerDataRank& rank, int highscore) {
  // The comparison is strict, so ties rank below: among 90, 70 and 50, a score of 70 gets index 2,
  // place 3.
  for (size_t i = 0; i < rank.data.size(); ++i)
    if (rank.data[i].highscore_boss < highscore) return static_cast<int>(i);
  return -1;
}

int PutOwnRow(PlayerDataRank& rank, const PlayerDataRank::Infor& own) {
  std::erase_if(rank.data, [&](const PlayerDataRank::Infor& row) { return row.userId == own.userId; });
  if (rank.data.empty()) return -1;
  int index = IndexByBossScore(rank, own.highscore_boss);
  // Below every row the player is last, not first.
  if (index < 0) index = static_cast<int>(rank.data.size());
  rank.data.insert(rank.data.begin() + index, own);
  return index;
}

int OwnPlace(int index, int storedPlace) {
  if (index >= 0) return std::min(index + 1, kMaxPlace);
  return storedPlace >= 1 ? std::min(storedPlace, kMaxPlace) : 0;
}

}  // namespace boss_ranking
