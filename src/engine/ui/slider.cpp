/*
 * Keeps a number within a range and shows it by moving anchors. A press or drag becomes a share of
 * the track, the share becomes a value, and SetValue cleans it, moves the fill and handle and
 * tells listeners. Selectable's pointer list decides which finger may drag.
 */
#include "engine/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/component_types.h"
#include "engine/core/object.h"

namespace engine {

ENGINE_COMPONENT(Slider);

void Slider::Describe(Fields& fields) {
  Selectable::Describe(fields);
  fields("minValue", minValue);
  fields("maxValue", maxValue);
  fields("wholeNumbers", wholeNumbers);
  fields("value", value);
  fields("direction", direction);
  fields("fillRect", fillRect);
  fields("handleRect", handleRect);
}

void Slider::OnEnable() {
  Selectable::OnEnable();
  // The stored value may lie outside the range, so it is cleaned here, without calling
  // onValueChanged.
  value = Clean(value);
  UpdateVisuals();
}

float Slider::Clean(float wanted) const {
  // The ends may be given in reverse, but std::clamp needs them in order.
  const float low = std::min(minValue, maxValue);
  const float high = std::max(minValue, maxValue);
  float v = std::clamp(wanted, low, high);
  if (wholeNumbers) v = std::round(v);
  return v;
}

void Slider::SetValue(float wanted, bool notify) {
  const float v = Clean(wanted);
  // Compared after cleaning: with whole numbers and a value of 3, a drag to 3.4 rounds to 3 and
  // calls nobody.
  if (v == value) return;
  value = v;
  UpdateVisuals();
  if (notify) onValueChanged.Invoke(value);
}

float Slider::NormalizedValue() const {
  if (maxValue == minValue) return 0.0f;
  return std::clamp((value - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

RectTransform* Slider::Track() const {
  for (RectTransform* part : {handleRect.Get(), fillRect.Get()}) {
    if (part && part->ParentRect()) return part->ParentRect();
  }
  return GetComponent<RectTransform>();
}

void Slider::OnPointerDown(const UiPointerData& data) {
  // The base call comes first because it records the pointer, which OnDrag asks for through
  // IsPressedBy.
  Selectable::OnPointerDown(data);
  if (IsInteractable()) SetFromPointer(data.position);
}

void Slider::OnDrag(const UiPointerData& data) {
  if (IsInteractable() && IsPressedBy(data.pointerId)) SetFromPointer(data.position);
}

void Slider::SetFromPointer(glm::vec2 pixel) {
  const RectTransform* track = Track();
  if (!track) return;
  const UiRect rect = track->Rect();
  const glm::vec2 local = track->PixelToLocal(pixel);
  const bool vertical = direction == SliderDirection::BottomToTop || direction == SliderDirection::TopToBottom;
  const int axis = vertical ? 1 : 0;
  const float length = rect.Size()[axis];
  if (length <= 0.0f) return;
  float t = std::clamp((local[axis] - rect.Min()[axis]) / length, 0.0f, 1.0f);
  // On a track from -100 to 100, local 50 gives 0.75 from the left, or 0.25 for RightToLeft.
  if (direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom) t = 1.0f - t;
  SetNormalizedValue(t);
}

void Slider::UpdateVisuals() {
  const float t = NormalizedValue();
  const bool vertical = direction == SliderDirection::BottomToTop || direction == SliderDirection::TopToBottom;
  const bool reversed = direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
  const int axis = vertical ? 1 : 0;
  if (RectTransform* fill = fillRect.Get()) {
    glm::vec2 min(0.0f), max(1.0f);
    if (reversed)
      min[axis] = 1.0f - t;
    else
      max[axis] = t;
    fill->SetAnchors(min, max);
  }
  if (RectTransform* handle = handleRect.Get()) {
    glm::vec2 min(0.0f), max(1.0f);
    // Equal anchors pin the handle to one point along the track, while across it they span the
    // full width.
    min[axis] = max[axis] = reversed ? 1.0f - t : t;
    handle->SetAnchors(min, max);
  }
}

}  // namespace engine
