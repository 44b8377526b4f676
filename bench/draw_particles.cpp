// A few thousand particles: the frame-phase simulation alone, and the simulation with the
// picture (submission, batching and the device) under the offscreen driver. Also forty test
// tanks (sprites and track belts) drawn through the render system. Run with the build's atlases
// in place.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/assets.h"
#include "engine/core/scene.h"
#include "engine/drawing/camera.h"
#include "engine/drawing/line_renderer.h"
#include "engine/drawing/particle_system.h"
#include "engine/drawing/render_system.h"
#include "engine/drawing/sprite_renderer.h"
#include "engine/render/renderer.h"
#include "engine/render/window.h"

namespace {

// Times a particle fountain ticking with and without drawing, and a grid of tanks drawn without
// ticking. The two drawing benchmarks first make an Offscreen, which owns a hidden window and its
// renderer, and give up with its error text if there is no renderer. A drawn frame goes through
// BeginFrame, the render system's Draw and EndFrame in that order, and the draw call count is read
// after that.
constexpr glm::ivec2 kFrameSize{1280, 720};
constexpr float kParticlesPerSecond = 4000.0f;  // with a second of life: about 4000 alive
// At a sixtieth of a second a tick this is 1.5 s, longer than the longest particle life of 1.2 s,
// so births and deaths balance before the clock starts.
constexpr int kWarmUpTicks = 90;
constexpr int kTanks = 40;

std::filesystem::path BuildFolder() {
  // The bench program sits in the build's bench/ folder.
  return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
}

// The renderer is made only once the window exists, so callers need to test the renderer alone.
struct Offscreen {
  std::unique_ptr<engine::Window> window;
  std::unique_ptr<engine::Renderer> renderer;
  std::string error;

