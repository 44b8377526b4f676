/*
 * Turns a linear progress into a curved one by plain arithmetic, with no state kept between calls.
 * Ease clamps its input and picks a formula by kind; the power and bounce families go through
 * small helpers, while the other curves are written out in the switch. The in-out curves are two
 * formulas, one for each side of t = 0.5, and both give 0.5 there so the motion has no jump. A
 * name table indexed by the enum's value serves the lookups in both directions.
 */
#include "engine/anim/ease.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {
namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kHalfPi = kPi / 2.0f;

// Back: how far the curve pulls back before it goes (about 10% of the range).
constexpr float kBackPull = 1.70158f;
constexpr float kBackPullCubed = kBackPull + 1.0f;
// The in-out variant pulls back as far in each half as the plain one does over the whole.
constexpr float kBackPullInOut = kBackPull * 1.525f;

// Elastic: three oscillations over the range; the in-out variant keeps the same wave length per half.
constexpr float kElasticWave = 2.0f * kPi / 3.0f;
constexpr float kElasticWaveInOut = 2.0f * kPi / 4.5f;
// Exponential decay: the curve is 2^-10 = 0.1% from its end at the far side.
constexpr float kExpoSteepness = 10.0f;

// Bounce: four arcs of a ball that loses three quarters of its height at each bounce.
constexpr float kBounceGravity = 7.5625f;
constexpr float kBounceSpan = 2.75f;

float Power(float t, int n) {
  float result = 1.0f;
  for (int i = 0; i < n; ++i) result *= t;
  return result;
}

float InPower(float t, int n) { return Power(t, n); }
float OutPower(float t, int n) { return 1.0f - Power(1.0f - t, n); }
float InOutPower(float t, int n) {
  if (t < 0.5f) return Power(2.0f, n - 1) * Power(t, n);
  return 1.0f - Power(-2.0f * t + 2.0f, n) / 2.0f;
}

float OutBounce(float t) {
  if (t < 1.0f / kBounceSpan) return kBounceGravity * t * t;
  if (t < 2.0f / kBounceSpan) {
    t -= 1.5f / kBounceSpan;
    return kBounceGravity * t * t + 0.75f;
  }
  if (t < 2.5f / kBounceSpan) {
    t -= 2.25f / kBounceSpan;
    return kBounceGravity * t * t + 0.9375f;
  }
  t -= 2.625f / kBounceSpan;
  return kBounceGravity * t * t + 0.984375f;
}

// The order must match EaseKind, since a kind's value is its index here. An enumerator added
// without a name still compiles and leaves an empty string at the end of the array.
constexpr std::array<std::string_view, kEaseKindCount> kNames = {
    "Linear",    "InSine",     "OutSine",    "InOutSine",    "InQuad",     "OutQuad",   "InOutQuad",   "InCubic",
    "OutCubic",  "InOutCubic", "InQuart",    "OutQuart",     "InOutQuart", "InQuint",   "OutQuint",    "InOutQuint",
    "InExpo",    "OutExpo",    "InOutExpo",  "InCirc",       "OutCirc",    "InOutCirc", "InBack",      "OutBack",
    "InOutBack", "InElastic",  "OutElastic", "InOutElastic", "InBounce",   "OutBounce", "InOutBounce",
};

}  // namespace

