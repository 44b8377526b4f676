// Live projectiles in flight: the per-frame cost of a battle's bullets, each with its one box test
// against the target layers, its turn along the flight and its trail. The shipped shell of the
// first tank flies over a field with the ground below it and a column of foes behind it, so every
// box test looks over a world with bodies in it but none is ever struck; the count is the
// argument. A battle's cost should grow no faster than its bullets: 300 in flight may cost at
// most 12 times what 30 do.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "core/flow/layer_tag_ctrl.h"
#include "engine/core/assets.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/template.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics_world.h"
#include "weapons/projectile.h"

namespace {

using layertag::LayerTagCtrl;

constexpr float kRowSpacing = 0.6f;  // vertical distance between two bullets, world units
constexpr float kLongLife = 1.0e6f;  // seconds: the bullets outlive the measurement
constexpr int kFoes = 12;            // hulls standing behind the guns, out of every bullet's way
constexpr float kFoesX = -20.0f;

/// The world a battle's shells fly through: a long ground strip under them and a column of foe
/// hulls behind them, on the layers the shells look for.
void BuildField(engine::Scene& scene) {
  engine::Object* ground = scene.CreateObject("Ground");
  ground->SetLayer(LayerTagCtrl::NameToLayer(LayerTagCtrl::L_Ground));
  ground->SetPosition(glm::vec2(0.0f, -5.0f));
  ground->AddComponent<engine::BoxCollider2D>()->SetSize({1.0e4f, 2.0f});
  for (int i = 0; i < kFoes; ++i) {
    engine::Object* foe = scene.CreateObject("Foe");
    foe->SetLayer(LayerTagCtrl::NameToLayer(LayerTagCtrl::L_Enemy));
    foe->SetPosition(glm::vec2(kFoesX, 3.0f * static_cast<float>(i)));
    foe->AddComponent<engine::BoxCollider2D>()->SetSize({2.5f, 1.5f});
  }
}

void LiveProjectiles(benchmark::State& state) {
  engine::Assets::SetRoots({TREADLINE_BUILD_ASSETS, TREADLINE_ASSETS});
  LayerTagCtrl::DefineLayers();
  {
    engine::Scene scene;
    scene.MakeCurrent();
    LayerTagCtrl::SetUpCollisions(scene.System<engine::PhysicsWorld>());
    BuildField(scene);
    auto shell = engine::Assets::Load<engine::Template>("Weapons/Bullets/PlayerShell_1");
    if (!shell) {
      state.SkipWithError("no shell template");
      return;
    }
    const int count = static_cast<int>(state.range(0));
    const engine::LayerMask targets = LayerTagCtrl::Mask({LayerTagCtrl::L_Enemy, LayerTagCtrl::L_Ground});
    for (int i = 0; i < count; ++i) {
      engine::Object* made = engine::Instantiate(*shell);
      made->SetPosition(glm::vec2(0.0f, kRowSpacing * static_cast<float>(i)));
      Projectile* p = made->GetComponent<Projectile>();
      p->LifeTime = kLongLife;
      p->Init({1.0f, 0.0f, 0.0f}, 10, 2.0f, targets, LayerTagCtrl::NameToLayer(LayerTagCtrl::L_Bullet_Allies), nullptr);
    }
    scene.Tick();  // bodies and trails are built
    for (auto _ : state) scene.Tick();
    state.SetItemsProcessed(state.iterations() * count);
  }
  engine::Assets::SetRoots({});
}
BENCHMARK(LiveProjectiles)->Arg(30)->Arg(300)->Unit(benchmark::kMicrosecond);

}  // namespace
