// SDL events into engine input, and the per-frame input state built from them.

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <functional>

#include "engine/platform/event_pump.h"
#include "engine/platform/input_state.h"
#include "engine/render/window.h"

namespace engine {
namespace {

// Zeroes the whole event, so fields a test leaves out have known values. The type is set before
// fill runs; an empty fill is skipped, which suits events that are nothing but a type.
SDL_Event Make(std::uint32_t type, const std::function<void(SDL_Event&)>& fill = {}) {
  SDL_Event event{};
  event.type = type;
  if (fill) fill(event);
  return event;
}

// Sets the key code but leaves the scan code zero, so the key names expected below have to come
// from the key code.
SDL_Event KeyEvent(std::uint32_t type, SDL_Keycode key, bool repeat = false) {
  return Make(type, [&](SDL_Event& e) {
    e.key.keysym.sym = key;
    e.key.repeat = repeat ? 1 : 0;
  });
}

// data1 and data2 mean what the id makes them mean: a width and height for a size change, a
// position for a move.
SDL_Event WindowEvent(SDL_WindowEventID id, int data1 = 0, int data2 = 0) {
  return Make(SDL_WINDOWEVENT, [&](SDL_Event& e) {
    e.window.event = static_cast<Uint8>(id);
    e.window.data1 = data1;
    e.window.data2 = data2;
  });
}

// SDL gives finger positions as fractions of the window, from 0 to 1 with y down, not in points as
// for the mouse. The default touch id stands for an ordinary touch device; passing
// SDL_MOUSE_TOUCHID makes a finger that SDL derived from the mouse.
SDL_Event FingerEvent(std::uint32_t type, SDL_FingerID id, float x, float y, SDL_TouchID touch = 1) {
  return Make(type, [&](SDL_Event& e) {
    e.tfinger.touchId = touch;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
  });
}

TEST(EventTranslator, TranslatesEachKindOfEvent) {
  // A window of 400 x 300 points drawn at 800 x 600 pixels, as on a high-density display.
  EventTranslator translator;
  // Two pixels to a point, so a position or size passed on unscaled comes out at half the expected
  // value.
  translator.SetViewport({400, 300}, {800, 600});
  struct Case {
    const char* name;
    SDL_Event event;
    InputEvent expected;
  };
  // From (100, 50) in points: x = 100 * 2 = 200, and y = 600 - 50 * 2 = 500, because y is measured
  // up from the bottom.
  InputEvent mouseMove = InputEvent::Mouse(InputEventType::MouseMove, {200.0f, 500.0f});
  // The window's top-left corner, (0, 0) to SDL, is at the full height here.
  InputEvent rightDown = InputEvent::Mouse(InputEventType::MouseDown, {0.0f, 600.0f}, MouseButton::Right);
  InputEvent resized;
  resized.type = InputEventType::Resized;
  // The event carries 500 x 400 points, which the scale of two turns into pixels.
  resized.size = {1000, 800};
  InputEvent repeatLeft = InputEvent::Key(InputEventType::KeyDown, "Left");
  repeatLeft.repeat = true;
  // Fingers scale by the pixel size directly: (0.25, 0.75) gives x = 0.25 * 800 = 200 and y = (1 -
  // 0.75) * 600 = 150.
  const Case cases[] = {
      {"mouse position in pixels, y up",
       Make(SDL_MOUSEMOTION,
            [](SDL_Event& e) {
              e.motion.x = 100;
              e.motion.y = 50;
            }),
       mouseMove},
      {"mouse button",
       Make(SDL_MOUSEBUTTONDOWN,
            [](SDL_Event& e) {
              e.button.button = SDL_BUTTON_RIGHT;
              e.button.x = 0;
              e.button.y = 0;
            }),
       rightDown},
      {"finger down", FingerEvent(SDL_FINGERDOWN, 7, 0.25f, 0.75f),
       InputEvent::Finger(InputEventType::FingerDown, 7, {200.0f, 150.0f})},
      {"second finger moves", FingerEvent(SDL_FINGERMOTION, 8, 1.0f, 0.0f),
       InputEvent::Finger(InputEventType::FingerMove, 8, {800.0f, 600.0f})},
      {"finger up", FingerEvent(SDL_FINGERUP, 7, 0.5f, 0.5f),
       InputEvent::Finger(InputEventType::FingerUp, 7, {400.0f, 300.0f})},
      {"letter", KeyEvent(SDL_KEYDOWN, SDLK_a), InputEvent::Key(InputEventType::KeyDown, "A")},
      {"arrow repeating", KeyEvent(SDL_KEYDOWN, SDLK_LEFT, true), repeatLeft},
      {"space up", KeyEvent(SDL_KEYUP, SDLK_SPACE), InputEvent::Key(InputEventType::KeyUp, "Space")},
      {"escape", KeyEvent(SDL_KEYDOWN, SDLK_ESCAPE), InputEvent::Key(InputEventType::KeyDown, "Escape")},
      {"function key", KeyEvent(SDL_KEYDOWN, SDLK_F11), InputEvent::Key(InputEventType::KeyDown, "F11")},
      {"typed text", Make(SDL_TEXTINPUT, [](SDL_Event& e) { SDL_strlcpy(e.text.text, "\xc3\xa9", 8); }),
       InputEvent::Typed("\xc3\xa9")},
      {"resize in drawable pixels", WindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED, 500, 400), resized},
      {"minimised pauses", WindowEvent(SDL_WINDOWEVENT_MINIMIZED), InputEvent::Flag(InputEventType::Pause, true)},
      {"restored resumes", WindowEvent(SDL_WINDOWEVENT_RESTORED), InputEvent::Flag(InputEventType::Pause, false)},
      {"background pauses", Make(SDL_APP_WILLENTERBACKGROUND), InputEvent::Flag(InputEventType::Pause, true)},
      {"focus lost", WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST), InputEvent::Flag(InputEventType::Focus, false)},
      {"close", WindowEvent(SDL_WINDOWEVENT_CLOSE), InputEvent::Flag(InputEventType::Quit, false)},
      {"quit", Make(SDL_QUIT), InputEvent::Flag(InputEventType::Quit, false)},
  };
  for (const Case& test : cases) {
    std::vector<InputEvent> out;
    translator.Translate(test.event, out);
    // Asserted, not just expected, since out[0] is read next.
    ASSERT_EQ(out.size(), 1u) << test.name;
    const InputEvent& got = out[0];
    const InputEvent& want = test.expected;
    // Every kind of event is compared on all these fields, so a value set where it does not belong
    // fails as well as a missing one.
    EXPECT_EQ(got.type, want.type) << test.name;
    EXPECT_FLOAT_EQ(got.position.x, want.position.x) << test.name;
    EXPECT_FLOAT_EQ(got.position.y, want.position.y) << test.name;
    EXPECT_EQ(got.button, want.button) << test.name;
    EXPECT_EQ(got.finger, want.finger) << test.name;
    EXPECT_EQ(got.key, want.key) << test.name;
    EXPECT_EQ(got.repeat, want.repeat) << test.name;
    EXPECT_EQ(got.text, want.text) << test.name;
    EXPECT_EQ(got.on, want.on) << test.name;
    EXPECT_EQ(got.size, want.size) << test.name;
  }
}

