/*
 * Selectable turns pointer events into a look: its down, up, enter and exit handlers change the
 * shared state (holding pointers, hover, time since release) and then call ApplyLook, which works
 * out tint and scale afresh from that state. OnFrame advances the bounce after a release. Button
 * adds a click callback on top. EventTrigger has no look; it passes events on to listeners and
 * keeps its own list of held pointers, so that a press it reported is also reported as released.
 */
#include "engine/ui/selectable.h"

#include <algorithm>
#include <cmath>

#include "engine/core/component_types.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"

namespace engine {

ENGINE_COMPONENT(Button);
ENGINE_COMPONENT(EventTrigger);

namespace {
constexpr float kPi = 3.14159265f;
}

void Selectable::Describe(Fields& fields) {
  fields("interactable", interactable);
  fields("transition", transition);
  fields("targetGraphic", targetGraphic);
  fields("normalColor", normalColor);
  fields("highlightedColor", highlightedColor);
  fields("pressedColor", pressedColor);
  fields("disabledColor", disabledColor);
  fields("pressedScale", pressedScale);
  fields("punchScale", punchScale);
  fields("punchSeconds", punchSeconds);
}

void Selectable::OnEnable() {
  // The rest scale is read once, on the first enable. Reading it on a later enable could take a
  // scale that ApplyLook had already changed, and the control would drift in size.
  if (!state_->haveBaseScale) {
    state_->baseScale = Obj().LocalScale();
    state_->haveBaseScale = true;
  }
  ApplyLook();
}

void Selectable::OnDisable() {
  // A disabled control forgets its pointers and its bounce before ApplyLook runs, so it goes back
  // to the rest scale instead of staying shrunk.
  state_->pointers.clear();
  state_->hovered = false;
  state_->sinceRelease = -1.0f;
  ApplyLook();
}

bool Selectable::IsInteractable() const { return interactable && CanvasGroup::AllowsInteraction(Obj()); }

void Selectable::SetInteractable(bool value) {
  interactable = value;
  ApplyLook();
}

bool Selectable::IsPressedBy(int pointerId) const {
  return std::find(state_->pointers.begin(), state_->pointers.end(), pointerId) != state_->pointers.end();
}

Graphic* Selectable::TargetGraphic() const {
  if (Graphic* g = targetGraphic.Get()) return g;
  return GetComponent<Graphic>();
}

void Selectable::OnPointerDown(const UiPointerData& data) {
  // A repeated down from the same pointer is not added twice. The pointer is recorded even when
  // the control is not interactable; ApplyLook and the users of the press check that themselves.
  if (!IsPressedBy(data.pointerId)) state_->pointers.push_back(data.pointerId);
  state_->sinceRelease = -1.0f;
  ApplyLook();
}

void Selectable::OnPointerUp(const UiPointerData& data) {
  std::erase(state_->pointers, data.pointerId);
  // Zero starts the bounce clock that OnFrame advances; a new press sets it back to -1 and so cuts
  // the bounce short.
  if (state_->pointers.empty()) state_->sinceRelease = 0.0f;
  ApplyLook();
}

void Selectable::OnPointerEnter(const UiPointerData&) {
  state_->hovered = true;
  ApplyLook();
}

void Selectable::OnPointerExit(const UiPointerData&) {
  state_->hovered = false;
  ApplyLook();
}

void Selectable::OnFrame() {
  if (state_->sinceRelease < 0.0f) {
    // Interactable can change from outside (a canvas group): keep the look current.
    ApplyLook();
    return;
  }
  state_->sinceRelease += GetTime().unscaledDeltaTime;
  // Back to -1 ends the bounce, and the ApplyLook below then sets exactly the rest scale.
  if (state_->sinceRelease >= punchSeconds) state_->sinceRelease = -1.0f;
  ApplyLook();
}

void Selectable::ApplyLook() {
  const bool usable = IsInteractable();
  const bool pressed = usable && IsPressed();
  if (transition == SelectableTransition::ColorTint || transition == SelectableTransition::ColorTintAndScale) {
    // Disabled wins over pressed, and pressed over hovered.
    Color tint = !usable ? disabledColor : pressed ? pressedColor : state_->hovered ? highlightedColor : normalColor;
    if (Graphic* graphic = TargetGraphic()) graphic->SetTint(tint);
  }
  if ((transition == SelectableTransition::Scale || transition == SelectableTransition::ColorTintAndScale) &&
      state_->haveBaseScale) {
    float factor = 1.0f;
    if (pressed) {
      factor = pressedScale;
    } else if (state_->sinceRelease >= 0.0f && punchSeconds > 0.0f) {
      // From the pressed size up past the rest size and back: half a sine over the punch.
      const float t = std::clamp(state_->sinceRelease / punchSeconds, 0.0f, 1.0f);
      // With the default 0.92, 1.06 and 0.18 s: at release t is 0 and the factor 0.92; at 0.09 s t
      // is 0.5, settle has reached 1 and the sine peaks, giving 1.06; at the end the sine is back
      // at 0 and the factor is 1.
      const float bounce = std::sin(kPi * t) * (punchScale - 1.0f);
      const float settle = pressedScale + (1.0f - pressedScale) * std::min(1.0f, t * 2.0f);
      factor = settle + bounce;
    }
    const glm::vec3 wanted(state_->baseScale.x * factor, state_->baseScale.y * factor, state_->baseScale.z);
    if (Obj().LocalScale() != wanted) Obj().SetLocalScale(wanted);
  }
}

void Button::Describe(Fields& fields) {
  Selectable::Describe(fields);
  fields("shortcut", shortcut);
}

void Button::OnPointerClick(const UiPointerData&) {
  if (IsInteractable()) onClick.Invoke();
}

// ---------------------------------------------------------------------------------------------

uint32_t EventTrigger::PointerInterests() const {
  uint32_t interests = kDown | kUp | kEnter | kExit | kClick;
  // Counted on each call, so one listener on any of the three drag events is enough, and adding or
  // removing it later changes the answer.
  if (onBeginDrag.ListenerCount() + onDrag.ListenerCount() + onEndDrag.ListenerCount() > 0) interests |= kDrag;
  return interests;
}

bool EventTrigger::AcceptsInput() const { return CanvasGroup::AllowsInteraction(Obj()); }

void EventTrigger::OnPointerDown(const UiPointerData& data) {
  if (!AcceptsInput()) return;
  if (std::find(pressed_->begin(), pressed_->end(), data.pointerId) == pressed_->end())
    pressed_->push_back(data.pointerId);
  onPointerDown.Invoke(data);
}

void EventTrigger::OnPointerUp(const UiPointerData& data) {
  // Looked up before the erase, and without asking AcceptsInput: a press that began while input
  // was allowed still ends if a canvas group blocks input meanwhile. A pointer whose down was
  // refused reports no up.
  const bool held = std::find(pressed_->begin(), pressed_->end(), data.pointerId) != pressed_->end();
  std::erase(pressed_.value, data.pointerId);
  if (held) onPointerUp.Invoke(data);
}

void EventTrigger::OnPointerEnter(const UiPointerData& data) {
  if (AcceptsInput()) onPointerEnter.Invoke(data);
}

void EventTrigger::OnPointerExit(const UiPointerData& data) {
  if (AcceptsInput()) onPointerExit.Invoke(data);
}

void EventTrigger::OnPointerClick(const UiPointerData& data) {
  if (AcceptsInput()) onPointerClick.Invoke(data);
}

void EventTrigger::OnBeginDrag(const UiPointerData& data) {
  if (AcceptsInput()) onBeginDrag.Invoke(data);
}

void EventTrigger::OnDrag(const UiPointerData& data) {
  if (AcceptsInput()) onDrag.Invoke(data);
}

// Not gated like the other drag events, so a listener can finish a drag even if input was blocked
// halfway.
void EventTrigger::OnEndDrag(const UiPointerData& data) { onEndDrag.Invoke(data); }

void EventTrigger::OnDisable() {
  // A pedal hidden while held lets go, so the tank does not drive on by itself.
  const std::vector<int> held = std::exchange(pressed_.value, {});
  // The list was emptied first, so listeners already see IsPressed() as false and cannot disturb
  // this loop. The data they get carries only the pointer id.
  for (int id : held) {
    UiPointerData data;
    data.pointerId = id;
    onPointerUp.Invoke(data);
  }
}

}  // namespace engine
