#pragma once
// The boss-mode ranking as the boss-mode screen shows it: the board with the player's own row put
// in by its best damage, once, whatever rows of the player the server sent, and the place the
// player's own row reads.

#include "online/player_data_rank.h"

namespace boss_ranking {

/// The greatest place a row shows; a lower one reads as this.
inline constexpr int kMaxPlace = 1000;

/// The first row whose best is below `highscore`, or -1 when there is none.
int IndexByBossScore(const PlayerDataRank& rank, int highscore);

/// Removes every row of the player and puts `own` in its place by its best: before the first row
/// with a lower best, else last. Answers the row's index; -1 (and no row added) when the board holds
/// nobody else.
int PutOwnRow(PlayerDataRank& rank, const PlayerDataRank::Infor& own);

/// The place shown on the own row: index + 1 when the row is on the board, else the stored place,
/// within 1..kMaxPlace; 0 (no place) when neither is known, so an unknown place never reads as first.
int OwnPlace(int index, int storedPlace);

}  // namespace boss_ranking
