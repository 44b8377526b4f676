// Making and destroying a bullet from its template: a body, a box, a sprite and a trail object.

#include <benchmark/benchmark.h>

#include "engine/core/scene.h"
#include "engine/core/template.h"
#include "engine/physics/physics_world.h"

namespace {

constexpr const char* kBullet = R"({
  "Rigidbody2D": { "gravityScale": 0 },
  "BoxCollider2D": { "size": [0.3, 0.12], "isTrigger": true },
  "SpriteRenderer": { "sortingLayer": "Effects" },
  "children": { "Trail": { "position": [-0.2, 0], "SpriteRenderer": { "sortingLayer": "Effects", "order": -1 } } }
})";

void MakeAndDestroyBulletTemplate(benchmark::State& state) {
  engine::Scene scene;
  scene.System<engine::PhysicsWorld>();
  std::vector<std::string> errors;
  auto bullet = engine::Template::Parse(kBullet, "Bullet", errors);
  if (!bullet) {
    state.SkipWithError(errors.empty() ? "no template" : errors[0].c_str());
    return;
  }
  for (auto _ : state) {
    engine::Object* copy = engine::Instantiate(*bullet);
    scene.DestroyImmediate(copy);
  }
}
BENCHMARK(MakeAndDestroyBulletTemplate);

}  // namespace
