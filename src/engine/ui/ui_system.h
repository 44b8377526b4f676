#pragma once
// The interface's system: lays out the canvases, turns pointer and key events into control
// events, paints, and answers tools' questions about what a finger can reach.
//
// Each tick, in BeforeFrame (after the input translation, which runs at a lower order), it
// delivers the events queued since the last tick, so handlers run before OnFrame; with pointer
// events queued, or a new screen size, it lays out first so that hit tests see what changed since
// the last tick. In LateFrame it lays out, so that what game code changed this frame is placed
// before the picture is drawn. Paint changes nothing.
//
// Pointers: a press goes to the first object, from the topmost one hit upwards, that takes
// presses; a click is a press and a release on the same control without a drag in between; a
// drag starts once the pointer has moved past the drag threshold (at once for joysticks and
// sliders), and then the press is released without a click. Each pointer id is followed on its
// own. Hit testing walks the canvases from the top, each tree in reverse drawing order, and
// respects inactive objects, raycast-target flags, masks and canvas groups.

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/lifetime.h"
#include "engine/core/scene.h"
#include "engine/ui/ui_events.h"
#include "engine/ui/ui_painter.h"

namespace engine {

class Canvas;
class Component;
class RectTransform;
class Text;

class UiSystem : public SceneSystem {
 public:
  /// After the default order, so that an input system at order 0 has queued this tick's events.
  static constexpr int kOrder = 100;
  /// Canvas units a press must move before it becomes a drag.
  static constexpr float kDefaultDragThreshold = 12.0f;

  int Order() const override { return kOrder; }
  void BeforeFrame() override;
  void LateFrame() override;

  // The window.
  void SetScreenSize(glm::vec2 pixels) { screen_ = pixels; }
  glm::vec2 ScreenSize() const { return screen_; }
  /// Left, bottom, right and top insets of the safe area, in window pixels.
  void SetSafeArea(glm::vec4 insetPixels) { safeArea_ = insetPixels; }
  glm::vec4 SafeArea() const { return safeArea_; }
  /// Window pixels (y down) to canvas pixels (y up).
  glm::vec2 WindowToCanvas(glm::vec2 window) const { return {window.x, screen_.y - window.y}; }
  glm::vec2 CanvasToWindow(glm::vec2 pixels) const { return {pixels.x, screen_.y - pixels.y}; }

  // The input seam.
  void PushPointer(const UiPointerEvent& event) { pointerQueue_.push_back(event); }
  void PushKey(const UiKeyEvent& event) { keyQueue_.push_back(event); }
  /// Wheel steps at a window point (x to the right, y away from the player): they scroll the
  /// scrolling area under the pointer, when a finger could reach it there.
  void PushScroll(glm::vec2 window, glm::vec2 steps) { scrollQueue_.push_back({window, steps}); }
  /// Delivers the queued events now (BeforeFrame does this each tick).
  void ProcessInput();
  void SetDragThreshold(float canvasUnits) { dragThreshold_ = canvasUnits; }
  /// True while this pointer holds a control or a drag.
  bool IsPointerCaptured(int pointerId) const;
  /// True when something on a canvas would take or block a press there (window pixels).
  bool IsOverInterface(glm::vec2 window) const;

  // Keyboard focus.
  void SetFocus(Component* listener);
  Component* Focus() const { return focus_.Get(); }
  /// True while a text field has the focus: the host shows the on-screen keyboard.
  bool WantsTextInput() const;

  // Layout and drawing.
  void Layout();
  void Paint(UiPainter& painter) const;

  // Queries.
  /// The topmost raycast target at a point in canvas pixels.
  Object* Raycast(glm::vec2 pixels) const;
  /// The control that a press at this window point reaches, or nullptr (nothing, or blocked).
  Object* ControlAt(glm::vec2 window);

  struct ControlInfo {
    std::string path;
    glm::vec2 tapPoint{0.0f};  // window pixels where a finger reaches it
    bool visible = false;      // active, not faded out, on screen and inside its masks
    bool interactable = false;
    bool covered = true;  // nowhere on its visible part does a press reach it
    bool Reachable() const { return visible && interactable && !covered; }
  };
  /// Every control on an active canvas (buttons, toggles, sliders, fields, joysticks, triggers).
  std::vector<ControlInfo> Controls();
  /// Paths of the controls that a finger can reach now.
  std::vector<std::string> ReachableControls();
  /// Path and shown characters of every visible text.
  std::vector<std::pair<std::string, std::string>> VisibleTexts();
  /// Paths of visible texts that do not fit their rectangles.
  std::vector<std::string> ClippedTexts();

  /// Presses the topmost button that `key` is the shortcut of and that a finger could reach now
  /// ("Keypad Enter" counts as "Return"); false when there is none. Keys that no focused field
  /// takes come here first.
  bool PressShortcut(const std::string& key);

  /// Keys that no focused field and no shortcut took.
  UiEvent<const UiKeyEvent&> onUnhandledKey;

  // Used by Canvas.
  void AddCanvas(Canvas* canvas);
  void RemoveCanvas(Canvas* canvas);
  std::vector<Canvas*> SortedCanvases() const;

 private:
  struct PointerState {
    int id = 0;
    UiPointerKind kind = UiPointerKind::Finger;
    bool down = false;
    glm::vec2 position{0.0f};
    glm::vec2 pressPosition{0.0f};
    Ref<Object> press;
    Ref<Object> click;
    Ref<Object> drag;
    bool dragging = false;
    bool eligibleForClick = false;
    std::vector<Ref<Object>> hovered;
  };

  PointerState& StateFor(const UiPointerEvent& event);
  void PointerDown(PointerState& state);
  void PointerMove(PointerState& state, glm::vec2 delta);
  void PointerUp(PointerState& state, bool cancelled);
  void UpdateHover(PointerState& state, Object* hit);
  UiPointerData DataFor(const PointerState& state, glm::vec2 delta) const;
  float DragThresholdPixels(const Object& target) const;
  std::vector<Text*> ShownTexts();
  ControlInfo InfoFor(Object& object, PointerListener& listener);
  void Scroll(glm::vec2 window, glm::vec2 steps);

  std::vector<Ref<Canvas>> canvases_;
  std::vector<UiPointerEvent> pointerQueue_;
  std::vector<UiKeyEvent> keyQueue_;
  std::vector<std::pair<glm::vec2, glm::vec2>> scrollQueue_;  // window point, wheel steps
  std::vector<PointerState> pointers_;
  Ref<Component> focus_;
  glm::vec2 screen_{1280.0f, 720.0f};
  glm::vec2 laidOutFor_{0.0f};  // the screen size of the last layout
  glm::vec4 safeArea_{0.0f};
  float dragThreshold_ = kDefaultDragThreshold;
};

/// The first object from `from` upwards with an enabled listener for `interest`, or nullptr.
Object* FindPointerHandler(Object* from, uint32_t interest);

}  // namespace engine
