#pragma once
// The player's place in the commander event's ranking, as the profile shows it. The board is the
// downloaded one; the player is ranked on a copy of it with their own record once, so the board
// itself keeps every other player.

#include <string>
#include <string_view>

#include "data/sync/data_user_infor.h"

class DataUserModeCommander;

namespace commander_rank {

/// "--" without a commander event; "100+" when the board is missing or empty, or when the player
/// falls off it; else the player's place from 1. The board keeps its length: the player comes in
/// by rating, highest first, after the rows of an equal rating, and the last row goes.
std::string RankText(bool hasEvent, const DataUserModeCommander* board, const DataUserInfor& own,
                     std::string_view playerId);

}  // namespace commander_rank
