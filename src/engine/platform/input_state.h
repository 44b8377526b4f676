#pragma once
// What the input devices are doing this frame: keys and buttons that went down, are held or
// came up, the pointer, every finger on the screen, typed text, and the window's notices. Fed
// one InputEvent at a time between BeginFrame calls.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/input_event.h"

namespace engine {

struct Finger {
  std::int64_t id = 0;
  glm::vec2 position{0.0f, 0.0f};
  bool down = false;  // touched this frame
  bool up = false;    // lifted this frame; gone from the list next frame
};

class InputState {
 public:
  /// Forgets what happened last frame; held keys, buttons and fingers stay.
  void BeginFrame();
  void Apply(const InputEvent& event);

  /// Key names as InputEvent gives them, in any case.
  bool KeyDown(std::string_view key) const;
  bool KeyHeld(std::string_view key) const;
  bool KeyUp(std::string_view key) const;

  bool MouseDown(MouseButton button) const { return mouseDown[Index(button)]; }
  bool MouseHeld(MouseButton button) const { return mouseHeld[Index(button)]; }
  bool MouseUp(MouseButton button) const { return mouseUp[Index(button)]; }
  glm::vec2 MousePosition() const { return mousePosition; }
  glm::vec2 Wheel() const { return wheel; }

  const std::vector<Finger>& Fingers() const { return fingers; }
  const Finger* FindFinger(std::int64_t id) const;
  const std::string& Text() const { return text; }

  bool QuitRequested() const { return quit; }
  bool Paused() const { return paused; }
  bool Focused() const { return focused; }
  /// The window's drawable size after a resize this frame, else {0, 0}.
  glm::ivec2 Resized() const { return resized; }

  /// This frame's events in the order they came.
  const std::vector<InputEvent>& Events() const { return events; }

 private:
  static constexpr size_t kButtons = 6;
  static size_t Index(MouseButton button) { return static_cast<size_t>(button) % kButtons; }
  static bool Contains(const std::vector<std::string>& keys, std::string_view key);

  std::vector<std::string> held;
  std::vector<std::string> pressed;
  std::vector<std::string> released;
  std::array<bool, kButtons> mouseDown{};
  std::array<bool, kButtons> mouseHeld{};
  std::array<bool, kButtons> mouseUp{};
  glm::vec2 mousePosition{0.0f, 0.0f};
  glm::vec2 wheel{0.0f, 0.0f};
  std::vector<Finger> fingers;
  std::string text;
  std::vector<InputEvent> events;
  glm::ivec2 resized{0, 0};
  bool quit = false;
  bool paused = false;
  bool focused = true;
};

}  // namespace engine
