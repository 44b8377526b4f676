#pragma once
// The input of the present frame, as game code reads it (keys held, fingers). The program feeds
// it from the window's events; the driver feeds it from its script. Until one is installed the
// current scene keeps an empty state of its own.

#include "engine/platform/input_state.h"

namespace engine {

InputState& Input();
/// Installs `state` (not owned); nullptr goes back to the scenes' own ones.
void InstallInput(InputState* state);

}  // namespace engine
