// Steps 20 five-wheeled vehicles driving over the hilly test terrain; one iteration is one step.

#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/assets.h"
#include "engine/core/scene.h"
#include "engine/core/template.h"
#include "engine/physics/joint2d.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/spline_shape.h"

namespace {

constexpr int kVehicles = 20;
constexpr float kThrottle = -600.0f;  // degrees a second, forward
constexpr int kSettleTicks = 60;
constexpr int kStepsEachWay = 240;  // back and forth, so that they stay on the terrain

void PhysicsTanks(benchmark::State& state) {
  // The benchmark links the engine as a plain archive: name the terrain's types so that their
  // registrations are linked in.
  engine::ComponentTypes::Of<engine::SplineShape>();
  engine::ComponentTypes::Of<engine::SplineCollider>();
  // The terrain's art comes from the build's atlases, the templates from the checked-in assets.
  engine::Assets::SetRoots({TREADLINE_BUILD_ASSETS, TREADLINE_ASSETS});
  engine::Scene scene;
  auto terrain = engine::Assets::Load<engine::Template>("Test/HillyTerrain");
  auto vehicle = engine::Assets::Load<engine::Template>("Test/FiveWheeler");
  if (!terrain || !vehicle) {
    state.SkipWithError("the test terrain or vehicle does not load");
    return;
  }
  engine::Instantiate(*terrain);
  std::vector<engine::WheelJoint2D*> wheels;
  for (int i = 0; i < kVehicles; ++i) {
    engine::Object* v = engine::Instantiate(*vehicle);
    // Two rows facing each other, spaced apart; odd ones mirrored and driving left.
    const bool left = i % 2 == 1;
    v->SetPosition(
        glm::vec2((left ? 5.0f : -35.0f) + 3.0f * static_cast<float>(i / 2), 4.0f + 0.2f * static_cast<float>(i)));
    if (left) v->SetLocalScale({-1.0f, 1.0f, 1.0f});
    for (auto* wheel : v->GetComponentsInChildren<engine::WheelJoint2D>()) wheels.push_back(wheel);
  }
  auto& world = scene.System<engine::PhysicsWorld>();
  for (int i = 0; i < kSettleTicks; ++i) scene.Tick();
  int step = 0;
  for (auto _ : state) {
    if (step++ % kStepsEachWay == 0) {
      const float throttle = (step / kStepsEachWay) % 2 == 0 ? kThrottle : -kThrottle;
      for (auto* wheel : wheels) wheel->SetMotorSpeed(throttle);
    }
    world.Step();
  }
  state.counters["bodies"] = world.BodyCount();
}

}  // namespace

BENCHMARK(PhysicsTanks)->Unit(benchmark::kMicrosecond);
