/*
 * Evaluates keyframed curves and colour gradients by binary search over keys kept in time order.
 * The constructors sort and AddKey inserts in place; evaluation relies on that order without
 * checking it. Times at or beyond the end keys are answered first, so an interpolated time has a
 * key on both sides.
 */
#include "engine/anim/animation_curve.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

template <class Key>
void SortByTime(std::vector<Key>& keys) {
  // An unstable sort could swap two keys at one time and so reverse a jump.
  std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

// Index of the last key whose time is at most t; the keys are sorted and t lies inside them.
template <class Key>
size_t KeyAtOrBefore(const std::vector<Key>& keys, float t) {
  // Of several keys at one time this finds the last: times 0, 1, 1, 2 with t = 1 give index 2.
  auto after =
      std::upper_bound(keys.begin(), keys.end(), t, [](float value, const Key& key) { return value < key.time; });
  return static_cast<size_t>(after - keys.begin()) - 1;
}

// One channel of a gradient; Value reads the channel from a key.
template <class Key, class Value>
auto EvaluateChannel(const std::vector<Key>& keys, float t, GradientMode mode, Value value) {
  if (mode == GradientMode::Fixed) {
    // Keys at 0.3 and 1.0 give the first key for t = 0.3 and the second for t = 0.31.
    auto at = std::lower_bound(keys.begin(), keys.end(), t, [](const Key& key, float v) { return key.time < v; });
    return value(at == keys.end() ? keys.back() : *at);
  }
  if (t <= keys.front().time) return value(keys.front());
  if (t >= keys.back().time) return value(keys.back());
  const size_t i = KeyAtOrBefore(keys, t);
  const Key& a = keys[i];
  const Key& b = keys[i + 1];
  // Never divides by zero: b is strictly later than t, and a is not.
  const float f = (t - a.time) / (b.time - a.time);
  return value(a) + (value(b) - value(a)) * f;
}

}  // namespace

AnimationCurve::AnimationCurve(std::vector<CurveKey> keysInAnyOrder) : keys(std::move(keysInAnyOrder)) {
  SortByTime(keys);
}

AnimationCurve AnimationCurve::Constant(float value) { return AnimationCurve({{0.0f, value, 0.0f, 0.0f}}); }

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
  // Equal times would divide by zero; with slope 0 the two keys form a jump.
  const float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0.0f;
  return AnimationCurve({{t0, v0, slope, slope}, {t1, v1, slope, slope}});
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
  return AnimationCurve({{t0, v0, 0.0f, 0.0f}, {t1, v1, 0.0f, 0.0f}});
}

void AnimationCurve::AddKey(const CurveKey& key) {
  // A new key goes after those already at its time, as in the constructor.
  auto after =
      std::upper_bound(keys.begin(), keys.end(), key.time, [](float t, const CurveKey& k) { return t < k.time; });
  keys.insert(after, key);
}

float AnimationCurve::Evaluate(float time) const {
  if (keys.empty()) return 0.0f;
  if (time <= keys.front().time) return keys.front().value;
  if (time >= keys.back().time) return keys.back().value;
  const size_t i = KeyAtOrBefore(keys, time);
  const CurveKey& a = keys[i];
  const CurveKey& b = keys[i + 1];
  // An infinite slope would turn the sum below into infinity or NaN.
  if (!std::isfinite(a.outTangent) || !std::isfinite(b.inTangent)) return a.value;
  const float span = b.time - a.time;
  const float s = (time - a.time) / span;
  const float s2 = s * s;
  const float s3 = s2 * s;
  const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
  const float h10 = s3 - 2.0f * s2 + s;
  const float h01 = -2.0f * s3 + 3.0f * s2;
  const float h11 = s3 - s2;
  // Tangents are per time unit but s runs 0..1, hence the factor span. From (0, 0) to (2, 10) with
  // flat tangents, time 1 gives 5.
  return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

Gradient::Gradient(std::vector<GradientColorKey> colors, std::vector<GradientAlphaKey> alphas, GradientMode blendMode)
    : colorKeys(std::move(colors)), alphaKeys(std::move(alphas)), mode(blendMode) {
  SortByTime(colorKeys);
  SortByTime(alphaKeys);
}

glm::vec4 Gradient::Evaluate(float t) const {
  t = std::clamp(t, 0.0f, 1.0f);
  glm::vec3 color(1.0f);
  float alpha = 1.0f;
  if (!colorKeys.empty()) {
    color = EvaluateChannel(colorKeys, t, mode, [](const GradientColorKey& key) { return key.color; });
  }
  if (!alphaKeys.empty()) {
    alpha = EvaluateChannel(alphaKeys, t, mode, [](const GradientAlphaKey& key) { return key.alpha; });
  }
  return glm::vec4(color, alpha);
}

}  // namespace engine
