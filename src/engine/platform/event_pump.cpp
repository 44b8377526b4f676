/*
 * Drains SDL's event queue once a frame and feeds the result to the engine's InputState. Poll
 * starts the frame, gives the translator the window's two sizes, then passes each SDL event
 * through a scratch list that ends up holding one translated event or none. Pointer positions,
 * mouse movement and resize sizes are scaled by the ratio of those two sizes, so the sizes must be
 * set before anything is translated. The full screen key is acted on here, after the input state
 * has received it.
 */
#include "engine/platform/event_pump.h"

#include <SDL2/SDL.h>

#include "engine/platform/input_state.h"
#include "engine/render/window.h"

namespace engine {
namespace {

constexpr char kFullscreenKey[] = "F11";

// The left button, and any button number without a case of its own, comes out as Left.
MouseButton ToButton(Uint8 button) {
  switch (button) {
    case SDL_BUTTON_MIDDLE: return MouseButton::Middle;
    case SDL_BUTTON_RIGHT: return MouseButton::Right;
    case SDL_BUTTON_X1: return MouseButton::Back;
    case SDL_BUTTON_X2: return MouseButton::Forward;
    default: return MouseButton::Left;
  }
}

}  // namespace

// A size with a zero or negative side is ignored and the last good one stays, so the divisions by
// points never meet zero.
void EventTranslator::SetViewport(glm::ivec2 windowPoints, glm::ivec2 drawablePixels) {
  if (windowPoints.x > 0 && windowPoints.y > 0) points = glm::vec2{windowPoints};
  if (drawablePixels.x > 0 && drawablePixels.y > 0) pixels = glm::vec2{drawablePixels};
}

// Scales, then flips y from top-down to bottom-up. With an 800x600 window and a 1600x1200
// drawable, (100, 50) becomes (200, 1200 - 100) = (200, 1100).
glm::vec2 EventTranslator::FromPoints(float x, float y) const {
  return {x * pixels.x / points.x, pixels.y - y * pixels.y / points.y};
}

// SDL gives finger positions as fractions of the window, so only the pixel size matters: (0.25,
// 0.25) on 1600x1200 becomes (400, 900).
glm::vec2 EventTranslator::FromNormalised(float x, float y) const { return {x * pixels.x, (1.0f - y) * pixels.y}; }

void EventTranslator::Translate(const SDL_Event& event, std::vector<InputEvent>& out) const {
  // A fresh InputEvent has type Quit, so events without meaning must return, not break: a break
  // would reach the push_back and ask the program to quit.
  InputEvent result;
  switch (event.type) {
    case SDL_MOUSEMOTION:
      // Touch screens also send a made-up mouse; the finger events already tell it.
      if (event.motion.which == SDL_TOUCH_MOUSEID) return;
      result.type = InputEventType::MouseMove;
      result.position = FromPoints(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y));
      // A movement is scaled and its y negated, without the height offset a position needs.
      result.delta = {static_cast<float>(event.motion.xrel) * pixels.x / points.x,
                      -static_cast<float>(event.motion.yrel) * pixels.y / points.y};
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.which == SDL_TOUCH_MOUSEID) return;
      result.type = event.type == SDL_MOUSEBUTTONDOWN ? InputEventType::MouseDown : InputEventType::MouseUp;
      result.position = FromPoints(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
      result.button = ToButton(event.button.button);
      break;
    case SDL_MOUSEWHEEL: {
      if (event.wheel.which == SDL_TOUCH_MOUSEID) return;
      // With flipped scrolling SDL reports both axes with the opposite sign; multiplying by -1
      // brings them back to the usual directions.
      const float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
      result.type = InputEventType::MouseWheel;
      result.position = FromPoints(static_cast<float>(event.wheel.mouseX), static_cast<float>(event.wheel.mouseY));
      result.delta = {event.wheel.preciseX * flip, event.wheel.preciseY * flip};
      break;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      // And a mouse may be sent on as a made-up finger; the mouse events already tell it.
      if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) return;
      result.type = event.type == SDL_FINGERDOWN ? InputEventType::FingerDown
                    : event.type == SDL_FINGERUP ? InputEventType::FingerUp
                                                 : InputEventType::FingerMove;
      result.finger = static_cast<std::int64_t>(event.tfinger.fingerId);
      result.position = FromNormalised(event.tfinger.x, event.tfinger.y);
      result.delta = {event.tfinger.dx * pixels.x, -event.tfinger.dy * pixels.y};
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      const char* name = SDL_GetKeyName(event.key.keysym.sym);
      if (!name || name[0] == '\0') return;
      result.type = event.type == SDL_KEYDOWN ? InputEventType::KeyDown : InputEventType::KeyUp;
      // Copies the name, since SDL may reuse the buffer behind it on the next SDL_GetKeyName call.
      result.key = name;
      result.repeat = event.key.repeat != 0;
      break;
    }
    case SDL_TEXTINPUT:
      result.type = InputEventType::Text;
      result.text = event.text.text;
      break;
    case SDL_QUIT: result.type = InputEventType::Quit; break;
    case SDL_APP_WILLENTERBACKGROUND:
    case SDL_APP_DIDENTERFOREGROUND:
      result.type = InputEventType::Pause;
      result.on = event.type == SDL_APP_WILLENTERBACKGROUND;
      break;
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
          result.type = InputEventType::Resized;
          // SDL gives the new size in points. Adding 0.5 before the cast rounds to the nearest
          // pixel: 801 points at a ratio of 1.5 is 1201.5, stored as 1202.
          result.size = {static_cast<int>(static_cast<float>(event.window.data1) * pixels.x / points.x + 0.5f),
                         static_cast<int>(static_cast<float>(event.window.data2) * pixels.y / points.y + 0.5f)};
          break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_RESTORED:
          result.type = InputEventType::Pause;
          result.on = event.window.event == SDL_WINDOWEVENT_MINIMIZED;
          break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_FOCUS_LOST:
          result.type = InputEventType::Focus;
          result.on = event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED;
          break;
        case SDL_WINDOWEVENT_CLOSE: result.type = InputEventType::Quit; break;
        default: return;
      }
      break;
    default: return;
  }
  out.push_back(std::move(result));
}

EventPump::EventPump(Window& window) : window(window) {}

bool EventPump::Poll(InputState& input) {
  // Must come before the loop, as it clears the presses and releases that the loop records.
  input.BeginFrame();
  translator.SetViewport(window.Size(), window.DrawableSize());
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    // The size can change in the middle of the queue; refreshing first lets this event and those
    // after it use the new ratio.
    if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
      translator.SetViewport(window.Size(), window.DrawableSize());
    }
    scratch.clear();
    translator.Translate(event, scratch);
    for (const InputEvent& translated : scratch) {
      input.Apply(translated);
      // Repeats are left out so that holding the key toggles once, not back and forth.
      if (translated.type == InputEventType::KeyDown && !translated.repeat && translated.key == kFullscreenKey) {
        window.ToggleFullscreen();
      }
    }
  }
  // BeginFrame does not clear the quit flag, so once this is false it stays false for that input
  // state.
  return !input.QuitRequested();
}

}  // namespace engine
