// Live projectiles in flight: the per-frame cost of a battle's bullets, each with its one box test
// against the target layers, its turn along the flight and its trail. The shipped shell of the
// first tank flies over a field with the ground below it and a column of foes behind it, so every
// box test looks over a world with bodies in it but none is ever struck. A battle's cost should
// grow no faster than its bullets: 300 in flight may cost at most 12 times what 30 do.
//
// Both counts are timed in every iteration, one after the other, and the ratio is taken from the
// sums, so that a busy machine slows both alike instead of skewing the figure.

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

#include "bench_battle.h"
#include "core/flow/layer_tag_ctrl.h"
#include "engine/core/assets.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/template.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics_world.h"
#include "weapons/projectile.h"

namespace {

using Clock = std::chrono::steady_clock;
using layertag::LayerTagCtrl;

constexpr int kFew = 30;
constexpr int kMany = 300;
constexpr int kWarmTicks = 30;
constexpr int kTimedTicks = 300;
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

/// Milliseconds a tick with `count` shells in flight, after a warm-up; below 0 without the shell.
double MsPerTick(int count) {
  engine::Scene scene;
  scene.MakeCurrent();
  LayerTagCtrl::SetUpCollisions(scene.System<engine::PhysicsWorld>());
  BuildField(scene);
  auto shell = engine::Assets::Load<engine::Template>("Weapons/Bullets/PlayerShell_1");
  if (!shell) return -1.0;
  const engine::LayerMask targets = LayerTagCtrl::Mask({LayerTagCtrl::L_Enemy, LayerTagCtrl::L_Ground});
  for (int i = 0; i < count; ++i) {
    engine::Object* made = engine::Instantiate(*shell);
    made->SetPosition(glm::vec2(0.0f, kRowSpacing * static_cast<float>(i)));
    Projectile* p = made->GetComponent<Projectile>();
    p->LifeTime = kLongLife;
    p->Init({1.0f, 0.0f, 0.0f}, 10, 2.0f, targets, LayerTagCtrl::NameToLayer(LayerTagCtrl::L_Bullet_Allies), nullptr);
  }
  for (int i = 0; i < kWarmTicks; ++i) scene.Tick();  // bodies and trails are built, the trails fill
  const Clock::time_point start = Clock::now();
  for (int i = 0; i < kTimedTicks; ++i) scene.Tick();
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count() / kTimedTicks;
}

void BM_LiveProjectiles(benchmark::State& state) {
  engine::Assets::SetRoots({TREADLINE_BUILD_ASSETS, TREADLINE_ASSETS});
  LayerTagCtrl::DefineLayers();
  double few = 0.0, many = 0.0;
  int runs = 0;
  bool loaded = true;
  for (auto _ : state) {
    const double a = MsPerTick(kFew);
    const double b = MsPerTick(kMany);
    loaded = loaded && a > 0.0 && b > 0.0;
    few += a;
    many += b;
    ++runs;
  }
  engine::Assets::SetRoots({});
  if (!loaded) {
    state.SkipWithError("no shell template");
    return;
  }
  state.counters["ms_tick_30"] = few / runs;
  state.counters["ms_tick_300"] = many / runs;
  state.counters["ratio_300_to_30"] = many / few;
}
BENCHMARK(BM_LiveProjectiles)
    ->Name("LiveProjectiles")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(benchbattle::Iterations(5));

}  // namespace
