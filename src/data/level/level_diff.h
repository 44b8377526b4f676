#pragma once
// The difficulty of a battle. The number is also the stars of a level passed at it.

#include <cstdint>

#include "engine/core/fields.h"

ENGINE_ENUM(ELevelDiff, int32_t, NONE = 0, EASY = 1, NORMAL = 2, HARD = 3)
