#pragma once
// The screen ids. A screen's number is its place in this list; the names are written as they are in
// templates and in the driver's screen list, so ENDSURVIVAl keeps its lower-case l.

#include <cstdint>

#include "engine/core/fields.h"

ENGINE_ENUM(UIName, int32_t, MAIN = 0, GAMEPLAY = 1, WIN = 2, LOSE = 3, SECOND_CHANCE = 4, MODE_SLT = 5, UPGRADE = 6,
            PAUSE = 7, SETTING = 8, SHOP = 9, LUCKY_SPIN = 10, DAILY_GIFT = 11, DAILY_QUEST = 12, LEADERBOARD = 13,
            BOSSMODE = 14, GIFTPOPUP = 15, ENDSURVIVAl = 16, NOTIFICATION = 17, FEATUREUNLOCK = 18, REMOVEADS = 19,
            GIFTSUBPOPUP = 20, EVENT = 21, SLOTMACHINE = 22, PROFILE = 23, CHEST_OPEN_UI = 24, INPUT_NAME = 25,
            BUY_BOOSTER_POPUP = 26, ADVENTURE_MAP_UI = 27, LOADING = 28, MAIL = 29, MILITARYRANK = 30, TRADEITEM = 31,
            INGAME_GIFT = 32, GAMEPLAY_COMMANDER = 33, MODE_COMMANDER = 34, END_COMMANDER = 35, LOGIN = 36, VIP = 37,
            TECH = 38, NOTISYNDATA = 39, NOTILOGINFALSE = 40)

/// Number of screen ids.
inline constexpr int kUINameCount = 41;
