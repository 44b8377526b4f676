// What the scene costs: idle objects, and making and destroying a bullet-sized template.

#include <benchmark/benchmark.h>

#include "engine/core/scene.h"
#include "engine/core/template.h"

namespace {

// Times two things: ticking a scene of objects whose component has no frame handler, and copying,
// activating and destroying a small tree of two objects. Idle is the plain component in both, and
// Mover adds a frame handler and an object reference to the copied tree.
class Idle : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override { fields("value", value); }
  float value = 0.0f;
};

class Mover : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override {
    fields("speed", speed);
    fields("target", target);
  }
  void OnFrame() override {}
  float speed = 1.0f;
  engine::Ref<engine::Object> target;
};

void IdleObjectsPerTick(benchmark::State& state) {
  engine::Scene scene;
  for (int i = 0; i < state.range(0); ++i) scene.CreateObject("idle")->AddComponent<Idle>();
  // One tick before the clock starts keeps first-tick work out of the figure.
  scene.Tick();
  for (auto _ : state) scene.Tick();
  state.SetLabel("objects without frame handlers");
}
BENCHMARK(IdleObjectsPerTick)->Arg(0)->Arg(5000);

void MakeAndDestroyBullet(benchmark::State& state) {
  engine::Scene scene;
  engine::Object* prototype = scene.CreateObject("Bullet");
  prototype->SetActive(false);
  prototype->AddComponent<Mover>()->target = prototype;
  engine::Object* sprite = scene.CreateObject("Sprite", prototype);
  sprite->AddComponent<Idle>();
  for (auto _ : state) {
    engine::Object* copy = engine::Instantiate(*prototype);
    copy->SetActive(true);
    // Destroyed within the iteration, so the scene does not grow from one to the next.
    scene.DestroyImmediate(copy);
  }
}
BENCHMARK(MakeAndDestroyBullet);

}  // namespace
