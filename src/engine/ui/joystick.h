#pragma once
// An on-screen stick: one finger moves a handle inside a ring, and Value() reads -1..1 on both
// axes (aiming, driving). Fixed, or floating: the ring jumps to where the finger lands anywhere
// on the joystick's own rectangle and goes back to its place on release.
//
// The handle moves up to handleRange canvas units from the ring's centre. Inside the dead zone
// (a share of the range) the value is zero; past it the length grows from 0 to 1, so there is no
// jump at the zone's edge. With horizontalOnly the y value stays 0.

#include <glm/vec2.hpp>

#include "engine/core/component.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_events.h"
#include "engine/ui/ui_state.h"

namespace engine {

class Joystick : public Component, public PointerListener {
 public:
  void Describe(Fields& fields) override;
  void OnDisable() override;

  uint32_t PointerInterests() const override { return kDown | kUp | kDrag; }
  bool DragsAtOnce() const override { return true; }
  bool AcceptsInput() const override;
  void OnPointerDown(const UiPointerData& data) override;
  void OnDrag(const UiPointerData& data) override;
  void OnPointerUp(const UiPointerData& data) override;

  glm::vec2 Value() const { return state_->value; }
  bool IsHeld() const { return state_->pointer != kNoPointer; }

  Ref<RectTransform> background;  // the ring
  Ref<RectTransform> handle;      // a child of the ring
  float handleRange = 0.0f;       // canvas units; 0: half the ring's width
  float deadZone = 0.1f;          // share of the range
  bool horizontalOnly = false;
  bool floating = false;

 private:
  static constexpr int kNoPointer = -1000000;
  float Range() const;
  void Follow(glm::vec2 pixel);
  void Release();

  struct Runtime {
    int pointer = kNoPointer;
    glm::vec2 value{0.0f};
    bool haveRest = false;
    glm::vec2 restPosition{0.0f};
  };
  UiState<Runtime> state_;
};

}  // namespace engine
