#include "app/program.h"

#include <cstdio>

#include "engine/base/log.h"
#include "engine/frame/frame.h"
#include "engine/frame/renderer_painter.h"
#include "engine/platform/event_pump.h"
#include "engine/platform/frame_pacer.h"
#include "engine/render/renderer.h"
#include "engine/render/window.h"

namespace app {
namespace {

std::string AtlasFolder(const std::vector<std::filesystem::path>& roots) {
  for (const auto& root : roots) {
    std::error_code error;
    if (std::filesystem::is_directory(root / "atlas", error)) return (root / "atlas").string();
  }
  return roots.empty() ? std::string("atlas") : (roots.front() / "atlas").string();
}

std::string IconPath(const std::vector<std::filesystem::path>& roots) {
  for (const auto& root : roots) {
    std::error_code error;
    if (std::filesystem::is_regular_file(root / "icon.png", error)) return (root / "icon.png").string();
  }
  return {};
}

}  // namespace

int RunProgram(const Options& options, const std::vector<std::filesystem::path>& assetRoots) {
  SessionOptions sessionOptions;
  sessionOptions.dataDir = options.dataDir;
  sessionOptions.remoteConfig = options.remoteConfig;
  sessionOptions.assetRoots = assetRoots;
  std::string error;
  auto session = GameSession::Start(sessionOptions, error);
  if (!session) {
    std::fprintf(stderr, "treadline: %s\n", error.c_str());
    return 1;
  }
  if (!session->StartNotice().empty()) std::fprintf(stderr, "treadline: %s\n", session->StartNotice().c_str());

  engine::WindowOptions windowOptions;
  if (options.size) windowOptions.size = {options.size->width, options.size->height};
  windowOptions.fullscreen = options.fullscreen;
  windowOptions.iconPath = IconPath(assetRoots);
  auto window = engine::Window::Create(windowOptions, &error);
  if (!window) {
    std::fprintf(stderr, "treadline: cannot open a window: %s\n", error.c_str());
    return 1;
  }
  engine::RendererOptions rendererOptions;
  rendererOptions.atlasDir = AtlasFolder(assetRoots);
  auto renderer = engine::Renderer::Create(*window, rendererOptions, &error);
  if (!renderer) {
    std::fprintf(stderr, "treadline: cannot draw in the window: %s\n", error.c_str());
    return 1;
  }

  session->SetScreen(window->DrawableSize(), window->DisplayDpi());
  if (!session->LoadMainScene()) engine::Log::Warn("no main scene ({}); the window stays empty", kMainScene);

  {
    engine::EventPump pump(*window);
    engine::FramePacer pacer;
    engine::RendererPainter painter(*renderer);
    bool running = true;
    while (running) {
      const int ticks = pacer.WaitForTicks();
      if (session->Suspended()) pacer.Reset();  // no catching up on the time spent suspended
      for (int i = 0; i < ticks && running; ++i) {
        running = pump.Poll(session->Input());
        session->SetPaused(session->Input().Paused());
        const glm::ivec2 drawable = window->DrawableSize();
        engine::FeedInterface(session->GetScene(), session->Input().Events(),
                              glm::vec2(static_cast<float>(drawable.x), static_cast<float>(drawable.y)));
        if (running) session->Tick();
      }
      engine::DrawScene(session->GetScene(), *renderer, painter);
      renderer->Present();
    }
  }
  renderer.reset();  // before its window
  return 0;
}

}  // namespace app
