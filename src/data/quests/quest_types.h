#pragma once
// The quest kinds. Their names are part of the saved keys ("daily_quest_KILLENEMY"), misspellings
// included, and the daily and weekly resets walk them by number.

#include <cstdint>

#include "engine/core/fields.h"

ENGINE_ENUM(DailyQuestType, int32_t, LOGIN = 0, KILLENEMY = 1, KILLBOSS = 2, COMPLETE75HP = 3, UPGRADE = 4,
            WATCH3ADS = 5)
ENGINE_ENUM(WeeklyQuestType, int32_t, PASSCAMPAIN = 0, KILLBOSS = 1, PLAYBOSSMODE = 2, SPIN = 3, PLAYSURVIVAL = 4,
            KILLENEMY = 5)
ENGINE_ENUM(AchievementType, int32_t, PASSADVENTURE = 0, PASSBOSSMODE = 1, UPGRADETANKLV10 = 2, UNLOCKTANK = 3,
            SPIN = 4, KILLENEMY = 5, DAILIQUEST = 6, LOGIN = 7, UPGRADETANKLV20 = 8, UPGRADETANKLV30 = 9,
            UPGRADETANKLV40 = 10, UPGRADETANKLV50 = 11, UPGRADE1TANK = 12, SPENDGOLD = 13, BUYTANK_9 = 14,
            FOLLOWFANPAGE = 15)

inline constexpr int kDailyQuestTypeCount = 6;
inline constexpr int kWeeklyQuestTypeCount = 6;
