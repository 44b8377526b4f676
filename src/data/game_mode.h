#pragma once
// The game's mode, state and sub-state. The numbers are stored and compared as integers; the
// names go into analytics events and settings keys.

#include <cstdint>

#include "engine/core/fields.h"

ENGINE_ENUM(GameMode, int32_t, ADVENTURE = 0, SURVIVAL = 1, BOSSFIGHT = 2, COMMANDER = 3)
ENGINE_ENUM(GameState, int32_t, MENU = 0, PLAYING = 1, PAUSE = 2, GAMEOVER = 3)
ENGINE_ENUM(SubState, int32_t, NONE = 0, INTROBOSS = 1)
