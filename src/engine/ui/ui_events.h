#pragma once
// The input seam and the events that controls receive.
//
// Whoever translates the platform's input (mouse, fingers, keys) hands UiSystem, each frame, a
// list of UiPointerEvent and UiKeyEvent. Pointer positions are window pixels with y DOWN from the
// top-left corner, as platforms report them; the interface works in canvas pixels (y up). Each
// finger (or the mouse) has its own id and is followed on its own, so several fingers can hold
// several controls at once.

#include <glm/vec2.hpp>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/lifetime.h"

namespace engine {

class Object;
class Scene;

enum class UiPointerPhase : uint8_t { Down, Move, Up, Cancel };
/// A mouse stays and hovers after its button is up; a finger leaves.
enum class UiPointerKind : uint8_t { Finger, Mouse };

struct UiPointerEvent {
  int id = 0;                // one per finger; the mouse has its own
  glm::vec2 position{0.0f};  // window pixels, y down
  UiPointerPhase phase = UiPointerPhase::Down;
  UiPointerKind kind = UiPointerKind::Finger;
};

/// A key going down or up ("Backspace", "Return", "Escape", "Left", "Right", "Home", "End",
/// "Delete", "Tab"), or text typed (already composed, UTF-8).
struct UiKeyEvent {
  enum class Type : uint8_t { Down, Up, Text };
  Type type = Type::Down;
  std::string key;   // Down and Up
  std::string text;  // Text

  static UiKeyEvent Press(std::string name) { return {Type::Down, std::move(name), {}}; }
  static UiKeyEvent Typed(std::string typed) { return {Type::Text, {}, std::move(typed)}; }
};

/// What a control learns about the pointer that touches it.
struct UiPointerData {
  int pointerId = 0;
  UiPointerKind kind = UiPointerKind::Finger;
  glm::vec2 position{0.0f};       // canvas pixels, y up
  glm::vec2 pressPosition{0.0f};  // where it went down
  glm::vec2 delta{0.0f};          // since the last event of this pointer
  bool dragging = false;
};

/// Implemented by components that take pointer events. The system sends each event to the first
/// object, from the one hit upwards, that has a component interested in it.
class PointerListener {
 public:
  enum Interest : uint32_t {
    kDown = 1,
    kUp = 2,
    kEnter = 4,
    kExit = 8,
    kClick = 16,
    kDrag = 32,  // begin, drag and end
  };

  virtual ~PointerListener() = default;
  virtual uint32_t PointerInterests() const = 0;
  /// True for controls that follow the finger from the first touch (joysticks, sliders); the
  /// others start a drag only past the drag threshold, so that a tap still clicks.
  virtual bool DragsAtOnce() const { return false; }
  /// False while the control ignores input (not interactable); it still blocks what lies under it.
  virtual bool AcceptsInput() const { return true; }
  /// False for listeners that are not controls a player aims at (a scroll area).
  virtual bool IsControl() const { return true; }

  virtual void OnPointerDown(const UiPointerData&) {}
  virtual void OnPointerUp(const UiPointerData&) {}
  virtual void OnPointerEnter(const UiPointerData&) {}
  virtual void OnPointerExit(const UiPointerData&) {}
  virtual void OnPointerClick(const UiPointerData&) {}
  virtual void OnBeginDrag(const UiPointerData&) {}
  virtual void OnDrag(const UiPointerData&) {}
  virtual void OnEndDrag(const UiPointerData&) {}
};

/// Implemented by components that take keys while they have the focus (input fields).
class UiKeyListener {
 public:
  virtual ~UiKeyListener() = default;
  virtual void OnKey(const UiKeyEvent& key) = 0;
  /// The focus moved elsewhere.
  virtual void OnFocusLost() {}
};

namespace detail {
void InvokeGuarded(Lifetime* owner, const std::function<void()>& call);
}

/// A list of listeners, each with an owner; a listener ends with its owner. A copy (a template
/// instance) starts with no listeners: code binds them.
template <class... Args>
class UiEvent {
 public:
  UiEvent() = default;
  UiEvent(const UiEvent&) {}
  UiEvent& operator=(const UiEvent&) { return *this; }

  void AddListener(const Lifetime& owner, std::function<void(Args...)> call) {
    listeners_.push_back({owner.Handle(), const_cast<Lifetime*>(&owner), std::move(call)});
  }
  void RemoveListeners(const Lifetime& owner) {
    std::erase_if(listeners_, [&](const Listener& l) { return l.owner == owner.Handle(); });
  }
  void Clear() { listeners_.clear(); }
  size_t ListenerCount() const {
    size_t count = 0;
    for (const Listener& l : listeners_) count += l.owner.Alive() ? 1 : 0;
    return count;
  }
  /// Calls every live listener in the order added; a failing one is logged with its owner's path.
  void Invoke(Args... args) {
    std::erase_if(listeners_, [](const Listener& l) { return !l.owner.Alive(); });
    const std::vector<Listener> now = listeners_;
    for (const Listener& l : now) {
      if (!l.owner.Alive()) continue;
      detail::InvokeGuarded(l.life, [&] { l.call(args...); });
    }
  }

 private:
  struct Listener {
    LifeHandle owner;
    Lifetime* life;
    std::function<void(Args...)> call;
  };
  std::vector<Listener> listeners_;
};

}  // namespace engine
