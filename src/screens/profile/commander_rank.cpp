/*
 * Ranks the player on a temporary list: the board's other rows, then their own record, sorted by
 * rating and cut back to the board's length.
 */
#include "screens/profile/commander_rank.h"

#include <algorithm>
#include <vector>

#include "commander/data_user_mode_commander.h"

namespace commander_rank {

std::string RankText(bool hasEvent, const DataUserModeCommander* board, const DataUserInfor& own,
                     std::string_view playerId) {
  if (!hasEvent) return "--";
  if (!board || board->data.empty()) return "100+";
  std::vector<DataUserInfor> ranked;
  ranked.reserve(board->data.size() + 1);
  for (const DataUserInfor& row : board->data)
    if (row.userId.value_or("") != playerId) ranked.push_back(row);
  DataUserInfor self = own;
  self.userId = std::string(playerId);
  ranked.push_back(self);
  std::stable_sort(ranked.begin(), ranked.end(),
                   [](const DataUserInfor& a, const DataUserInfor& b) { return a.eloCommander > b.eloCommander; });
  // A board of 100 rows without the player grows to 101 and loses its last; with the player
  // already on it, the length is unchanged.
  ranked.resize(board->data.size());
  for (size_t i = 0; i < ranked.size(); ++i)
    if (ranked[i].userId.value_or("") == playerId) return std::to_string(i + 1);
  return "100+";
}

}  // namespace commander_rank