TEST(EventTranslator, SkipsMadeUpAndUnknownEvents) {
  EventTranslator translator;
  // SDL can report one touch as a mouse press too, and one mouse press as a touch, marking the
  // copies with these special ids. Letting them through would count a single press twice. The last
  // two are real events that have no counterpart in engine input.
  const SDL_Event skipped[] = {
      Make(SDL_MOUSEBUTTONDOWN, [](SDL_Event& e) { e.button.which = SDL_TOUCH_MOUSEID; }),
      FingerEvent(SDL_FINGERDOWN, 1, 0.5f, 0.5f, SDL_MOUSE_TOUCHID),
      WindowEvent(SDL_WINDOWEVENT_MOVED, 10, 10),
      Make(SDL_JOYAXISMOTION),
  };
  for (const SDL_Event& event : skipped) {
    std::vector<InputEvent> out;
    translator.Translate(event, out);
    EXPECT_TRUE(out.empty()) << event.type;
  }
}

TEST(InputState, KeysGoDownStayHeldAndComeUpFrameByFrame) {
  // One state lives through all the frames, so each row starts from what the rows before it left
  // behind and their order matters.
  InputState input;
  const auto down = InputEvent::Key(InputEventType::KeyDown, "A");
  auto repeat = down;
  repeat.repeat = true;
  const auto up = InputEvent::Key(InputEventType::KeyUp, "A");
  struct Frame {
    std::vector<InputEvent> events;
    // down and up tell what happened during the frame, while held is how the key stands once all
    // its events are applied. That is why a tap gives down and up but not held.
    bool down, held, up;
  };
  const Frame frames[] = {
      {{down}, true, true, false},
      {{repeat}, false, true, false},
      {{}, false, true, false},
      {{up}, false, false, true},
      {{}, false, false, false},
      {{down, up}, true, false, true},  // a tap inside one frame is still seen
      {{down, InputEvent::Flag(InputEventType::Focus, false)}, true, false, true},  // focus lost lets go
  };
  int number = 0;
  for (const Frame& frame : frames) {
    // Must come before the frame's events: it clears the last frame's down and up but keeps held
    // keys, as the frames with no events show.
    input.BeginFrame();
    for (const InputEvent& event : frame.events) input.Apply(event);
    EXPECT_EQ(input.KeyDown("A"), frame.down) << "frame " << number;
    EXPECT_EQ(input.KeyHeld("A"), frame.held) << "frame " << number;
    EXPECT_EQ(input.KeyUp("A"), frame.up) << "frame " << number;
    // Key names match whatever their case.
    EXPECT_EQ(input.KeyHeld("a"), frame.held) << "frame " << number;
    EXPECT_FALSE(input.KeyHeld("B"));
    ++number;
  }
}

