#include "synth/oscillator.h"

#include <array>
#include <cmath>
#include <numbers>

#include "synth/buffer.h"

namespace soundbuild {
namespace {

constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;

// Pink noise from white: one-pole low-passes two octaves apart, each weighted by 1/sqrt(cutoff), sum to
// about -3 dB an octave between 40 Hz and 10 kHz.
constexpr int kPinkStages = 5;
constexpr float kPinkCutoffs[kPinkStages] = {40.0f, 160.0f, 640.0f, 2560.0f, 10240.0f};  // Hz
constexpr float kPinkWeights[kPinkStages] = {16.0f, 8.0f, 4.0f, 2.0f, 1.0f};             // sqrt(10240 / cutoff)
constexpr float kPinkLevel = 0.25f;  // brings the sum near the loudness of white noise
constexpr float kNarrowestPulse = 0.02f;
constexpr float kBrownLeak = 0.997f;  // a leaky integrator: about 21 Hz corner, no drift
constexpr float kBrownStep = 0.045f;
constexpr float kBrownLevel = 2.0f;  // brings it near the loudness of white noise

// Corrects a unit step at phase 0 for the fraction of it that lies inside this sample.
float Blep(float phase, float increment) {
  if (phase < increment) {
    float x = phase / increment;
    return x + x - x * x - 1.0f;
  }
  if (phase > 1.0f - increment) {
    float x = (phase - 1.0f) / increment;
    return x * x + x + x + 1.0f;
  }
  return 0.0f;
}

float Wrap(float phase) { return phase - std::floor(phase); }

const float* PinkCoefficients() {
  static const auto coefficients = [] {
    std::array<float, kPinkStages> result{};
    for (int i = 0; i < kPinkStages; ++i) result[i] = 1.0f - std::exp(-kTwoPi * kPinkCutoffs[i] / kSampleRateF);
    return result;
  }();
  return coefficients.data();
}

}  // namespace

Oscillator::Oscillator(Wave wave_, std::uint64_t seed, float startPhase)
    : wave(wave_), random(seed), phase(Wrap(startPhase)) {}

float Oscillator::Noise() {
  float white = random.Bipolar();
  switch (wave) {
    case Wave::PinkNoise: {
      float sum = 0.0f;
      for (int i = 0; i < kPinkStages; ++i) {
        pink[i] += PinkCoefficients()[i] * (white - pink[i]);
        sum += pink[i] * kPinkWeights[i];
      }
      return sum * kPinkLevel;
    }
    case Wave::BrownNoise: brown = brown * kBrownLeak + white * kBrownStep; return brown * kBrownLevel;
    default: return white;
  }
}

float Oscillator::Next(float frequency, float pulse, float phaseOffset) {
  if (IsNoise(wave)) return Noise();
  float increment = std::fmin(frequency / kSampleRateF, 0.5f);
  if (increment < 0.0f) increment = 0.0f;
  float p = Wrap(phase + phaseOffset);
  float value = 0.0f;
  switch (wave) {
    case Wave::Sine: value = std::sin(kTwoPi * p); break;
    case Wave::Saw: value = 2.0f * p - 1.0f - Blep(p, increment); break;
    case Wave::Square: {
      float width = std::fmin(std::fmax(pulse, kNarrowestPulse), 1.0f - kNarrowestPulse);
      value = (p < width ? 1.0f : -1.0f) + Blep(p, increment) - Blep(Wrap(p - width + 1.0f), increment);
      value -= 2.0f * width - 1.0f;  // a narrow pulse carries a DC share; every width stays centred
      break;
    }
    case Wave::Triangle: value = 1.0f - 4.0f * std::fabs(Wrap(p + 0.25f) - 0.5f); break;  // rises from 0
    default: break;
  }
  phase = Wrap(phase + increment);
  return value;
}

float SampleHold::Next(float input) {
  position += step;
  if (position >= 1.0f) {
    position -= std::floor(position);
    held = input;
  }
  return held;
}

}  // namespace soundbuild
