#pragma once
// Controls that a finger presses: the shared look (colour tint and a scale punch on press, a
// disabled look), and the button.
//
// A control counts the pointers that hold it, so it stays pressed while a second finger does
// something else and until the last of its own fingers lets go. A control that is not
// interactable (its own flag, or a canvas group above) still blocks pointers, looks disabled
// and does nothing.

#include <glm/vec3.hpp>

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/ui/ui_events.h"
#include "engine/ui/ui_state.h"

namespace engine {

class Graphic;

ENGINE_ENUM(SelectableTransition, uint8_t, None, ColorTint, Scale, ColorTintAndScale)

class Selectable : public Component, public PointerListener {
 public:
  void Describe(Fields& fields) override;
  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;

  uint32_t PointerInterests() const override { return kDown | kUp | kEnter | kExit | kClick; }
  bool AcceptsInput() const override { return IsInteractable(); }
  void OnPointerDown(const UiPointerData& data) override;
  void OnPointerUp(const UiPointerData& data) override;
  void OnPointerEnter(const UiPointerData& data) override;
  void OnPointerExit(const UiPointerData& data) override;

  /// Its own flag and every canvas group above allow input.
  bool IsInteractable() const;
  void SetInteractable(bool value);
  bool IsPressed() const { return !state_->pointers.empty(); }
  bool IsPressedBy(int pointerId) const;
  /// The graphic that takes the tint: targetGraphic, or the first graphic on this object.
  Graphic* TargetGraphic() const;

  bool interactable = true;
  SelectableTransition transition = SelectableTransition::ColorTintAndScale;
  Ref<Graphic> targetGraphic;
  Color normalColor = colors::kWhite;
  Color highlightedColor = colors::kWhite;
  Color pressedColor = Color::FromBytes(200, 200, 210);
  Color disabledColor = Color::FromBytes(138, 143, 165, 200);  // the rarity grey, a little see-through
  float pressedScale = 0.92f;
  float punchScale = 1.06f;    // peak of the bounce after release
  float punchSeconds = 0.18f;  // real seconds

 protected:
  /// Puts the tint and the scale where the state wants them.
  void ApplyLook();

 private:
  struct Runtime {
    std::vector<int> pointers;
    bool hovered = false;
    float sinceRelease = -1.0f;  // real seconds; < 0 when no punch runs
    bool haveBaseScale = false;
    glm::vec3 baseScale{1.0f};
  };
  UiState<Runtime> state_;
};

/// A key can press a button too: `shortcut` names it ("Escape" for a close, back or resume button,
/// "Return" for a popup's main button). The interface presses the topmost button of that key that a
/// finger could reach, so a covered screen's buttons wait for the popup above them.
class Button : public Selectable {
 public:
  void Describe(Fields& fields) override;
  void OnPointerClick(const UiPointerData& data) override;

  std::string shortcut;
  UiEvent<> onClick;
};

/// Hands every pointer event to listeners: drive pedals (held while pressed), custom drags.
/// Takes drags only while it has drag listeners, so inside a scroll area it does not steal them.
class EventTrigger : public Component, public PointerListener {
 public:
  uint32_t PointerInterests() const override;
  bool AcceptsInput() const override;
  void OnPointerDown(const UiPointerData& data) override;
  void OnPointerUp(const UiPointerData& data) override;
  void OnPointerEnter(const UiPointerData& data) override;
  void OnPointerExit(const UiPointerData& data) override;
  void OnPointerClick(const UiPointerData& data) override;
  void OnBeginDrag(const UiPointerData& data) override;
  void OnDrag(const UiPointerData& data) override;
  void OnEndDrag(const UiPointerData& data) override;
  void OnDisable() override;

  /// Held by at least one pointer now.
  bool IsPressed() const { return !pressed_->empty(); }

  UiEvent<const UiPointerData&> onPointerDown, onPointerUp, onPointerEnter, onPointerExit, onPointerClick;
  UiEvent<const UiPointerData&> onBeginDrag, onDrag, onEndDrag;

 private:
  UiState<std::vector<int>> pressed_;
};

}  // namespace engine
