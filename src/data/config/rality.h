#pragma once
// Rarity of a tank or drone model. It sets the level caps, the stat bands and the prices; the
// member names are part of the settings keys ("tank_SSS_default_gold_upgrade").

#include <cstdint>

#include "engine/core/fields.h"

ENGINE_ENUM(Rality, int32_t, D = 0, C = 1, B = 2, A = 3, S = 4, SSS = 5)

/// The member name of a rarity, or nullptr for a number outside D..SSS (a value from a server).
const char* RalityName(Rality rality);
/// Whether the number is one of the six rarities.
bool IsRality(int value);
