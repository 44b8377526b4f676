/*
 * Looks straight down with a physics ray for the player's layer, and raises a flag after a wait.
 */
#include "enemies/aircraft/flight.h"

#include "core/flow/layer_tag_ctrl.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics_world.h"

namespace flight {

namespace {
constexpr float kLookDown = 100.0f;  // world units
}

bool PlayerBelow(glm::vec2 from) {
  const engine::RaycastHit2D hit = engine::Physics2D::World().Raycast(from, glm::vec2(0.0f, -1.0f), kLookDown);
  return hit && layertag::LayerTagCtrl::IsLayer(hit.collider->Obj(), layertag::LayerTagCtrl::L_Player);
}

// The flag is held by reference across the wait, so it must outlive the routine.
engine::Routine RaiseAfter(float seconds, bool& flag) {
  co_await engine::Seconds(seconds);
  flag = true;
}

}  // namespace flight