float Ease(EaseKind kind, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  switch (kind) {
    case EaseKind::Linear: return t;
    case EaseKind::InSine: return 1.0f - std::cos(t * kHalfPi);
    case EaseKind::OutSine: return std::sin(t * kHalfPi);
    case EaseKind::InOutSine: return -(std::cos(kPi * t) - 1.0f) / 2.0f;
    case EaseKind::InQuad: return InPower(t, 2);
    case EaseKind::OutQuad: return OutPower(t, 2);
    case EaseKind::InOutQuad: return InOutPower(t, 2);
    case EaseKind::InCubic: return InPower(t, 3);
    case EaseKind::OutCubic: return OutPower(t, 3);
    case EaseKind::InOutCubic: return InOutPower(t, 3);
    case EaseKind::InQuart: return InPower(t, 4);
    case EaseKind::OutQuart: return OutPower(t, 4);
    case EaseKind::InOutQuart: return InOutPower(t, 4);
    case EaseKind::InQuint: return InPower(t, 5);
    case EaseKind::OutQuint: return OutPower(t, 5);
    case EaseKind::InOutQuint: return InOutPower(t, 5);
    // The power never reaches 0: at t = 0 it would give 2^-10, about 0.001, so the start is
    // returned outright. OutExpo has the same gap at its end.
    case EaseKind::InExpo: return t <= 0.0f ? 0.0f : std::pow(2.0f, kExpoSteepness * t - kExpoSteepness);
    case EaseKind::OutExpo: return t >= 1.0f ? 1.0f : 1.0f - std::pow(2.0f, -kExpoSteepness * t);
    case EaseKind::InOutExpo:
      if (t <= 0.0f) return 0.0f;
      if (t >= 1.0f) return 1.0f;
      if (t < 0.5f) return std::pow(2.0f, 2.0f * kExpoSteepness * t - kExpoSteepness) / 2.0f;
      return (2.0f - std::pow(2.0f, -2.0f * kExpoSteepness * t + kExpoSteepness)) / 2.0f;
    case EaseKind::InCirc: return 1.0f - std::sqrt(1.0f - t * t);
    case EaseKind::OutCirc: return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f));
    case EaseKind::InOutCirc:
      if (t < 0.5f) return (1.0f - std::sqrt(1.0f - 4.0f * t * t)) / 2.0f;
      return (std::sqrt(1.0f - (2.0f - 2.0f * t) * (2.0f - 2.0f * t)) + 1.0f) / 2.0f;
    // The cubic and square terms differ by 1 in weight, so the curve still ends at 1. Between them
    // the square wins early: t = 0.5 gives 0.338 - 0.425, about -0.088. Callers must accept values
    // outside 0 to 1.
    case EaseKind::InBack: return kBackPullCubed * t * t * t - kBackPull * t * t;
    case EaseKind::OutBack: {
      const float u = t - 1.0f;
      return 1.0f + kBackPullCubed * u * u * u + kBackPull * u * u;
    }
    case EaseKind::InOutBack: {
      const float u = 2.0f * t;
      if (t < 0.5f) return u * u * ((kBackPullInOut + 1.0f) * u - kBackPullInOut) / 2.0f;
      const float v = u - 2.0f;
      return (v * v * ((kBackPullInOut + 1.0f) * v + kBackPullInOut) + 2.0f) / 2.0f;
    }
    case EaseKind::InElastic:
      if (t <= 0.0f) return 0.0f;
      if (t >= 1.0f) return 1.0f;
      return -std::pow(2.0f, kExpoSteepness * t - kExpoSteepness) * std::sin((t * 10.0f - 10.75f) * kElasticWave);
    case EaseKind::OutElastic:
      if (t <= 0.0f) return 0.0f;
      if (t >= 1.0f) return 1.0f;
      return std::pow(2.0f, -kExpoSteepness * t) * std::sin((t * 10.0f - 0.75f) * kElasticWave) + 1.0f;
    case EaseKind::InOutElastic: {
      if (t <= 0.0f) return 0.0f;
      if (t >= 1.0f) return 1.0f;
      // Both halves share this wave. At t = 0.5 its angle is -1.125 * 80 = -90 degrees, so the
      // sine is -1 and either formula gives 0.5.
      const float wave = std::sin((20.0f * t - 11.125f) * kElasticWaveInOut);
      if (t < 0.5f) return -(std::pow(2.0f, 20.0f * t - kExpoSteepness) * wave) / 2.0f;
      return std::pow(2.0f, -20.0f * t + kExpoSteepness) * wave / 2.0f + 1.0f;
    }
    // An In bounce is the Out bounce played backwards and upside down; the in-out form below fits
    // one of each into the two halves.
    case EaseKind::InBounce: return 1.0f - OutBounce(1.0f - t);
    case EaseKind::OutBounce: return OutBounce(t);
    case EaseKind::InOutBounce:
      if (t < 0.5f) return (1.0f - OutBounce(1.0f - 2.0f * t)) / 2.0f;
      return (1.0f + OutBounce(2.0f * t - 1.0f)) / 2.0f;
  }
  // Reached only by a value that is no enumerator, such as a cast integer; it then acts as Linear.
  return t;
}

// The range check turns a kind cast from a bad integer into an empty view. The views refer to
// string literals, so they stay valid for the whole run.
std::string_view EaseName(EaseKind kind) {
  const int index = static_cast<int>(kind);
  return index >= 0 && index < kEaseKindCount ? kNames[static_cast<size_t>(index)] : std::string_view();
}

// The match is exact, including upper and lower case.
std::optional<EaseKind> EaseFromName(std::string_view name) {
  for (int i = 0; i < kEaseKindCount; ++i) {
    if (kNames[static_cast<size_t>(i)] == name) return static_cast<EaseKind>(i);
  }
  return std::nullopt;
}

}  // namespace engine
