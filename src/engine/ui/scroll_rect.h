#pragma once
// A scrolling area: a finger drags the content inside the viewport, horizontally and/or
// vertically, with inertia after release and an elastic pull back past the ends.
//
// The content is a child of the viewport (the viewport is the scroll object itself unless set;
// give it a RectMask). A drag starts only past the drag threshold, so a tap on a button inside
// still clicks; once the content moves, that press is released without a click.

#include <glm/vec2.hpp>

#include "engine/core/component.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_events.h"
#include "engine/ui/ui_state.h"

namespace engine {

ENGINE_ENUM(ScrollMovement, uint8_t, Unrestricted, Elastic, Clamped)

class ScrollRect : public Component, public PointerListener {
 public:
  void Describe(Fields& fields) override;
  void OnFrame() override;
  void OnDisable() override;

  uint32_t PointerInterests() const override { return kDrag; }
  bool IsControl() const override { return false; }
  void OnBeginDrag(const UiPointerData& data) override;
  void OnDrag(const UiPointerData& data) override;
  void OnEndDrag(const UiPointerData& data) override;

  RectTransform* Viewport() const;
  /// 0..1 along each axis: x 0 at the left end, y 0 at the bottom end (1 is the top).
  glm::vec2 NormalizedPosition() const;
  void SetNormalizedPosition(glm::vec2 position);
  /// Mouse-wheel steps (x to the right, y away from the player): the content moves `wheelStep`
  /// a step and stops at its ends. A list that only scrolls sideways takes the wheel's y too.
  void Scroll(glm::vec2 steps);
  glm::vec2 Velocity() const { return state_->velocity; }
  void StopMovement() { state_->velocity = {0.0f, 0.0f}; }
  bool IsDragging() const { return state_->dragging; }
  /// The content's bounds and the viewport's, in the viewport's units.
  UiRect ContentBounds() const;
  UiRect ViewBounds() const;

  Ref<RectTransform> content;
  Ref<RectTransform> viewport;
  bool horizontal = false;
  bool vertical = true;
  ScrollMovement movementType = ScrollMovement::Elastic;
  float elasticity = 0.1f;  // seconds to spring back
  bool inertia = true;
  float decelerationRate = 0.135f;  // share of the speed left after one second
  float wheelStep = 60.0f;          // viewport units a wheel step moves the content
  UiEvent<glm::vec2> onValueChanged;

 private:
  /// How far the content must move to be back in bounds, if moved by `delta` first.
  glm::vec2 OffsetFor(glm::vec2 delta) const;
  void MoveContent(glm::vec2 anchoredPosition);

  struct Runtime {
    bool dragging = false;
    int pointer = 0;
    glm::vec2 pointerStart{0.0f};
    glm::vec2 contentStart{0.0f};
    glm::vec2 velocity{0.0f};
    glm::vec2 previous{0.0f};
    bool havePrevious = false;
  };
  UiState<Runtime> state_;
};

}  // namespace engine
