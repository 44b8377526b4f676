#pragma once
// Where the operating system's events enter the engine. EventTranslator turns one SDL event
// into engine InputEvents (pointer positions into drawable pixels, y up); EventPump drains the
// queue once a frame into an InputState and handles the window's own keys (F11: full screen).

#include <glm/vec2.hpp>
#include <vector>

#include "engine/platform/input_event.h"

union SDL_Event;

namespace engine {

class InputState;
class Window;

class EventTranslator {
 public:
  /// The window's size in points (what mouse events use) and in drawable pixels.
  void SetViewport(glm::ivec2 windowPoints, glm::ivec2 drawablePixels);

  /// Appends what event means to out; events that mean nothing to the game add nothing.
  void Translate(const SDL_Event& event, std::vector<InputEvent>& out) const;

 private:
  glm::vec2 FromPoints(float x, float y) const;
  glm::vec2 FromNormalised(float x, float y) const;

  glm::vec2 points{1.0f, 1.0f};
  glm::vec2 pixels{1.0f, 1.0f};
};

class EventPump {
 public:
  explicit EventPump(Window& window);

  /// Starts input's frame and applies every pending event. Returns false once quit is asked.
  bool Poll(InputState& input);

 private:
  Window& window;
  EventTranslator translator;
  std::vector<InputEvent> scratch;
};

}  // namespace engine
