#pragma once
// Sound sources: band-limited classic waves and three colours of seeded noise.

#include <cstdint>

#include "synth/buffer.h"
#include "synth/random.h"

namespace soundbuild {

enum class Wave { Sine, Square, Saw, Triangle, WhiteNoise, PinkNoise, BrownNoise };

inline bool IsNoise(Wave wave) {
  return wave == Wave::WhiteNoise || wave == Wave::PinkNoise || wave == Wave::BrownNoise;
}

/// One running oscillator. Square and saw are smoothed at their steps so that high notes do not fold
/// back into harsh inharmonic tones; noise ignores the frequency.
class Oscillator {
 public:
  Oscillator(Wave wave, std::uint64_t seed, float startPhase = 0.0f);

  /// The next sample, -1..1. `pulse` is the square's high fraction (0.5 is a plain square);
  /// `phaseOffset` (cycles) is where frequency modulation pushes the phase.
  float Next(float frequency, float pulse = 0.5f, float phaseOffset = 0.0f);

 private:
  float Noise();

  Wave wave;
  Random random;
  float phase;
  float pink[5] = {};  // one state per pink stage
  float brown = 0.0f;
};

/// Holds each noise value for a while: a crunchy, pitched-down noise for retro effects.
class SampleHold {
 public:
  /// `rate` new values a second; 0 passes every sample.
  explicit SampleHold(float rate) : step(rate > 0.0f ? rate / kSampleRateF : 1.0f) {}
  float Next(float input);

 private:
  float step;
  float position = 1.0f;
  float held = 0.0f;
};

}  // namespace soundbuild
