#pragma once
// How a tank or drone model is obtained.

#include <cstdint>

#include "engine/core/fields.h"

ENGINE_ENUM(UnlockType, int32_t, NONE = 0, COIN = 1, GEM = 2, DAILYLOGIN = 3, SPIN = 4, IN_APP = 5, WATCH_ADS = 6,
            EVENT_PVP = 7)
