/*
 * Opens an SDL window, reports its size and density, and parses a "WIDTHxHEIGHT" text into a size.
 * Create takes a reference to SDL's video and events before it makes the window, and the
 * destructor gives that reference back, so several windows can exist at once. Sizes come in two
 * units: points, which the window system uses, and pixels, which are drawn into; DpiScale is the
 * ratio of the two. Failures while opening reach the caller through a null result and the optional
 * error text.
 */
#include "engine/render/window.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <charconv>

#include "engine/base/log.h"

namespace engine {
namespace {

constexpr int kMaxWindowSide = 16384;  // pixels; no display or texture goes past it
constexpr float kBaselineDpi = 96.0f;

}  // namespace

// "1280x720" splits at the first 'x' into 1280 and 720. Only a lowercase 'x' separates.
std::optional<glm::ivec2> ParseWindowSize(std::string_view text) {
  const size_t cross = text.find('x');
  if (cross == std::string_view::npos) return std::nullopt;
  auto number = [](std::string_view part) -> std::optional<int> {
    int value = 0;
    const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
    // The end check rejects trailing characters: in "800x600x2" the second part is "600x2", where
    // parsing stops at the 'x'. An empty part, as in "800x", fails with an error code.
    if (error != std::errc() || end != part.data() + part.size() || value < 1 || value > kMaxWindowSide) {
      return std::nullopt;
    }
    return value;
  };
  const auto width = number(text.substr(0, cross));
  const auto height = number(text.substr(cross + 1));
  if (!width || !height) return std::nullopt;
  return glm::ivec2{*width, *height};
}

std::unique_ptr<Window> Window::Create(const WindowOptions& options, std::string* error) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    if (error) *error = std::string("video: ") + SDL_GetError();
    return nullptr;
  }
  // The graphics driver stays loaded until the process ends: one reference to video and to the
  // OpenGL library is never given back. Unloading them with the last window leaves the driver's own
  // allocations behind as leaks, and a later window would pay for loading them again.
  static const bool keptLoaded = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0 && SDL_GL_LoadLibrary(nullptr) == 0;
  (void)keptLoaded;
  std::uint32_t flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  if (options.hidden) flags |= SDL_WINDOW_HIDDEN;
  SDL_Window* handle = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        options.size.x, options.size.y, flags);
  if (!handle) {
    if (error) *error = std::string("window: ") + SDL_GetError();
    // No Window exists yet whose destructor would do it, so the reference taken above is returned
    // here.
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return nullptr;
  }
  // A size asked for on the command line wins over the usual minimum.
  SDL_SetWindowMinimumSize(handle, std::min(options.minSize.x, options.size.x),
                           std::min(options.minSize.y, options.size.y));
  // From here the Window owns the handle, and its destructor releases both handle and subsystems.
  std::unique_ptr<Window> window(new Window(handle));
  if (!options.iconPath.empty()) {
    std::string iconError;
    // A missing icon is only logged; the window still opens.
    if (!window->SetIcon(options.iconPath, &iconError)) Log::Warn("window icon: {}", iconError);
  }
  return window;
}

Window::~Window() {
  // The window goes first, while the video subsystem it belongs to is still held.
  SDL_DestroyWindow(window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

glm::ivec2 Window::Size() const {
  glm::ivec2 size{0, 0};
  SDL_GetWindowSize(window, &size.x, &size.y);
  return size;
}

glm::ivec2 Window::DrawableSize() const {
  glm::ivec2 size{0, 0};
  SDL_GetWindowSizeInPixels(window, &size.x, &size.y);
  return size;
}

// Pixels per point, from the widths alone: 2560 pixels over 1280 points gives 2. A zero width
// gives 1 instead of a division by zero.
float Window::DpiScale() const {
  const glm::ivec2 points = Size();
  if (points.x <= 0) return 1.0f;
  return static_cast<float>(DrawableSize().x) / static_cast<float>(points.x);
}

// The display's diagonal DPI, or 96 when SDL cannot tell or reports nothing positive.
float Window::DisplayDpi() const {
  float diagonal = 0.0f;
  const int display = SDL_GetWindowDisplayIndex(window);
  if (display < 0 || SDL_GetDisplayDPI(display, &diagonal, nullptr, nullptr) != 0 || diagonal <= 0.0f) {
    return kBaselineDpi;
  }
  return diagonal;
}

void Window::SetTitle(const std::string& title) { SDL_SetWindowTitle(window, title.c_str()); }

bool Window::SetIcon(const std::string& pngPath, std::string* error) {
  SDL_Surface* icon = IMG_Load(pngPath.c_str());
  if (!icon) {
    if (error) *error = pngPath + ": " + IMG_GetError();
    return false;
  }
  SDL_SetWindowIcon(window, icon);
  // SDL keeps its own copy of the icon, so the surface can go at once.
  SDL_FreeSurface(icon);
  return true;
}

// Takes points, not pixels, and does nothing in full screen.
void Window::SetSize(glm::ivec2 points) {
  if (IsFullscreen()) return;
  SDL_SetWindowSize(window, points.x, points.y);
}

glm::ivec2 Window::MinimumSize() const {
  glm::ivec2 size(0);
  SDL_GetWindowMinimumSize(window, &size.x, &size.y);
  return size;
}

// Uses the desktop's own resolution, without a mode switch. A failure is only logged, so
// IsFullscreen tells what really happened.
void Window::SetFullscreen(bool on) {
  if (SDL_SetWindowFullscreen(window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
    Log::Warn("full screen: {}", SDL_GetError());
  }
}

bool Window::IsFullscreen() const { return (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0; }

std::uint32_t Window::Id() const { return SDL_GetWindowID(window); }

}  // namespace engine
