#pragma once
// Value curves that game data keys by hand: an AnimationCurve maps a time (or any ratio) to a number
// through keyframes with tangents, a Gradient maps t in [0, 1] to an RGBA colour. Both are plain values
// that templates copy, and both evaluate without allocating.

#include <glm/glm.hpp>

#include <vector>

namespace engine {

/// One key of an AnimationCurve. Tangents are slopes (value units per time unit) on either side of the
/// key; an infinite tangent holds the earlier key's value up to the next key.
struct CurveKey {
  float time = 0.0f;
  float value = 0.0f;
  float inTangent = 0.0f;
  float outTangent = 0.0f;
};

/// A number over time, cubic Hermite between keys. Before the first key it holds the first value,
/// after the last key the last value; with no keys it is 0.
class AnimationCurve {
 public:
  AnimationCurve() = default;
  /// Keys in any order; they are sorted by time, equal times keeping their order (a jump).
  explicit AnimationCurve(std::vector<CurveKey> keys);

  static AnimationCurve Constant(float value);
  /// A straight line from (t0, v0) to (t1, v1).
  static AnimationCurve Linear(float t0, float v0, float t1, float v1);
  /// Flat at both ends: starts and stops gently.
  static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);

  void AddKey(const CurveKey& key);
  const std::vector<CurveKey>& Keys() const { return keys; }
  float Evaluate(float time) const;

 private:
  std::vector<CurveKey> keys;
};

struct GradientColorKey {
  float time = 0.0f;  // 0..1
  glm::vec3 color{1.0f};
};

struct GradientAlphaKey {
  float time = 0.0f;  // 0..1
  float alpha = 1.0f;
};

enum class GradientMode {
  Blend,  // linear between keys
  Fixed,  // each key's value covers the span up to and including its time: thresholds (health bars)
};

/// A colour over t in [0, 1], with colour and alpha keyed apart. Outside the keys the nearest key holds;
/// with no colour keys the colour is white, with no alpha keys the alpha is 1.
class Gradient {
 public:
  Gradient() = default;
  Gradient(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys,
           GradientMode mode = GradientMode::Blend);

  const std::vector<GradientColorKey>& ColorKeys() const { return colorKeys; }
  const std::vector<GradientAlphaKey>& AlphaKeys() const { return alphaKeys; }
  GradientMode Mode() const { return mode; }

  /// RGBA, each 0..1; t is clamped to [0, 1].
  glm::vec4 Evaluate(float t) const;

 private:
  std::vector<GradientColorKey> colorKeys;
  std::vector<GradientAlphaKey> alphaKeys;
  GradientMode mode = GradientMode::Blend;
};

}  // namespace engine
