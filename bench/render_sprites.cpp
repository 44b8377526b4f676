// Frame time of 500 moving sprites from one atlas under the offscreen driver (OpenGL through
// EGL); they must take one draw call. Run with the build's atlases in place.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/renderer.h"
#include "engine/render/window.h"

namespace {

// Also reported as the sprites counter; the 500 in the failure message at the end is written by
// hand and must follow a change here.
constexpr int kSprites = 500;
constexpr glm::ivec2 kFrameSize{1280, 720};
constexpr float kTick = 1.0f / 60.0f;

// Motion is kept here and not in the renderer, which is handed position and angle afresh every
// frame.
struct Mover {
  glm::vec2 position;
  glm::vec2 velocity;  // world units a second
  float degrees;
  float spin;  // degrees a second
};

void BM_RenderSprites(benchmark::State& state) {
  // The final 0 keeps a driver already set in the environment, so the bench can be run on another
  // one. It must come before the window is created.
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  // The bench program sits in the build's bench/ folder, the atlases in its assets/atlas/.
  const std::filesystem::path build = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
  engine::WindowOptions windowOptions;
  windowOptions.size = kFrameSize;
  windowOptions.hidden = true;
  std::string error;
  auto window = engine::Window::Create(windowOptions, &error);
  if (!window) {
    state.SkipWithError(error.c_str());
    return;
  }
  engine::RendererOptions options;
  options.atlasDir = (build / "assets" / "atlas").string();
  // Waiting for the display's refresh would otherwise count towards the frame time.
  options.vsync = false;
  auto renderer = engine::Renderer::Create(*window, options, &error);
  if (!renderer) {
    state.SkipWithError(error.c_str());
    return;
  }
  const engine::Sprite sprites[] = {renderer->FindSprite("sample/crate"), renderer->FindSprite("sample/arrow"),
                                    renderer->FindSprite("sample/glow")};
  for (const engine::Sprite& sprite : sprites) {
    if (!sprite.Valid()) {
      state.SkipWithError("sample atlas missing: build the atlases target first");
      return;
    }
  }
  renderer->GetCamera().orthoSize = 5.0f;
  const glm::vec2 half = renderer->GetCamera().HalfExtent(renderer->OutputSize());

  std::vector<Mover> movers;
  // A fixed seed gives every run the same sprites and paths, so that timings compare.
  std::uint32_t seed = 12345u;
  // A linear congruential step, wrapping at 32 bits. The top 24 bits divided by 2^24 give a value
  // from 0 up to but excluding 1, and 24 bits fit a float exactly, so rounding never yields 1.
  auto next = [&seed] {
    seed = seed * 1664525u + 1013904223u;
    return static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
  };
  for (int i = 0; i < kSprites; ++i) {
    // Braced initialisers run left to right, which fixes the order of the draws. Speeds fall in -2
    // to 2 units a second on each axis, spins in -90 to 90 degrees.
    movers.push_back({{(next() * 2.0f - 1.0f) * half.x, (next() * 2.0f - 1.0f) * half.y},
                      {next() * 4.0f - 2.0f, next() * 4.0f - 2.0f},
                      next() * 360.0f,
                      next() * 180.0f - 90.0f});
  }

  int drawCalls = 0;
  for (auto _ : state) {
    renderer->BeginFrame(engine::colors::kBlack);
    for (size_t i = 0; i < movers.size(); ++i) {
      Mover& mover = movers[i];
      mover.position += mover.velocity * kTick;
      mover.degrees += mover.spin * kTick;
      // The step is constant, so the reversed velocity carries the sprite back as far as it
      // overshot, at most 2/60 of a unit.
      if (mover.position.x < -half.x || mover.position.x > half.x) mover.velocity.x = -mover.velocity.x;
      if (mover.position.y < -half.y || mover.position.y > half.y) mover.velocity.y = -mover.velocity.y;
      // Neighbours in the queue use different sprites, so the single draw call has to span changes
      // of sprite within the atlas.
      renderer->World().AddSprite(sprites[i % std::size(sprites)], mover.position, mover.degrees);
    }
    renderer->EndFrame();
    // Overwritten each frame: the check after the loop judges the last frame only.
    drawCalls = renderer->DrawCallCount();
  }
  state.counters["drawCalls"] = drawCalls;
  state.counters["sprites"] = kSprites;
  if (drawCalls != 1) state.SkipWithError("500 sprites of one atlas took more than one draw call");
  // Releases the renderer while the window it was created on still exists.
  renderer.reset();
}

}  // namespace

BENCHMARK(BM_RenderSprites)->Unit(benchmark::kMillisecond);
