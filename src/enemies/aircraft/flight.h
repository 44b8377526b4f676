#pragma once
// What every aircraft's flight shares, the battle units and the supply plane alike: the direction
// its template sets with two points, and the nose turned along the velocity.

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <cmath>

#include "engine/core/object.h"

namespace flight {

/// endPoint − startPoint in the world; nothing without both points.
inline glm::vec3 Direction(const engine::Object* startPoint, const engine::Object* endPoint) {
  if (!startPoint || !endPoint) return glm::vec3(0.0f);
  return endPoint->Position() - startPoint->Position();
}

/// The turn that lays the nose along a velocity. The art faces left, so a nose along +x is half a
/// turn round.
inline float NoseAngle(glm::vec2 velocity) {
  constexpr float kDegrees = 57.29578f;
  constexpr float kHalfTurn = 180.0f;
  return std::atan2(velocity.y, velocity.x) * kDegrees + kHalfTurn;
}

}  // namespace flight
