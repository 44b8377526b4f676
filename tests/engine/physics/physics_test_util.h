#pragma once
// Small scene builders shared by the physics tests.

#include <filesystem>

#include "engine/core/assets.h"
#include "engine/core/scene.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody2d.h"
#include "test_assets.h"

namespace physics_test {

inline void UseRepositoryAssets() { engine::Assets::SetRoots(test_assets::GameRoots()); }

inline void Steps(engine::Scene& scene, int count) {
  for (int i = 0; i < count; ++i) scene.Tick();
}

/// A static box of the given size centred at `center` (no Rigidbody2D).
inline engine::Object* Ground(engine::Scene& scene, glm::vec2 center, glm::vec2 size, const char* name = "Ground") {
  engine::Object* ground = scene.CreateObject(name);
  ground->SetPosition(center);
  ground->AddComponent<engine::BoxCollider2D>()->SetSize(size);
  return ground;
}

/// A dynamic body with a box collider.
inline engine::Rigidbody2D* Crate(engine::Scene& scene, glm::vec2 position, glm::vec2 size = {1.0f, 1.0f},
                                  const char* name = "Crate") {
  engine::Object* crate = scene.CreateObject(name);
  crate->SetPosition(position);
  auto* body = crate->AddComponent<engine::Rigidbody2D>();
  crate->AddComponent<engine::BoxCollider2D>()->SetSize(size);
  return body;
}

}  // namespace physics_test
