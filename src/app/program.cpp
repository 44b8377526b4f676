/*
 * Opens the window, shows a splash, starts the game session, then loops until the event pump
 * reports the end. Each pass waits for the pacer, runs the ticks that are due, and draws one
 * picture however many ticks that was. Within a tick, input goes from the pump through the
 * session's input state to the interface before the session ticks. A window, renderer or session
 * that cannot be made ends the program with 1.
 */
#include "app/program.h"

#include <cstdio>

#include "app/page_keeper.h"
#include "app/run_report.h"
#include "app/shown_screens.h"
#include "app/window_shape.h"

#include "engine/base/log.h"
#include "engine/frame/frame.h"
#include "engine/frame/renderer_painter.h"
#include "engine/platform/event_pump.h"
#include "engine/platform/frame_pacer.h"
#include "engine/render/renderer.h"
#include "engine/render/window.h"
#include "host/desktop_mediation_network.h"

namespace app {
namespace {

constexpr const char* kSplash = "splash";  // what the run report calls the first picture

// The first root with an atlas folder wins. Without one, the first root's path is returned even
// though no folder is there. The error_code overload makes an unreadable root count as a miss
// instead of throwing.
std::string AtlasFolder(const std::vector<std::filesystem::path>& roots) {
  for (const auto& root : roots) {
    std::error_code error;
    if (std::filesystem::is_directory(root / "atlas", error)) return (root / "atlas").string();
  }
  return roots.empty() ? std::string("atlas") : (roots.front() / "atlas").string();
}

// Empty when no root has the icon; ShowSplash then draws the ink alone.
std::string IconPath(const std::vector<std::filesystem::path>& roots) {
  for (const auto& root : roots) {
    std::error_code error;
    if (std::filesystem::is_regular_file(root / "icon.png", error)) return (root / "icon.png").string();
  }
  return {};
}

constexpr engine::Color kSplashInk{0.106f, 0.082f, 0.2f, 1.0f};  // #1B1533, the game's ink

/// One picture of the game's icon on its ink, while everything else loads.
// A window dragged out of the shapes the screens are laid out for is put back at once.
void KeepToShapes(engine::Window& window) {
  if (window.IsFullscreen()) return;
  const glm::ivec2 size = window.Size();
  const glm::ivec2 wanted = WithinShapes(size, window.MinimumSize());
  if (wanted != size) window.SetSize(wanted);
}

void ShowSplash(engine::Renderer& renderer, const std::string& iconPath) {
  renderer.BeginFrame(kSplashInk);
  if (!iconPath.empty()) {
    const engine::Sprite icon = renderer.WholeTexture(renderer.AddTextureFile(iconPath));
    const glm::ivec2 output = renderer.OutputSize();
    // Half the output size is its centre: 1920x1080 puts the icon at (960, 540).
    if (icon.Valid()) renderer.Screen().AddSprite(icon, glm::vec2(output) * 0.5f);
  }
  renderer.EndFrame();
}

}  // namespace

int RunProgram(const Options& options, const std::vector<std::filesystem::path>& assetRoots) {
  std::unique_ptr<RunReport> report = RunReport::FromEnvironment();
  if (report) report->Started(RunReport::NowMs());
  // The window comes first and shows the splash while the game loads behind it: the player sees
  // the program answer at once rather than an empty desktop for the second that loading takes.
  std::string error;
  engine::WindowOptions windowOptions;
  if (options.size) windowOptions.size = {options.size->width, options.size->height};
  // Comes after the player's size, so a size that ParseWindowSize took can still be changed here.
  windowOptions.size = WithinShapes(windowOptions.size, windowOptions.minSize);
  windowOptions.fullscreen = options.fullscreen;
  windowOptions.iconPath = IconPath(assetRoots);
  auto window = engine::Window::Create(windowOptions, &error);
  if (!window) {
    std::fprintf(stderr, "treadline: cannot open a window: %s\n", error.c_str());
    return 1;
  }
  if (report) report->WindowOpened();
  engine::RendererOptions rendererOptions;
  rendererOptions.atlasDir = AtlasFolder(assetRoots);
  // A 1280x720 drawable needs one texel a pixel and gets 0.5; 1920x1080 needs 1.5 and gets 1.
  rendererOptions.textureScale = PageKeeper::TextureScaleFor(window->DrawableSize());
  auto renderer = engine::Renderer::Create(*window, rendererOptions, &error);
  if (!renderer) {
    std::fprintf(stderr, "treadline: cannot draw in the window: %s\n", error.c_str());
    return 1;
  }
  ShowSplash(*renderer, windowOptions.iconPath);
  if (report) report->Presented(kSplash, renderer->DrawCallCount());

  SessionOptions sessionOptions;
  sessionOptions.dataDir = options.dataDir;
  sessionOptions.remoteConfig = options.remoteConfig;
  sessionOptions.assetRoots = assetRoots;
  auto session = GameSession::Start(sessionOptions, error);
  if (!session) {
    std::fprintf(stderr, "treadline: %s\n", error.c_str());
    return 1;
  }
  if (!session->StartNotice().empty()) std::fprintf(stderr, "treadline: %s\n", session->StartNotice().c_str());

  // Start left these facts at zero; the real ones go in before the main scene is instantiated.
  session->SetScreen(window->DrawableSize(), window->DisplayDpi());
  if (!session->LoadMainScene()) engine::Log::Warn("no main scene ({}); the window stays empty", kMainScene);
  if (report) report->SceneLoaded();

  {
    // PageKeeper holds a reference to the renderer, so this block must close before the renderer
    // is reset.
    engine::EventPump pump(*window);
    engine::FramePacer pacer;
    engine::RendererPainter painter(*renderer);
    PageKeeper pages(*renderer);
    bool running = true;
    while (running) {
      const int ticks = pacer.WaitForTicks();
      // The ticks already handed out still run: the ads' scene moves only through Tick, and that
      // is how a suspension by an ad ends.
      if (session->Suspended()) pacer.Reset();  // no catching up on the time spent suspended
      for (int i = 0; i < ticks && running; ++i) {
        running = pump.Poll(session->Input());
        KeepToShapes(*window);
        session->SetPaused(session->Input().Paused());
        // Read after KeepToShapes, which may just have resized the window.
        const glm::ivec2 drawable = window->DrawableSize();
        pages.SetDrawableSize(drawable);
        if (report) report->Input(session->Input().Events(), glm::vec2(drawable));
        session->FeedInput(session->Input().Events(),
                           glm::vec2(static_cast<float>(drawable.x), static_cast<float>(drawable.y)));
        // After a quit the last input is still fed and a last picture drawn, but the game does not
        // advance.
        if (running) session->Tick();
      }
      engine::DrawScene(session->GetScene(), *renderer, painter);
      // Drawn second, so that ads and the purchase sheet cover the game.
      engine::DrawInterfaceOver(session->AdNetwork().Overlay(), *renderer, painter);
      renderer->Present();
      const std::string screens = ShownScreens(session->GetScene());
      // Once per picture, not per tick, because the keeper's countdown is in presented frames.
      pages.Presented(screens);
      if (report) report->Presented(&session->GetScene(), screens, renderer->DrawCallCount());
    }
  }
  renderer.reset();  // before its window
  // May take about two seconds if the store stays locked. The session's destructor tries again but
  // cannot tell the player, hence this call; the exit code stays 0 either way.
  if (const std::string unsaved = session->SaveAtExit(); !unsaved.empty()) {
    std::fprintf(stderr, "treadline: %s\n", unsaved.c_str());
  }
  return 0;
}

}  // namespace app
