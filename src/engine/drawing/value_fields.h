#pragma once
// Values that effects and lines key in data: curves, gradients and random ranges, each a field
// that templates load and copy.
//
//   "widthCurve": [ { "time": 0, "value": 0.2 }, { "time": 1, "value": 0.05 } ]
//   "colorOverLifetime": [ { "time": 0, "color": "#FFF4C0FF" }, { "time": 1, "color": "#FF402000" } ]
//   "startSpeed": [2, 5]          one value for a constant, two for a random pick between them
//   "startColor": ["#FFFFFF", "#FFD060"]

#include <cmath>
#include <limits>
#include <vector>

#include "engine/anim/animation_curve.h"
#include "engine/core/color.h"
#include "engine/core/fields.h"

namespace engine {

class Random;

/// An AnimationCurve keyed in data. A key's "in" and "out" slopes may be left out: each then
/// runs straight to the neighbouring key, so two keys make a straight line.
class CurveField {
 public:
  struct Key {
    float time = 0.0f;
    float value = 0.0f;
    float in = std::numeric_limits<float>::quiet_NaN();   // slope before the key; NaN: towards the previous key
    float out = std::numeric_limits<float>::quiet_NaN();  // slope after the key; NaN: towards the next key
    void Describe(Fields& fields);
  };

  CurveField() = default;
  CurveField(std::vector<Key> keys) : keys_(std::move(keys)) {}

  bool Empty() const { return keys_.empty(); }
  const std::vector<Key>& Keys() const { return keys_; }
  void SetKeys(std::vector<Key> keys);
  /// The value at `time`; `fallback` when there are no keys. Does not allocate once built.
  float Evaluate(float time, float fallback = 0.0f) const;

  void VisitField(Fields& fields, const char* name) {
    fields(name, keys_);
    built_ = false;
  }

 private:
  std::vector<Key> keys_;
  mutable AnimationCurve curve_;
  mutable bool built_ = false;
};

/// A Gradient keyed in data: colours with alpha at times 0..1, blended between.
class GradientField {
 public:
  struct Key {
    float time = 0.0f;
    Color color = colors::kWhite;
    void Describe(Fields& fields);
  };

  GradientField() = default;
  GradientField(std::vector<Key> keys) : keys_(std::move(keys)) {}

  bool Empty() const { return keys_.empty(); }
  const std::vector<Key>& Keys() const { return keys_; }
  void SetKeys(std::vector<Key> keys);
  /// The colour at t in 0..1; white when there are no keys.
  Color Evaluate(float t) const;

  void VisitField(Fields& fields, const char* name) {
    fields(name, keys_);
    built_ = false;
  }

 private:
  std::vector<Key> keys_;
  mutable Gradient gradient_;
  mutable bool built_ = false;
};

/// One number, or a random pick between two (both included).
struct FloatRange {
  std::vector<float> values{0.0f};

  FloatRange() = default;
  FloatRange(float constant) : values{constant} {}
  FloatRange(float low, float high) : values{low, high} {}

  float Low() const { return values.empty() ? 0.0f : values.front(); }
  float High() const { return values.empty() ? 0.0f : values.back(); }
  /// Draws from the generator only when there is a choice.
  float Pick(Random& random) const;
  bool Valid() const { return values.size() == 1 || values.size() == 2; }

  void VisitField(Fields& fields, const char* name) { fields(name, values); }
};

/// One whole number, or a random pick between two (both included).
struct IntRange {
  std::vector<int> values{0};

  IntRange() = default;
  IntRange(int constant) : values{constant} {}
  IntRange(int low, int high) : values{low, high} {}

  int Pick(Random& random) const;
  bool Valid() const { return values.size() == 1 || values.size() == 2; }

  void VisitField(Fields& fields, const char* name) { fields(name, values); }
};

/// One colour, or a random blend between two.
struct ColorRange {
  std::vector<Color> values{colors::kWhite};

  ColorRange() = default;
  ColorRange(Color constant) : values{constant} {}
  ColorRange(Color low, Color high) : values{low, high} {}

  Color Pick(Random& random) const;
  bool Valid() const { return values.size() == 1 || values.size() == 2; }

  void VisitField(Fields& fields, const char* name) { fields(name, values); }
};

}  // namespace engine
