/*
 * Folds a frame's events into state that game code can query at any time during the frame. Apply
 * updates two kinds of data: lasting state, such as held keys and the pointer, and per-frame
 * records, such as presses, releases and wheel steps, which BeginFrame clears. A key tapped within
 * one frame therefore shows as both pressed and released, though no longer held.
 */
#include "engine/platform/input_state.h"

#include <algorithm>
#include <cctype>

namespace engine {

namespace {

// Key names compare without regard to case, so "space" in a script finds "Space".
bool SameKey(std::string_view a, std::string_view b) {
  // The sizes are compared first because std::equal reads as many characters from b as a has. The
  // casts keep negative char values out of std::tolower, where they are undefined.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

}  // namespace

bool InputState::Contains(const std::vector<std::string>& keys, std::string_view key) {
  return std::any_of(keys.begin(), keys.end(), [&](const std::string& held) { return SameKey(held, key); });
}

void InputState::BeginFrame() {
  pressed.clear();
  released.clear();
  mouseDown.fill(false);
  mouseUp.fill(false);
  wheel = {0.0f, 0.0f};
  // A lifted finger stays listed through the frame of its lift, so readers can see it, and goes
  // here.
  std::erase_if(fingers, [](const Finger& finger) { return finger.up; });
  for (Finger& finger : fingers) finger.down = false;
  text.clear();
  events.clear();
  resized = {0, 0};
}

void InputState::Apply(const InputEvent& event) {
  // Logged before any filtering, so Events also has the repeats and unmatched releases ignored
  // below.
  events.push_back(event);
  switch (event.type) {
    case InputEventType::KeyDown:
      if (event.repeat || Contains(held, event.key)) break;
      held.push_back(event.key);
      pressed.push_back(event.key);
      break;
    case InputEventType::KeyUp:
      if (!Contains(held, event.key)) break;
      std::erase_if(held, [&](const std::string& name) { return SameKey(name, event.key); });
      released.push_back(event.key);
      break;
    case InputEventType::Text: text += event.text; break;
    case InputEventType::MouseMove: mousePosition = event.position; break;
    case InputEventType::MouseDown:
      mousePosition = event.position;
      mouseDown[Index(event.button)] = true;
      mouseHeld[Index(event.button)] = true;
      break;
    case InputEventType::MouseUp:
      mousePosition = event.position;
      // A release counts only if the press was seen, as for keys.
      if (mouseHeld[Index(event.button)]) mouseUp[Index(event.button)] = true;
      mouseHeld[Index(event.button)] = false;
      break;
    case InputEventType::MouseWheel: wheel += event.delta; break;
    case InputEventType::FingerDown: {
      // A finger id that is reused while its earlier touch is still listed starts a new touch.
      std::erase_if(fingers, [&](const Finger& finger) { return finger.id == event.finger && finger.up; });
      fingers.push_back({event.finger, event.position, true, false});
      break;
    }
    case InputEventType::FingerMove:
    case InputEventType::FingerUp:
      for (Finger& finger : fingers) {
        // Skips a touch already lifted, so a late move cannot shift it.
        if (finger.id != event.finger || finger.up) continue;
        finger.position = event.position;
        if (event.type == InputEventType::FingerUp) finger.up = true;
      }
      break;
    case InputEventType::Focus:
      focused = event.on;
      if (!focused) {
        // Keys released while another window has focus never report it; let go of them all.
        for (std::string& key : held) released.push_back(std::move(key));
        held.clear();
        for (size_t i = 0; i < kButtons; ++i) {
          if (mouseHeld[i]) mouseUp[i] = true;
          mouseHeld[i] = false;
        }
      }
      break;
    case InputEventType::Pause: paused = event.on; break;
    case InputEventType::Resized: resized = event.size; break;
    case InputEventType::Quit: quit = true; break;
  }
}

bool InputState::KeyDown(std::string_view key) const { return Contains(pressed, key); }
bool InputState::KeyHeld(std::string_view key) const { return Contains(held, key); }
bool InputState::KeyUp(std::string_view key) const { return Contains(released, key); }

const Finger* InputState::FindFinger(std::int64_t id) const {
  // A finger lifted this frame is not found here, though Fingers still lists it.
  for (const Finger& finger : fingers) {
    if (finger.id == id && !finger.up) return &finger;
  }
  return nullptr;
}

}  // namespace engine
