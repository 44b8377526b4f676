#pragma once
// Small geometry that units and their weapons share: signed tilt angles, turning the short way
// round, and the spherical interpolation that moves an aim point or an emitter along an arc (angle
// and length interpolated together).

#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

#include <cmath>

namespace unit_math {

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kRadians = kPi / 180.0f;

/// An angle in [0, 360) as one in (−180, 180].
inline float SignedDegrees(float degrees) { return degrees > 180.0f ? degrees - 360.0f : degrees; }

/// The turn from `from` to `to` degrees the short way round, in [−180, 180].
inline float ShortTurn(float from, float to) {
  float delta = std::fmod(to - from, 360.0f);
  if (delta > 180.0f) delta -= 360.0f;
  if (delta < -180.0f) delta += 360.0f;
  return delta;
}

/// `from` turned the share `t` of the short way to `to`, in degrees.
inline float LerpAngle(float from, float to, float t) { return from + ShortTurn(from, to) * t; }

/// `from` turned toward `to` by at most `maxDelta` degrees (not below 0), the short way round.
inline float MoveTowardsAngle(float from, float to, float maxDelta) {
  const float delta = ShortTurn(from, to);
  if (std::fabs(delta) <= maxDelta) return from + delta;
  return from + (delta > 0.0f ? maxDelta : -maxDelta);
}

/// Moves `from` the share `t` (0..1) of the way to `to` along an arc about the origin: the direction
/// turns by that share of the angle between them, the length changes by that share of the difference.
inline glm::vec3 Slerp(const glm::vec3& from, const glm::vec3& to, float t) {
  t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
  const float lengthFrom = glm::length(from);
  const float lengthTo = glm::length(to);
  if (lengthFrom < 1e-6f || lengthTo < 1e-6f) return from + (to - from) * t;
  const glm::vec3 a = from / lengthFrom;
  const glm::vec3 b = to / lengthTo;
  const float cosine = glm::clamp(glm::dot(a, b), -1.0f, 1.0f);
  const float angle = std::acos(cosine);
  const float length = lengthFrom + (lengthTo - lengthFrom) * t;
  if (angle < 1e-5f) return a * length;
  // The axis to turn about; opposite directions turn about z, in the plane of play.
  glm::vec3 axis = glm::cross(a, b);
  if (glm::length(axis) < 1e-6f) axis = glm::vec3(0.0f, 0.0f, 1.0f);
  axis = glm::normalize(axis);
  const float turn = angle * t;
  // Rodrigues' rotation of a about the axis.
  const glm::vec3 turned =
      a * std::cos(turn) + glm::cross(axis, a) * std::sin(turn) + axis * glm::dot(axis, a) * (1.0f - std::cos(turn));
  return turned * length;
}

}  // namespace unit_math
