#pragma once
// What the player tank's skeleton is doing, as the tank tells its animation-state keeper.

#include <cstdint>

#include "engine/core/fields.h"

ENGINE_ENUM(AnimState, int32_t, IDLE = 0, MOVE = 1, SHOOT = 2, CHEER = 3, DEAD = 4, CELEBRATE = 5)
