#pragma once
// Resonant filters. A state-variable filter keeps its sound while the cutoff moves every sample,
// which sweeps and envelopes rely on.

namespace soundbuild {

enum class FilterType { LowPass, HighPass, BandPass, Notch };

/// A 12 dB an octave state-variable filter (trapezoidal form: stable under fast modulation).
class StateVariableFilter {
 public:
  explicit StateVariableFilter(FilterType type) : type(type) {}

  /// `cutoff` in Hz; `resonance` 0..1, where 1 rings strongly without running away.
  float Process(float input, float cutoff, float resonance);

 private:
  FilterType type;
  float state1 = 0.0f;
  float state2 = 0.0f;
};

/// Removes the constant part of a signal (a 10 Hz high-pass), so that no sound leaves an offset.
class DcBlocker {
 public:
  float Process(float input);

 private:
  float lastInput = 0.0f;
  float lastOutput = 0.0f;
};

/// A one-pole low-pass for damping inside feedback loops.
class OnePole {
 public:
  void SetCutoff(float hertz);
  float Process(float input) { return state += coefficient * (input - state); }

 private:
  float coefficient = 1.0f;
  float state = 0.0f;
};

}  // namespace soundbuild