  Offscreen() {
    // The final 0 keeps a value already set in the environment, so another video driver can be
    // chosen from outside. It has to be set before the window is created.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    engine::WindowOptions windowOptions;
    windowOptions.size = kFrameSize;
    windowOptions.hidden = true;
    window = engine::Window::Create(windowOptions, &error);
    if (!window) return;
    engine::RendererOptions options;
    options.atlasDir = (BuildFolder() / "assets" / "atlas").string();
    // With vsync on, a frame could wait for the display and the benchmark would time the wait.
    options.vsync = false;
    renderer = engine::Renderer::Create(*window, options, &error);
  }
  ~Offscreen() {
    renderer.reset();  // before its window
  }
};

engine::ParticleSystem* Fountain(engine::Scene& scene) {
  // The roots come first, so that the asset paths set below can be found when the warm-up ticks
  // run.
  engine::Assets::SetRoots({BuildFolder() / "assets"});
  scene.CreateObject("Camera")->AddComponent<engine::Camera>()->orthographicSize = 6.0f;
  auto* fountain = scene.CreateObject("Fountain")->AddComponent<engine::ParticleSystem>();
  // At most 4000 * 1.2 = 4800 particles are alive at once, so this cap does not hold back the
  // emission.
  fountain->maxParticles = 6000;
  fountain->emissionRate = kParticlesPerSecond;
  fountain->startLifetime = {0.8f, 1.2f};
  fountain->startSpeed = {3.0f, 8.0f};
  fountain->startSize = {0.05f, 0.2f};
  fountain->startColor = {engine::Color{1.0f, 0.9f, 0.5f, 1.0f}, engine::Color{1.0f, 0.4f, 0.1f, 1.0f}};
  fountain->shape.angle = 35.0f;
  fountain->shape.rotation = 90.0f;
  fountain->gravity = {0.0f, -9.8f};
  fountain->simulationSpace = engine::SimulationSpace::World;
  fountain->sizeOverLifetime = engine::CurveField({{0.0f, 1.0f}, {1.0f, 0.2f}});
  fountain->colorOverLifetime = engine::GradientField({{0.0f, engine::colors::kWhite}, {1.0f, engine::colors::kClear}});
  fountain->sprite.path = "test/dot";
  fountain->additive = true;
  for (int i = 0; i < kWarmUpTicks; ++i) scene.Tick();
  return fountain;
}

void BM_ParticlesSimulate(benchmark::State& state) {
  engine::Scene scene;
  engine::ParticleSystem* fountain = Fountain(scene);
  for (auto _ : state) scene.Tick();
  state.counters["particles"] = fountain->ParticleCount();
}

void BM_ParticlesSimulateAndDraw(benchmark::State& state) {
  // Declared before the scene, so it is destroyed after it and the renderer outlives everything in
  // the scene.
  Offscreen offscreen;
  if (!offscreen.renderer) {
    state.SkipWithError(offscreen.error.c_str());
    return;
  }
  engine::Scene scene;
  engine::ParticleSystem* fountain = Fountain(scene);
  engine::RenderSystem& system = scene.System<engine::RenderSystem>();
  int drawCalls = 0;
  for (auto _ : state) {
    scene.Tick();
    offscreen.renderer->BeginFrame(system.Background());
    system.Draw(*offscreen.renderer);
    offscreen.renderer->EndFrame();
    drawCalls = offscreen.renderer->DrawCallCount();
  }
  state.counters["particles"] = fountain->ParticleCount();
  state.counters["drawCalls"] = drawCalls;
}

/// A test tank as the Test/DrawTank template has it: hull, turret, barrel, four wheels, a belt.
void AddTank(engine::Scene& scene, glm::vec2 at) {
  engine::Object* root = scene.CreateObject("Tank");
  root->SetPosition(at);
  // Makes a child of the tank named after its sprite, placed relative to the root. Within the
  // Units layer the orders run barrel 0, turret 1, hull 2, belt 3, wheels 4.
  const auto part = [&](const char* sprite, glm::vec2 position, int order) {
    engine::Object* object = scene.CreateObject(sprite, root);
    object->SetLocalPosition(position);
    auto* renderer = object->AddComponent<engine::SpriteRenderer>();
    renderer->sprite.path = sprite;
    renderer->sortingLayer = engine::SortingLayer("Units");
    renderer->order = order;
  };
  part("test/hull", {0.0f, 0.66f}, 2);
  part("test/turret", {-0.12f, 1.12f}, 1);
  part("test/barrel", {0.2f, 1.2f}, 0);
  for (float x : {-0.75f, -0.25f, 0.25f, 0.75f}) part("test/wheel", {x, 0.22f}, 4);
  auto* belt = scene.CreateObject("Track", root)->AddComponent<engine::LineRenderer>();
  belt->positions = {{-0.78f, -0.02f}, {0.78f, -0.02f}, {1.0f, 0.14f},   {1.02f, 0.32f},
                     {0.86f, 0.46f},   {-0.86f, 0.46f}, {-1.02f, 0.32f}, {-1.0f, 0.14f}};
  // Joins the eighth point back to the first, which is why positions does not repeat it.
  belt->loop = true;
  belt->cornerSmoothing = 2;
  belt->startWidth = belt->endWidth = 0.14f;
  belt->sprite.path = "test/track";
  belt->textureMode = engine::LineTextureMode::Tile;
  belt->textureScale = 4.2f;
  belt->sortingLayer = engine::SortingLayer("Units");
  belt->order = 3;
}

void BM_DrawTanks(benchmark::State& state) {
  Offscreen offscreen;
  if (!offscreen.renderer) {
    state.SkipWithError(offscreen.error.c_str());
    return;
  }
  engine::Assets::SetRoots({BuildFolder() / "assets"});
  engine::Scene scene;
  scene.CreateObject("Camera")->AddComponent<engine::Camera>()->orthographicSize = 6.0f;
  for (int i = 0; i < kTanks; ++i) {
    // Columns come from i % 10 and rows from the whole-number i / 10, so 40 tanks fill 10 by 4.
    // Tank 39 is in column 9, row 3, at x = 19.8 - 10 = 9.8 and y = 7.5 - 5 = 2.5.
    AddTank(scene, {static_cast<float>(i % 10) * 2.2f - 10.0f, static_cast<float>(i / 10) * 2.5f - 5.0f});
  }
  engine::RenderSystem& system = scene.System<engine::RenderSystem>();
  // Belts scroll as tanks drive; that is game code, in the frame.
  const std::vector<engine::LineRenderer*> belts = scene.FindComponents<engine::LineRenderer>();
  int drawCalls = 0;
  for (auto _ : state) {
    for (engine::LineRenderer* belt : belts) belt->textureOffset += 0.05f;
    offscreen.renderer->BeginFrame(system.Background());
    system.Draw(*offscreen.renderer);
    if (state.range(0) == 0) {  // submission only: what the scene costs before the device
      // EndFrame is skipped in this mode, so what Draw queued is dropped here instead of being
      // left for the next frame. The drawCalls counter therefore stays 0.
      offscreen.renderer->World().Clear();
      continue;
    }
    offscreen.renderer->EndFrame();
    drawCalls = offscreen.renderer->DrawCallCount();
  }
  state.counters["drawables"] = static_cast<double>(system.Drawables().size());
  state.counters["drawCalls"] = drawCalls;
}

}  // namespace

BENCHMARK(BM_ParticlesSimulate)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParticlesSimulateAndDraw)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawTanks)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
