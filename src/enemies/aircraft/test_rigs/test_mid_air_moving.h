#pragma once
// Test_Mid_Air_Moving: a body that glides at a fixed height over the ground, driven by the
// horizontal input, for trying out low flight on a test map. Once its ray reaches the ground it
// is held offsetGround above it; higher up its body falls as physics has it.

#include <glm/vec3.hpp>

#include "engine/core/component.h"
#include "engine/core/lifetime.h"

namespace engine {
class Rigidbody2D;
}

class Test_Mid_Air_Moving : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  void OnFrame() override;
  void OnStep() override;

  engine::Ref<engine::Rigidbody2D> rbTank;
  float moveSpeed = 10.0f;  // world units a second at full input
  glm::vec3 offsetRay{0.0f};
  float offsetGround = 2.0f;  // the height it is held at
  float hoz = 0.0f;           // the last horizontal input
};
