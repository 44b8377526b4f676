/*
 * Evaluates curves and gradients keyed in data, and picks random values from ranges. Curves and
 * gradients keep their keys as loaded and build the runtime object on the first Evaluate after a
 * change, so whatever replaces the keys must clear built_. That first call writes mutable members
 * although it is const, so it must not run on two threads at once.
 */
#include "engine/drawing/value_fields.h"

#include "engine/core/random.h"

namespace engine {

void CurveField::Key::Describe(Fields& fields) {
  fields("time", time);
  fields("value", value);
  fields("in", in);
  fields("out", out);
}

void CurveField::SetKeys(std::vector<Key> keys) {
  keys_ = std::move(keys);
  built_ = false;
}

float CurveField::Evaluate(float time, float fallback) const {
  if (keys_.empty()) return fallback;
  if (!built_) {
    std::vector<CurveKey> keys;
    keys.reserve(keys_.size());
    for (const Key& key : keys_) keys.push_back({key.time, key.value, key.in, key.out});
    // The slopes below need neighbours in time order; keys at the same time keep their order from
    // the data.
    std::stable_sort(keys.begin(), keys.end(), [](const CurveKey& a, const CurveKey& b) { return a.time < b.time; });
    // Left-out slopes run straight to the neighbour on that side (or, at an end, on the other).
    const auto slope = [&](size_t from, size_t to) {
      const float span = keys[to].time - keys[from].time;
      // Keys at the same time have no slope between them; zero avoids the division.
      return span > 0.0f ? (keys[to].value - keys[from].value) / span : 0.0f;
    };
    for (size_t i = 0; i < keys.size(); ++i) {
      const bool first = i == 0;
      const bool last = i + 1 == keys.size();
      // Keys (0, 0), (1, 2) and (3, 2) give the middle one 2 before and 0 after. A single key gets
      // 0 on both sides.
      const float before = first ? (last ? 0.0f : slope(i, i + 1)) : slope(i - 1, i);
      const float after = last ? before : slope(i, i + 1);
      if (std::isnan(keys[i].inTangent)) keys[i].inTangent = first ? after : before;
      if (std::isnan(keys[i].outTangent)) keys[i].outTangent = after;
    }
    curve_ = AnimationCurve(std::move(keys));
    built_ = true;
  }
  return curve_.Evaluate(time);
}

void GradientField::Key::Describe(Fields& fields) {
  fields("time", time);
  fields("color", color);
}

void GradientField::SetKeys(std::vector<Key> keys) {
  keys_ = std::move(keys);
  built_ = false;
}

Color GradientField::Evaluate(float t) const {
  if (keys_.empty()) return colors::kWhite;
  if (!built_) {
    std::vector<GradientColorKey> colorKeys;
    std::vector<GradientAlphaKey> alphaKeys;
    for (const Key& key : keys_) {
      // Colour and alpha become separate key lists that share their times.
      colorKeys.push_back({key.time, {key.color.r, key.color.g, key.color.b}});
      alphaKeys.push_back({key.time, key.color.a});
    }
    gradient_ = Gradient(std::move(colorKeys), std::move(alphaKeys));
    built_ = true;
  }
  const glm::vec4 c = gradient_.Evaluate(t);
  return {c.r, c.g, c.b, c.a};
}

float FloatRange::Pick(Random& random) const {
  if (values.size() < 2 || values[0] == values[1]) return Low();
  return random.Range(values[0], values[1]);
}

int IntRange::Pick(Random& random) const {
  if (values.empty()) return 0;
  if (values.size() < 2 || values[0] == values[1]) return values[0];
  const int low = std::min(values[0], values[1]);
  const int high = std::max(values[0], values[1]);
  // The 1 added brings in the upper end: [5, 2] is put in order and asks for Range(2, 6).
  return random.Range(low, high + 1);
}

Color ColorRange::Pick(Random& random) const {
  if (values.empty()) return colors::kWhite;
  if (values.size() < 2 || values[0] == values[1]) return values[0];
  // One random number serves the whole colour, so the result lies on the blend between the two.
  return Color::Lerp(values[0], values[1], random.Value());
}

}  // namespace engine
