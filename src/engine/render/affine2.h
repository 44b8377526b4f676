#pragma once
// A 2D affine map (rotation, scale, shear and translation), the form every drawing transform
// takes on its way to pixels. Angles are degrees, counter-clockwise with y up.

#include <cmath>
#include <glm/vec2.hpp>
#include <numbers>

namespace engine {

struct Affine2 {
  // x' = a x + c y + tx,  y' = b x + d y + ty
  float a = 1.0f;
  float b = 0.0f;
  float c = 0.0f;
  float d = 1.0f;
  float tx = 0.0f;
  float ty = 0.0f;

  static Affine2 Translation(glm::vec2 offset) { return {1.0f, 0.0f, 0.0f, 1.0f, offset.x, offset.y}; }
  static Affine2 Scale(glm::vec2 scale) { return {scale.x, 0.0f, 0.0f, scale.y, 0.0f, 0.0f}; }
  static Affine2 Rotation(float degrees) {
    const float radians = degrees * (std::numbers::pi_v<float> / 180.0f);
    const float cosine = std::cos(radians);
    const float sine = std::sin(radians);
    return {cosine, sine, -sine, cosine, 0.0f, 0.0f};
  }
  /// Scale first, then rotate, then move: a scene transform. A negative x scale mirrors.
  static Affine2 FromTransform(glm::vec2 position, float degrees, glm::vec2 scale) {
    Affine2 result = Rotation(degrees);
    result.a *= scale.x;
    result.b *= scale.x;
    result.c *= scale.y;
    result.d *= scale.y;
    result.tx = position.x;
    result.ty = position.y;
    return result;
  }

  glm::vec2 Apply(glm::vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  glm::vec2 ApplyVector(glm::vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }

  /// (this * other) applies other first.
  Affine2 operator*(const Affine2& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
            b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
  }

  Affine2 Inverse() const {
    const float det = a * d - b * c;
    if (det == 0.0f) return {};
    const float inv = 1.0f / det;
    const float ia = d * inv;
    const float ib = -b * inv;
    const float ic = -c * inv;
    const float id = a * inv;
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
  }
};

}  // namespace engine
