#pragma once
// A small battlefield for weapon tests: a scene with physics, bullet templates made from inline
// JSON, and a target that records what it was dealt.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "core/unit/can_take_damage.h"
#include "engine/core/component.h"
#include "engine/core/layers.h"
#include "engine/core/scene.h"
#include "engine/core/template.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics_world.h"
#include "weapons/base_attack.h"

namespace weapon_test {

inline constexpr int kTargetLayer = 10;  // "Enemy" in the game's layer table
inline constexpr int kBulletLayer = 13;

/// Something a bullet can hurt; it can refuse hits, and it counts what it took.
class Target : public engine::Component, public CanTakeDamage {
 public:
  bool CheckCanTakeDamage(int) override { return accepts; }
  void TakeDamage(int _damage, glm::vec2, float) override { taken.push_back(_damage); }
  void TakeDamgeFlame(int _damage) override { taken.push_back(_damage); }

  bool accepts = true;
  std::vector<int> taken;
};

/// One report of a hit callback.
struct Report {
  bool hit;
  glm::vec3 point;
};

class Battlefield : public ::testing::Test {
 protected:
  void SetUp() override { scene.MakeCurrent(); }

  /// A template from inline JSON; the test fails when it does not parse.
  std::shared_ptr<engine::Template> Make(const std::string& json) {
    std::vector<std::string> errors;
    auto made = engine::Template::Parse(json, "Inline", errors);
    EXPECT_TRUE(made) << (errors.empty() ? std::string() : errors.front());
    templates.push_back(made);
    return made;
  }

  /// A plain straight bullet: a kinematic body, a hit box of 0.4 and no camera shake.
  std::shared_ptr<engine::Template> PlainBullet(const std::string& extra = "") {
    return Make(R"({ "Rigidbody2D": { "bodyType": "Kinematic" },
                     "Projectile": { "rbBullet": "@", "sizeDetect": [0.4, 0.4, 0], "isShaking": false)" +
                extra + "} }");
  }

  /// A target box of the given size, on the target layer.
  Target* AddTarget(glm::vec2 at, glm::vec2 size = {1.0f, 1.0f}, const char* name = "Target") {
    engine::Object* object = scene.CreateObject(name);
    object->SetPosition(at);
    object->SetLayer(kTargetLayer);
    object->AddComponent<engine::BoxCollider2D>()->SetSize(size);
    return object->AddComponent<Target>();
  }

  ProjectileReport Recorder() {
    return [this](bool hit, glm::vec3 point) { reports.push_back({hit, point}); };
  }

  void Run(float seconds) {
    const int ticks = static_cast<int>(seconds * 60.0f + 0.5f);
    for (int i = 0; i < ticks; ++i) scene.Tick();
  }

  engine::LayerMask TargetMask() const { return engine::LayerMask{}.With(kTargetLayer); }

  std::vector<std::shared_ptr<engine::Template>> templates;
  std::vector<Report> reports;
  // Last, so that it goes first: its objects still report while they are taken down.
  engine::Scene scene;
};

}  // namespace weapon_test
