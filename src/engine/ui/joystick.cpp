/*
 * Follows one pointer from press to release and turns its distance from the ring's centre into a
 * stick value. The stored pointer id decides which events count, so other fingers are ignored
 * until Release clears it. Follow does the work for both press and drag.
 */
#include "engine/ui/joystick.h"

#include <cmath>

#include "engine/core/component_types.h"
#include "engine/core/object.h"
#include "engine/ui/canvas_group.h"

namespace engine {

ENGINE_COMPONENT(Joystick);

namespace {
constexpr float kFallbackRange = 50.0f;  // canvas units, for a joystick without a ring
}

void Joystick::Describe(Fields& fields) {
  fields("background", background);
  fields("handle", handle);
  fields("handleRange", handleRange);
  fields("deadZone", deadZone);
  fields("horizontalOnly", horizontalOnly);
  fields("floating", floating);
}

bool Joystick::AcceptsInput() const { return CanvasGroup::AllowsInteraction(Obj()); }

float Joystick::Range() const {
  if (handleRange > 0.0f) return handleRange;
  const RectTransform* ring = background.Get();
  return ring ? ring->Size().x * 0.5f : kFallbackRange;
}

void Joystick::OnPointerDown(const UiPointerData& data) {
  if (IsHeld() || !AcceptsInput()) return;
  state_->pointer = data.pointerId;
  RectTransform* ring = background.Get();
  if (floating && ring) {
    // The rest position is taken at the first floating press only, so later presses never record a
    // displaced ring as its home.
    if (!state_->haveRest) {
      state_->restPosition = ring->AnchoredPosition();
      state_->haveRest = true;
    }
    // Move the ring's centre under the finger.
    const RectTransform* parent = ring->ParentRect();
    const Object* space = ring->Obj().Parent();
    if (parent && space) {
      const glm::vec2 target = space->InverseTransformPoint(data.position);
      const glm::vec2 centreNow = glm::vec2(ring->Obj().LocalPosition()) + ring->Rect().Center();
      // Shifts by a difference, so the anchors need not be known: a centre at (100, 100) and a
      // finger at (130, 90) move the ring by (30, -10).
      ring->SetAnchoredPosition(ring->AnchoredPosition() + (target - centreNow));
    }
  }
  Follow(data.position);
}

void Joystick::OnDrag(const UiPointerData& data) {
  if (data.pointerId == state_->pointer) Follow(data.position);
}

void Joystick::OnPointerUp(const UiPointerData& data) {
  if (data.pointerId == state_->pointer) Release();
}

void Joystick::OnDisable() {
  // A pointer id left behind would make the next press be refused.
  if (IsHeld()) Release();
}

void Joystick::Follow(glm::vec2 pixel) {
  const RectTransform* ring = background.Get();
  const RectTransform* self = GetComponent<RectTransform>();
  const RectTransform* frame = ring ? ring : self;
  if (!frame) return;
  // In the ring's own units, from its centre.
  glm::vec2 offset = (frame->PixelToLocal(pixel) - frame->Rect().Center()) / Range();
  if (horizontalOnly) offset.y = 0.0f;
  const float length = std::sqrt(offset.x * offset.x + offset.y * offset.y);
  // Shortens to the ring's edge but keeps the direction.
  if (length > 1.0f) offset /= length;
  const float clamped = std::fmin(length, 1.0f);
  // The handle follows the finger inside the dead zone too; only the value stays zero there.
  if (RectTransform* knob = handle.Get()) knob->SetAnchoredPosition(offset * Range());
  if (clamped <= deadZone || clamped <= 0.0f) {
    state_->value = {0.0f, 0.0f};
  } else {
    // With a dead zone of 0.1, length 0.55 becomes 0.45 / 0.9 = 0.5. The test above has already
    // ruled out a zero length, and a dead zone of 1, so neither division is by zero.
    const float rescaled = (clamped - deadZone) / (1.0f - deadZone);
    state_->value = offset * (rescaled / clamped);
  }
}

void Joystick::Release() {
  state_->pointer = kNoPointer;
  state_->value = {0.0f, 0.0f};
  if (RectTransform* knob = handle.Get()) knob->SetAnchoredPosition({0.0f, 0.0f});
  if (RectTransform* ring = background.Get(); ring && floating && state_->haveRest)
    ring->SetAnchoredPosition(state_->restPosition);
}

}  // namespace engine
