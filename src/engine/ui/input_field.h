#pragma once
// A single line of typed text (a player's name, a gift code).
//
// A tap gives it the keyboard focus (UiSystem::WantsTextInput turns true, so the host shows the
// on-screen keyboard) with the caret at the end. Typed text goes in at the caret, filtered by the
// content type and cut at the character limit (in characters, not bytes); Backspace and Delete
// remove a character, Left, Right, Home and End move the caret. Return submits and ends the edit;
// Escape, or a press anywhere else, ends it. The text shows literally (tags as typed), with a
// blinking caret while focused, and the placeholder shows while it is empty.

#include <string>

#include "engine/ui/selectable.h"

namespace engine {

class Text;
class Graphic;

ENGINE_ENUM(InputContentType, uint8_t, Standard, IntegerNumber, Alphanumeric)

class InputField : public Selectable, public UiKeyListener {
 public:
  InputField() { transition = SelectableTransition::ColorTint; }
  void Describe(Fields& fields) override;
  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;

  void OnPointerClick(const UiPointerData& data) override;
  void OnKey(const UiKeyEvent& key) override;
  void OnFocusLost() override;

  const std::string& GetText() const { return text; }
  /// Replaces the text (filtered and cut like typing), without onValueChanged.
  void SetText(std::string value);
  bool IsFocused() const;
  /// Code points before the caret.
  size_t CaretPosition() const { return state_->caret; }
  /// Takes the focus, as a tap does.
  void Activate();

  std::string text;
  int characterLimit = 0;  // 0: none
  InputContentType contentType = InputContentType::Standard;
  Ref<Text> textComponent;
  Ref<Graphic> placeholder;
  UiEvent<const std::string&> onValueChanged;
  UiEvent<const std::string&> onSubmit;
  UiEvent<const std::string&> onEndEdit;

 private:
  /// The part of `typed` that may go in at the caret.
  std::u32string Accept(std::u32string_view typed, const std::u32string& current, size_t caret) const;
  void Insert(std::string_view typed);
  void ShowText();

  struct Runtime {
    size_t caret = 0;
    float blink = 0.0f;  // real seconds since the caret last moved
    bool editing = false;
  };
  UiState<Runtime> state_;
};

}  // namespace engine
