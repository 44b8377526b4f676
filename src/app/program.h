#pragma once
// The player's program: a window over a game session, with the window's input fed in, sound,
// and one picture per frame. The loop sleeps between ticks instead of spinning.

#include "app/game_session.h"
#include "app/options.h"

namespace app {

/// Runs the game in a window until the player quits; returns the process's exit code.
int RunProgram(const Options& options, const std::vector<std::filesystem::path>& assetRoots);

}  // namespace app
