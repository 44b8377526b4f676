/*
 * Mirrors offsets by the sign of an object's world x scale, probes for ground with a downward ray,
 * and spawns effect copies under the current map with a timed destruction.
 */
#include "weapons/strike_support.h"

#include "core/flow/layer_tag_ctrl.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/physics/physics_world.h"
#include "weapons/attach_effect.h"
#include "weapons/battle_links.h"

namespace weapons {

glm::vec2 Ahead(const engine::Object& object, glm::vec3 offset) {
  // With a negative world x scale, offset (3, 1) becomes (-3, 1); y never changes.
  return glm::vec2(object.LossyScale().x < 0.0f ? -offset.x : offset.x, offset.y);
}

bool GroundBelow(glm::vec3 from, float length, glm::vec3& hit) {
  const engine::LayerMask ground = layertag::LayerTagCtrl::Mask({layertag::LayerTagCtrl::L_Ground});
  const engine::RaycastHit2D found =
      engine::Physics2D::World().Raycast(glm::vec2(from), glm::vec2(0.0f, -1.0f), length, ground);
  if (!found) return false;
  // Written only on a hit, so after false the caller's value is untouched.
  hit = glm::vec3(found.point, 0.0f);
  return true;
}

engine::Object* SpawnMark(const engine::Object* prototype, glm::vec3 position, float seconds) {
  engine::Object* made = SpawnEffect(prototype, position, 0.0f, CurrentMapObject());
  if (!made) return nullptr;
  made->SetActive(true);
  if (engine::Scene* scene = made->GetScene()) scene->Destroy(made, seconds);
  return made;
}

}  // namespace weapons
