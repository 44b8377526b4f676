#pragma once
// A scene for the leg tests: ground on the "Ground" layer that runs flat, then up a 20 degree ramp
// from x = 0 to x = 10, then flat again; and a walker made of a unit root and a body three units
// above it, which the tests move by hand between ticks.

#include <gtest/gtest.h>

#include <glm/vec2.hpp>

#include <cmath>
#include <vector>

#include "enemies/legs/scorpion_form.h"
#include "engine/core/component.h"
#include "engine/core/layers.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/physics/collider2d.h"

namespace legs_test {

// Stands in for the scorpion boss: all the legs read of it is its form.
class ScorpionStandIn : public engine::Component, public ScorpionForm {
 public:
  StateBoss LegsForm() const override { return form; }
  StateBoss form = StateBoss::Tank;
};

inline constexpr float kRampDegrees = 20.0f;
inline constexpr float kRampEnd = 10.0f;

class LegsScene : public ::testing::Test {
 protected:
  LegsScene() {
    scene.MakeCurrent();
    ground = scene.CreateObject("Ground");
    ground->SetLayer(engine::Layers::NameToLayer("Ground"));
    ground->AddComponent<engine::EdgeCollider2D>()->SetPoints(
        {{-60.0f, 0.0f}, {0.0f, 0.0f}, {kRampEnd, GroundY(kRampEnd)}, {60.0f, GroundY(kRampEnd)}});
    root = scene.CreateObject("Walker");
    body = scene.CreateObject("Body", root);
    body->SetLocalPosition(glm::vec2(0.0f, 3.0f));
  }

  static float GroundY(float x) {
    return std::tan(kRampDegrees * 3.14159265f / 180.0f) * std::clamp(x, 0.0f, kRampEnd);
  }

  /// A leg target under the body, at a body-space rest spot.
  engine::Object* LegTarget(glm::vec2 rest) {
    engine::Object* leg = scene.CreateObject("Leg", body);
    leg->SetLocalPosition(rest);
    return leg;
  }

  /// The walker's root on the ground at x.
  void PlaceAt(float x) { root->SetPosition(glm::vec2(x, GroundY(x))); }

  void Ticks(int count) {
    for (int i = 0; i < count; ++i) scene.Tick();
  }

  engine::Scene scene;
  engine::Object* ground = nullptr;
  engine::Object* root = nullptr;
  engine::Object* body = nullptr;
};

}  // namespace legs_test