TEST(InputState, TracksSeveralFingersAtOnce) {
  InputState input;
  input.BeginFrame();
  input.Apply(InputEvent::Finger(InputEventType::FingerDown, 1, {10.0f, 10.0f}));
  input.Apply(InputEvent::Finger(InputEventType::FingerDown, 2, {50.0f, 50.0f}));
  ASSERT_EQ(input.Fingers().size(), 2u);
  EXPECT_TRUE(input.Fingers()[0].down && input.Fingers()[1].down);

  input.BeginFrame();
  input.Apply(InputEvent::Finger(InputEventType::FingerMove, 2, {60.0f, 40.0f}));
  // A lifted finger stays in the list for the rest of the frame, marked up, so its end can be
  // seen. FindFinger already passes over it.
  input.Apply(InputEvent::Finger(InputEventType::FingerUp, 1, {12.0f, 10.0f}));
  ASSERT_EQ(input.Fingers().size(), 2u);
  EXPECT_TRUE(input.Fingers()[0].up);
  EXPECT_FALSE(input.Fingers()[1].down);
  ASSERT_NE(input.FindFinger(2), nullptr);
  EXPECT_EQ(input.FindFinger(2)->position, glm::vec2(60.0f, 40.0f));
  EXPECT_EQ(input.FindFinger(1), nullptr);

  // The lifted finger is dropped only now. Finger 2 moves from index 1 to index 0, so a finger has
  // to be followed by its id, not by its place in the list.
  input.BeginFrame();
  ASSERT_EQ(input.Fingers().size(), 1u);
  EXPECT_EQ(input.Fingers()[0].id, 2);
}

TEST(InputState, MouseTextAndNotices) {
  InputState input;
  input.BeginFrame();
  // No button is given, and the checks below expect the left one. The press alone also sets the
  // mouse position, with no move event before it.
  input.Apply(InputEvent::Mouse(InputEventType::MouseDown, {5.0f, 6.0f}));
  input.Apply(InputEvent::Typed("ab"));
  input.Apply(InputEvent::Typed("c"));
  input.Apply(InputEvent::Flag(InputEventType::Pause, true));
  EXPECT_TRUE(input.MouseDown(MouseButton::Left));
  EXPECT_FALSE(input.MouseDown(MouseButton::Right));
  EXPECT_EQ(input.MousePosition(), glm::vec2(5.0f, 6.0f));
  EXPECT_EQ(input.Text(), "abc");
  EXPECT_TRUE(input.Paused());
  // The two pieces of text join into one string but still count as separate events: one press, two
  // texts and one pause.
  EXPECT_EQ(input.Events().size(), 4u);

  input.BeginFrame();
  input.Apply(InputEvent::Mouse(InputEventType::MouseUp, {7.0f, 6.0f}));
  EXPECT_TRUE(input.MouseUp(MouseButton::Left));
  EXPECT_FALSE(input.MouseHeld(MouseButton::Left));
  EXPECT_EQ(input.Text(), "");
  // Text lasts for one frame, but the pause carries over into the next.
  EXPECT_TRUE(input.Paused());
  EXPECT_FALSE(input.QuitRequested());
  // The flag's value is false here, as it is in what the translator makes; the event's type alone
  // asks to quit.
  input.Apply(InputEvent::Flag(InputEventType::Quit, false));
  EXPECT_TRUE(input.QuitRequested());
}

TEST(EventPump, DrainsTheQueueAndTogglesFullScreenOnF11) {
  WindowOptions options;
  options.size = {320, 240};
  options.hidden = true;
  std::string error;
  auto window = Window::Create(options, &error);
  ASSERT_TRUE(window) << error;
  EventPump pump(*window);
  InputState input;
  // Emptied first, so that those events cannot mix with the ones pushed below.
  pump.Poll(input);  // whatever the window's creation queued

  SDL_Event motion = Make(SDL_MOUSEMOTION, [](SDL_Event& e) {
    e.motion.x = 40;
    e.motion.y = 40;
  });
  SDL_Event f11 = KeyEvent(SDL_KEYDOWN, SDLK_F11);
  SDL_PushEvent(&motion);
  SDL_PushEvent(&f11);
  // Read before polling, because Poll itself does the toggling. Comparing with the earlier state
  // works whichever mode the window starts in.
  const bool wasFullscreen = window->IsFullscreen();
  EXPECT_TRUE(pump.Poll(input));
  // The window is 240 high, so a y of 40 from the top becomes 240 - 40 = 200 from the bottom.
  EXPECT_EQ(input.MousePosition(), glm::vec2(40.0f, 200.0f));
  // The pump acts on F11 but still passes it on, so the input sees the key as well.
  EXPECT_TRUE(input.KeyDown("F11"));
  EXPECT_NE(window->IsFullscreen(), wasFullscreen);

  SDL_Event quit = Make(SDL_QUIT);
  SDL_PushEvent(&quit);
  // A false result is how the pump tells its caller that a quit was asked for.
  EXPECT_FALSE(pump.Poll(input));
}

}  // namespace
}  // namespace engine
