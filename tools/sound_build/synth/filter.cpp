/*
 * Sample-by-sample filters that carry state from call to call, so each signal needs its own
 * instance and its samples in order. The state-variable filter derives its coefficients anew on
 * every call, which lets the cutoff move freely.
 */
#include "synth/filter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "synth/buffer.h"

namespace soundbuild {
namespace {

constexpr float kLowestCutoff = 10.0f;                  // Hz
constexpr float kHighestCutoff = 0.45f * kSampleRateF;  // below Nyquist, where the filter's tuning holds
constexpr float kMaxResonance = 0.96f;                  // damping never reaches zero: no self-oscillation
constexpr float kDcPole = 0.9986f;                      // about 10 Hz at 44.1 kHz

}  // namespace

float StateVariableFilter::Process(float input, float cutoff, float resonance) {
  float frequency = std::clamp(cutoff, kLowestCutoff, kHighestCutoff);
  float g = std::tan(std::numbers::pi_v<float> * frequency / kSampleRateF);
  // Damping runs from 2 at resonance 0 down to 0.08 at resonance 1.
  float k = 2.0f * (1.0f - kMaxResonance * std::clamp(resonance, 0.0f, 1.0f));
  float a1 = 1.0f / (1.0f + g * (g + k));
  float a2 = g * a1;
  float a3 = g * a2;
  float v3 = input - state2;
  float v1 = a1 * state1 + a2 * v3;
  float v2 = state2 + a2 * state1 + a3 * v3;
  // Both states advance only after v1 and v2 have been worked out from the old ones.
  state1 = 2.0f * v1 - state1;
  state2 = 2.0f * v2 - state2;
  switch (type) {
    case FilterType::LowPass: return v2;
    case FilterType::HighPass: return input - k * v1 - v2;
    case FilterType::BandPass: return k * v1;  // unity gain at the centre whatever the resonance
    case FilterType::Notch: return input - k * v1;
  }
  return v2;
}

float DcBlocker::Process(float input) {
  // A constant input adds nothing after its first sample, so the output decays by kDcPole each
  // step.
  lastOutput = input - lastInput + kDcPole * lastOutput;
  lastInput = input;
  return lastOutput;
}

void OnePole::SetCutoff(float hertz) {
  // The 1 Hz minimum keeps the coefficient above zero, so the output still follows its input.
  coefficient = 1.0f - std::exp(-2.0f * std::numbers::pi_v<float> * std::max(hertz, 1.0f) / kSampleRateF);
}

}  // namespace soundbuild
