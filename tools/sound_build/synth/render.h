#pragma once
// From a checked recipe to the finished sound: voices or song, the master effects, then the finishing
// that every game sound gets (no DC offset, a clean end or a seamless loop, one peak level).

#include <optional>

#include "synth/buffer.h"
#include "synth/recipe.h"

namespace soundbuild {

struct Sound {
  Buffer buffer;
  bool looped = false;
  int loopStart = 0;  // frames; the loop runs to the end of the buffer
};

Sound Render(const Recipe& recipe);

}  // namespace soundbuild
