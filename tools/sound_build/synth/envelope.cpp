/*
 * Works out envelope, curve and oscillator values directly from the time asked for. No state is
 * kept between calls, so times may be asked for in any order.
 */
#include "synth/envelope.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace soundbuild {
namespace {

constexpr float kDecaySteepness = 5.0f;  // e^-5: the ease has covered 99.3% of its way when the curve ends

float Ease(CurveShape shape, float from, float to, float x) {
  switch (shape) {
    case CurveShape::Linear: return from + (to - from) * x;
    case CurveShape::Exp:
      // A ratio needs both ends above zero: 400 to 100 passes 200 halfway. Otherwise the move is
      // linear.
      if (from > 0.0f && to > 0.0f) return from * std::pow(to / from, x);
      return from + (to - from) * x;
    case CurveShape::Decay: return from + (to - from) * DecayEase(x);
  }
  return to;
}

}  // namespace

float DecayEase(float x) {
  static const float floor = std::exp(-kDecaySteepness);
  x = std::clamp(x, 0.0f, 1.0f);
  // Taking the floor out stretches the curve to end on exactly 1 instead of 0.993; x = 0.5 gives
  // about 0.92.
  return 1.0f - (std::exp(-kDecaySteepness * x) - floor) / (1.0f - floor);
}

float Curve::At(float seconds) const {
  if (points.empty()) return 0.0f;
  if (seconds <= points.front().first) return points.front().second;
  if (seconds >= points.back().first) return points.back().second;
  // The early returns above ensure that a later point and an earlier one both exist.
  auto next = std::upper_bound(points.begin(), points.end(), seconds,
                               [](float t, const std::pair<float, float>& point) { return t < point.first; });
  auto previous = next - 1;
  float span = next->first - previous->first;
  float x = span > 0.0f ? (seconds - previous->first) / span : 1.0f;
  return Ease(shape, previous->second, next->second, x);
}

float Adsr::Held(float seconds) const {
  if (seconds < attack) return seconds / attack;
  seconds -= attack + hold;
  if (seconds < 0.0f) return 1.0f;
  if (seconds < decay) return 1.0f + (sustain - 1.0f) * DecayEase(seconds / decay);
  return sustain;
}

float Adsr::Level(float seconds, float gate) const {
  if (seconds < 0.0f) return 0.0f;
  if (seconds < gate) return Held(seconds);
  float since = seconds - gate;
  if (since >= release) return 0.0f;
  // Release starts from the level reached at the gate: closing halfway through the attack fades
  // from 0.5, without a jump.
  return Held(gate) * (1.0f - DecayEase(since / release));
}

float Lfo::At(float seconds) const {
  if (!Active() || seconds < delay) return 0.0f;
  float into = seconds - delay;
  float amount = fade > 0.0f ? std::min(1.0f, into / fade) : 1.0f;
  return depth * amount * std::sin(2.0f * std::numbers::pi_v<float> * rate * into);
}

}  // namespace soundbuild
