#pragma once
// What the strikes share: offsets that follow the owner's facing, the ground under a point, and
// marks and effect copies that take themselves away.
//
// A revive replaces the player's tank, so a strike at the player never keeps the tank over a frame:
// it asks weapons::Player() at every strike, and a strike without a tank does nothing.

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine {
class Object;
}

namespace weapons {

/// An offset given for a unit that faces right, as it lies for this object: mirrored along x when
/// the object (a foe, a commander unit of the other side) is mirrored.
glm::vec2 Ahead(const engine::Object& object, glm::vec3 offset);

/// The ground point straight below `from` within `length`, if the ray finds ground.
bool GroundBelow(glm::vec3 from, float length, glm::vec3& hit);

/// A copy of a template (a warning mark, a slash, a spark) at a world position under the current
/// level map, shown and played, that removes itself after `seconds`. Null without a template.
engine::Object* SpawnMark(const engine::Object* prototype, glm::vec3 position, float seconds);

}  // namespace weapons
