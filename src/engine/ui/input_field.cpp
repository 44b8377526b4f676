/*
 * Edits a line of UTF-8 text by decoding it to code points, changing it at the caret and encoding
 * it again. Typed text and SetText both pass through Accept, while the deleting keys edit
 * directly. The runtime state holds the caret, the blink clock and the editing flag, and ShowText
 * rebuilds the visible string from these and the text, so it has to follow a change to them.
 */
#include "engine/ui/input_field.h"

#include <cmath>

#include "engine/core/component_types.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/text/utf8.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"

namespace engine {

ENGINE_COMPONENT(InputField);

namespace {

constexpr float kBlinkSeconds = 0.53f;  // each of on and off
constexpr char32_t kCaret = U'|';

bool IsAsciiDigit(char32_t c) { return c >= U'0' && c <= U'9'; }
bool IsAsciiLetter(char32_t c) { return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z'); }

}  // namespace

void InputField::Describe(Fields& fields) {
  Selectable::Describe(fields);
  fields("text", text);
  fields("characterLimit", characterLimit);
  fields("contentType", contentType);
  fields("textComponent", textComponent);
  fields("placeholder", placeholder);
}

void InputField::OnEnable() {
  Selectable::OnEnable();
  // Puts the stored text through the filter, so a value loaded from data obeys the limit and
  // content type before it is shown.
  SetText(text);
}

void InputField::OnDisable() {
  if (IsFocused()) GetScene().System<UiSystem>().SetFocus(nullptr);
  Selectable::OnDisable();
}

// A field without an object, scene or UI system counts as not focused.
bool InputField::IsFocused() const {
  const UiSystem* ui = ObjPtr() && Obj().GetScene() ? Obj().GetScene()->FindSystem<UiSystem>() : nullptr;
  return ui && ui->Focus() == this;
}

void InputField::Activate() {
  if (!IsInteractable()) return;
  state_->caret = Utf8Length(text);
  state_->blink = 0.0f;
  // Set before ShowText, which hides the placeholder and draws the caret by this flag.
  state_->editing = true;
  GetScene().System<UiSystem>().SetFocus(this);
  ShowText();
}

void InputField::OnPointerClick(const UiPointerData&) { Activate(); }

// Refused characters are skipped and use up none of the limit; reaching the limit stops the loop.
// With limit 5 and "abc" present, typing "defg" yields "de". For whole numbers, caret plus
// accepted size is where the character would land, so pasting "--5" into an empty field yields
// "-5".
std::u32string InputField::Accept(std::u32string_view typed, const std::u32string& current, size_t caret) const {
  std::u32string accepted;
  size_t length = current.size();
  for (char32_t c : typed) {
    if (c == U'\n' || c == U'\r' || c == U'\t' || c < 0x20) continue;
    if (characterLimit > 0 && length >= static_cast<size_t>(characterLimit)) break;
    switch (contentType) {
      case InputContentType::IntegerNumber:
        // A minus sign only in front.
        if (!IsAsciiDigit(c) && !(c == U'-' && caret + accepted.size() == 0 && (current.empty() || current[0] != U'-')))
          continue;
        break;
      case InputContentType::Alphanumeric:
        if (!IsAsciiDigit(c) && !IsAsciiLetter(c)) continue;
        break;
      default: break;
    }
    accepted.push_back(c);
    ++length;
  }
  return accepted;
}

void InputField::SetText(std::string value) {
  // The value replaces everything, so it is measured against an empty text with the caret at 0.
  const std::u32string filtered = Accept(Utf8ToCodePoints(value), {}, 0);
  text = CodePointsToUtf8(filtered);
  state_->caret = std::min(state_->caret, filtered.size());
  ShowText();
}

void InputField::Insert(std::string_view typed) {
  std::u32string codes = Utf8ToCodePoints(text);
  // The text is a public field and may have become shorter since the caret was set.
  const size_t caret = std::min(state_->caret, codes.size());
  const std::u32string accepted = Accept(Utf8ToCodePoints(typed), codes, caret);
  if (accepted.empty()) return;
  codes.insert(caret, accepted);
  state_->caret = caret + accepted.size();
  text = CodePointsToUtf8(codes);
  onValueChanged.Invoke(text);
}

void InputField::OnKey(const UiKeyEvent& key) {
  if (!IsInteractable()) return;
  state_->blink = 0.0f;
  if (key.type == UiKeyEvent::Type::Text) {
    Insert(key.text);
    ShowText();
    return;
  }
  if (key.type != UiKeyEvent::Type::Down) return;
  std::u32string codes = Utf8ToCodePoints(text);
  size_t& caret = state_->caret;
  // Clamped through the reference, so the stored caret is in range before the branches below index
  // with it.
  caret = std::min(caret, codes.size());
  bool changed = false;
  if (key.key == "Backspace" && caret > 0) {
    codes.erase(caret - 1, 1);
    --caret;
    changed = true;
  } else if (key.key == "Delete" && caret < codes.size()) {
    codes.erase(caret, 1);
    changed = true;
  } else if (key.key == "Left" && caret > 0) {
    --caret;
  } else if (key.key == "Right" && caret < codes.size()) {
    ++caret;
  } else if (key.key == "Home") {
    caret = 0;
  } else if (key.key == "End") {
    caret = codes.size();
  } else if (key.key == "Return" || key.key == "Enter" || key.key == "KeypadEnter") {
    // Submit handlers run before the focus is given up, while the text is as typed.
    onSubmit.Invoke(text);
    GetScene().System<UiSystem>().SetFocus(nullptr);
    return;
  } else if (key.key == "Escape") {
    GetScene().System<UiSystem>().SetFocus(nullptr);
    return;
  }
  if (changed) {
    text = CodePointsToUtf8(codes);
    onValueChanged.Invoke(text);
  }
  ShowText();
}

void InputField::OnFocusLost() {
  // Clearing the flag before the handlers run makes a repeated call do nothing, so onEndEdit fires
  // once per edit.
  if (!state_->editing) return;
  state_->editing = false;
  ShowText();
  onEndEdit.Invoke(text);
}

void InputField::OnFrame() {
  Selectable::OnFrame();
  if (!state_->editing) return;
  // Unscaled time keeps the caret blinking while game time is paused.
  state_->blink += GetTime().unscaledDeltaTime;
  ShowText();
}

void InputField::ShowText() {
  if (Graphic* hint = placeholder.Get()) {
    const bool show = text.empty() && !state_->editing;
    if (hint->Obj().ActiveSelf() != show) hint->Obj().SetActive(show);
  }
  Text* shown = textComponent.Get();
  if (!shown) return;
  // What players type shows as typed.
  shown->rich = false;
  std::string display = text;
  // The caret is on for the first half of each 1.06 second cycle: a clock at 0.3 shows it, 0.7
  // hides it, 1.2 wraps to 0.14 and shows it again. Resetting the clock on a key makes it visible
  // at once.
  const bool caretOn = state_->editing && std::fmod(state_->blink, 2.0f * kBlinkSeconds) < kBlinkSeconds;
  if (caretOn) {
    std::string withCaret;
    // The caret counts code points but the string is cut in bytes: caret 1 in "é1" is byte offset
    // 2.
    const size_t at = Utf8Offset(text, state_->caret);
    withCaret.append(text, 0, at);
    AppendUtf8(withCaret, kCaret);
    withCaret.append(text, at, std::string::npos);
    display = std::move(withCaret);
  }
  // This runs every frame during an edit, so the text component is touched only when the string
  // differs.
  if (shown->GetText() != display) shown->SetText(std::move(display));
}

}  // namespace engine
