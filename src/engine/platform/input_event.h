#pragma once
// One thing the player or the system did, in the engine's terms: the platform layer turns the
// operating system's events into these, and the driver and tests make them directly.
//
// Positions are output pixels from the bottom-left corner, y up: the screen coordinates of the
// interface and the camera.

#include <cstdint>
#include <glm/vec2.hpp>
#include <string>

namespace engine {

enum class InputEventType : std::uint8_t {
  MouseMove,
  MouseDown,
  MouseUp,
  MouseWheel,  // delta: steps, x to the right, y away from the player; position: the pointer
  FingerDown,
  FingerMove,
  FingerUp,
  KeyDown,  // key: a name such as "A", "Left", "Space", "Escape", "F11"
  KeyUp,
  Text,     // text: what the keyboard typed, UTF-8
  Resized,  // size: the new drawable size in pixels
  Pause,    // on: true when the application goes to the background or is minimised
  Focus,    // on: true when the window gains keyboard focus
  Quit,
};

enum class MouseButton : std::uint8_t { Left = 1, Middle = 2, Right = 3, Back = 4, Forward = 5 };

struct InputEvent {
  InputEventType type = InputEventType::Quit;
  glm::vec2 position{0.0f, 0.0f};
  glm::vec2 delta{0.0f, 0.0f};  // movement in pixels, or wheel steps
  MouseButton button = MouseButton::Left;
  std::int64_t finger = 0;  // stays the same from a finger's down to its up
  std::string key;
  bool repeat = false;  // a key held long enough to repeat
  std::string text;
  bool on = false;
  glm::ivec2 size{0, 0};

  static InputEvent Key(InputEventType type, std::string name) {
    InputEvent event;
    event.type = type;
    event.key = std::move(name);
    return event;
  }
  static InputEvent Typed(std::string typed) {
    InputEvent event;
    event.type = InputEventType::Text;
    event.text = std::move(typed);
    return event;
  }
  static InputEvent Finger(InputEventType type, std::int64_t id, glm::vec2 at) {
    InputEvent event;
    event.type = type;
    event.finger = id;
    event.position = at;
    return event;
  }
  static InputEvent Mouse(InputEventType type, glm::vec2 at, MouseButton pressed = MouseButton::Left) {
    InputEvent event;
    event.type = type;
    event.position = at;
    event.button = pressed;
    return event;
  }
  static InputEvent Flag(InputEventType type, bool value) {
    InputEvent event;
    event.type = type;
    event.on = value;
    return event;
  }
};

}  // namespace engine
