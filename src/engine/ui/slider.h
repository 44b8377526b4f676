#pragma once
// A value between a minimum and a maximum, set by pressing or dragging along a track (volume,
// sensitivity). The fill's anchors and the handle's anchors follow the value.
//
// The track is the handle's parent rectangle (else the fill's parent, else the slider's own).

#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"

namespace engine {

ENGINE_ENUM(SliderDirection, uint8_t, LeftToRight, RightToLeft, BottomToTop, TopToBottom)

class Slider : public Selectable {
 public:
  // A track that shrank under the finger would move the value it sets.
  Slider() { transition = SelectableTransition::ColorTint; }
  void Describe(Fields& fields) override;
  void OnEnable() override;

  uint32_t PointerInterests() const override { return Selectable::PointerInterests() | kDrag; }
  bool DragsAtOnce() const override { return true; }
  void OnPointerDown(const UiPointerData& data) override;
  void OnDrag(const UiPointerData& data) override;

  float Value() const { return value; }
  /// Clamps (and rounds, for whole numbers); `notify` calls onValueChanged when it changed.
  void SetValue(float wanted, bool notify = true);
  float NormalizedValue() const;
  void SetNormalizedValue(float normalized) { SetValue(minValue + (maxValue - minValue) * normalized); }

  float minValue = 0.0f;
  float maxValue = 1.0f;
  bool wholeNumbers = false;
  float value = 0.0f;
  SliderDirection direction = SliderDirection::LeftToRight;
  Ref<RectTransform> fillRect;
  Ref<RectTransform> handleRect;
  UiEvent<float> onValueChanged;

 private:
  float Clean(float wanted) const;
  void SetFromPointer(glm::vec2 pixel);
  void UpdateVisuals();
  RectTransform* Track() const;
};

}  // namespace engine
