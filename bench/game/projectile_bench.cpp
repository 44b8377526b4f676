// What live projectiles cost a tick: a field of bullets in flight, each testing its hit box once a
// frame against a row of targets, at 30 and at 300 bullets. Reports the milliseconds of a tick at
// each size and their ratio; linear cost would be 10, and fixed costs of the tick make it less.

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "core/flow/layer_tag_ctrl.h"
#include "core/game_manager.h"
#include "core/unit/can_take_damage.h"
#include "engine/core/component_types.h"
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
constexpr int kTargets = 20;
constexpr int kWarmTicks = 30;
constexpr int kTimedTicks = 300;

// A bullet as the game's are: a kinematic body, a sprite, a hit box; it flies long and far, so every
// bullet stays live for the whole run.
constexpr const char* kBullet = R"({
  "layer": "AlliesWheel",
  "Rigidbody2D": { "bodyType": "Kinematic" },
  "Projectile": { "rbBullet": "@", "sprBullet": "@Look", "sizeDetect": [0.3, 0.16, 0], "LifeTime": 1000,
                  "isShaking": false, "isPlaySFX": false },
  "children": { "Look": { "SpriteRenderer": { "sortingLayer": "Units", "order": 20 } } }
})";

/// A target that takes no damage, so that hits never end a bullet.
class Wall : public engine::Component, public CanTakeDamage {
 public:
  bool CheckCanTakeDamage(int) override { return false; }
  void TakeDamage(int, glm::vec2, float) override {}
  void TakeDamgeFlame(int) override {}
};

/// Milliseconds a tick with `count` live bullets, after a warm-up.
double MsPerTick(int count) {
  LayerTagCtrl::DefineLayers();
  engine::Scene scene;
  scene.MakeCurrent();
  LayerTagCtrl::SetUpCollisions(scene.System<engine::PhysicsWorld>());
  GameManager* game = scene.CreateObject("GameManager")->AddComponent<GameManager>();
  game->SetEnabled(false);
  game->gameState = GameState::PLAYING;
  const int enemy = LayerTagCtrl::NameToLayer(LayerTagCtrl::L_Enemy);
  for (int i = 0; i < kTargets; ++i) {
    engine::Object* wall = scene.CreateObject("Wall");
    wall->SetLayer(enemy);
    wall->SetPosition(glm::vec2(static_cast<float>(i) * 6.0f, 30.0f));
    wall->AddComponent<engine::BoxCollider2D>()->SetSize({1.5f, 1.5f});
    wall->AddComponent<Wall>();
  }
  std::vector<std::string> errors;
  std::shared_ptr<engine::Template> bullet = engine::Template::Parse(kBullet, "Bullet", errors);
  if (!bullet) return -1.0;
  const engine::LayerMask mask = engine::LayerMask{}.With(enemy);
  for (int i = 0; i < count; ++i) {
    // Rows of bullets climbing slowly through the targets' height, 0.1 apart.
    const glm::vec3 at(static_cast<float>(i % 60) * 2.0f, static_cast<float>(i / 60) * 0.1f, 0.0f);
    engine::Object* made = engine::Instantiate(*bullet->Root(), at, 0.0f);
    made->GetComponent<Projectile>()->Init(glm::vec3(0.02f, 0.1f, 0.0f), 10, 1.0f, mask, 11, nullptr);
  }
  for (int i = 0; i < kWarmTicks; ++i) scene.Tick();
  const Clock::time_point start = Clock::now();
  for (int i = 0; i < kTimedTicks; ++i) scene.Tick();
  const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
  return ms / kTimedTicks;
}

void BM_LiveProjectiles(benchmark::State& state) {
  double few = 0.0, many = 0.0;
  int runs = 0;
  for (auto _ : state) {
    few += MsPerTick(kFew);
    many += MsPerTick(kMany);
    ++runs;
  }
  if (few <= 0.0 || many <= 0.0) {
    state.SkipWithError("the bullet template did not load");
    return;
  }
  state.counters["ms_tick_30"] = few / runs;
  state.counters["ms_tick_300"] = many / runs;
  state.counters["ratio_300_to_30"] = many / few;
}
BENCHMARK(BM_LiveProjectiles)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
