#pragma once
// Plays a song: every pattern in the song's order, every note through its instrument, each instrument
// on its own bus with its effects, then the shared send effects and the mix.

#include "synth/buffer.h"
#include "synth/recipe.h"

namespace soundbuild {

struct SongMix {
  Buffer buffer;       // the song and the tails that ring past its end
  int songFrames = 0;  // where the last pattern ends
  int loopStart = 0;   // frame where the loop begins, if the song loops
};

/// Frame at which a beat falls, rounded to the nearest frame.
int BeatToFrame(double beat, float tempo);

SongMix RenderSong(const Recipe& recipe);

}  // namespace soundbuild
