#pragma once
// What every aircraft's flight shares, the battle units and the supply plane alike: the direction
// its template sets with two points, the nose turned along the velocity, and the bombers' look
// straight down for the player's tank.

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <cmath>

#include "engine/core/object.h"
#include "engine/core/routine.h"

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

/// Whether the first thing straight below a point, within 100 units and on any layer, is the
/// player's own tank.
bool PlayerBelow(glm::vec2 from);

/// Sets a flag once some game seconds have passed.
engine::Routine RaiseAfter(float seconds, bool& flag);

}  // namespace flight
