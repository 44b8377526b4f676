#pragma once
// Values that change over a voice's life: breakpoint curves (pitch, cutoff, pulse width, FM depth),
// the ADSR amplitude envelope and low-frequency oscillators. Times are seconds from the voice's start.

#include <utility>
#include <vector>

namespace soundbuild {

/// How a curve moves between two points.
enum class CurveShape {
  Linear,  // straight line in the value
  Exp,     // straight line in the logarithm: even steps in pitch for frequencies
  Decay,   // fast at first, then settling on the target: drum pitch drops, plucks
};

/// A breakpoint curve: holds the first value before the first point and the last value after the last one.
struct Curve {
  std::vector<std::pair<float, float>> points;  // (seconds, value), times ascending
  CurveShape shape = CurveShape::Linear;

  static Curve Constant(float value) { return Curve{{{0.0f, value}}, CurveShape::Linear}; }
  float At(float seconds) const;
  bool IsConstant() const { return points.size() <= 1; }
};

/// Eases 0..1 to 0..1 fast-then-slow, reaching exactly 1 so that envelopes end without a step.
float DecayEase(float x);

/// Attack, hold, decay to the sustain level, and release once the gate closes.
struct Adsr {
  float attack = 0.002f;  // seconds
  float hold = 0.0f;      // seconds at full level after the attack
  float decay = 0.0f;     // seconds
  float sustain = 1.0f;   // level 0..1
  float release = 0.01f;  // seconds

  /// Level at a time for a gate that closes at `gate` seconds.
  float Level(float seconds, float gate) const;
  /// When the envelope has fallen silent for that gate.
  float End(float gate) const { return gate + release; }

 private:
  float Held(float seconds) const;
};

/// A sine low-frequency oscillator that fades in after a delay; depth is in the unit of what it moves.
struct Lfo {
  float rate = 0.0f;   // Hz
  float depth = 0.0f;  // semitones for vibrato, 0..1 for tremolo, octaves for a filter
  float delay = 0.0f;  // seconds before it starts fading in
  float fade = 0.0f;   // seconds of fade-in

  bool Active() const { return rate > 0.0f && depth != 0.0f; }
  /// -depth..depth at a time.
  float At(float seconds) const;
};

}  // namespace soundbuild
