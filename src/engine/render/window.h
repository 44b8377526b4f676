#pragma once
// The game's window. It is resizable and draws at the display's full pixel density: sizes in
// "points" are what the desktop uses to place windows, drawable sizes are real pixels, and all
// drawing and pointer positions use the latter. Under SDL_VIDEODRIVER=offscreen the same window
// exists without a display, with OpenGL through EGL, which the driver and tests use.

#include <cstdint>
#include <glm/vec2.hpp>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

struct SDL_Window;

namespace engine {

struct WindowOptions {
  std::string title = "Treadline";
  glm::ivec2 size{1280, 720};    // points
  glm::ivec2 minSize{480, 320};  // points
  std::string iconPath;          // PNG; empty for none
  bool fullscreen = false;       // desktop full screen
  bool hidden = false;           // for drawing without showing anything
};

/// "1280x720" → {1280, 720}; empty unless both are whole numbers from 1 to 16384.
std::optional<glm::ivec2> ParseWindowSize(std::string_view text);

class Window {
 public:
  /// Empty with a reason in error when no window can be made.
  static std::unique_ptr<Window> Create(const WindowOptions& options, std::string* error = nullptr);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  glm::ivec2 Size() const;          // points
  glm::ivec2 DrawableSize() const;  // pixels
  /// Pixels per point: 2 on a typical high-density display, 1 elsewhere.
  float DpiScale() const;
  /// The display's dots per inch as the system reports it; 96 when it does not.
  float DisplayDpi() const;

  /// A new size in points (a window in full screen keeps the screen's).
  void SetSize(glm::ivec2 points);
  glm::ivec2 MinimumSize() const;  // points

  void SetTitle(const std::string& title);
  bool SetIcon(const std::string& pngPath, std::string* error = nullptr);
  void SetFullscreen(bool on);
  bool IsFullscreen() const;
  void ToggleFullscreen() { SetFullscreen(!IsFullscreen()); }

  std::uint32_t Id() const;
  SDL_Window* NativeHandle() const { return window; }

 private:
  explicit Window(SDL_Window* handle) : window(handle) {}
  SDL_Window* window;
};

}  // namespace engine
