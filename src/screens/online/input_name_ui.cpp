/*
 * Asks the player for a name and stores it in GameRes. The OK button and the field's submit event
 * both end in OnClickOk, which runs the typed text through CleanName and then either saves and
 * hides, or stays open with a warning. The callback given to Initialized waits in onHide_ until
 * Hide runs it.
 */
#include "screens/online/input_name_ui.h"

#include <utility>

#include "data/player/game_res.h"
#include "engine/core/component_types.h"
#include "engine/ui/input_field.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "screens/ui_extention.h"

ENGINE_COMPONENT(InputNameUI);

namespace {

// Characters of UTF-8 text: every byte that does not continue a character.
int CharCount(std::string_view text) {
  int count = 0;
  // Continuation bytes have the form 10xxxxxx, so "é" (0xC3 0xA9) counts once: 0xA9 & 0xC0 is
  // 0x80.
  for (unsigned char c : text) count += (c & 0xC0) != 0x80 ? 1 : 0;
  return count;
}

}  // namespace

std::string InputNameUI::CleanName(std::string_view typed) {
  const size_t first = typed.find_first_not_of(" \t\r\n");
  // Blank input must leave here, since substr would throw on npos.
  if (first == std::string_view::npos) return std::string();
  const size_t last = typed.find_last_not_of(" \t\r\n");
  std::string_view name = typed.substr(first, last - first + 1);
  // A name of 17 characters is refused, not cut; the caller sees the same empty result as for
  // blanks.
  if (CharCount(name) > kMaxChars) return std::string();
  return std::string(name);
}

void InputNameUI::Describe(engine::Fields& fields) {
  UIBase::Describe(fields);
  fields("inputField", inputField)("descText", descText)("okBtn", okBtn);
}

void InputNameUI::SetUp() {
  UIBase::SetUp();
  if (engine::Button* ok = okBtn.Get()) ok->onClick.AddListener(*this, [this] { OnClickOk(); });
  if (engine::InputField* field = inputField.Get())
    field->onSubmit.AddListener(*this, [this](const std::string&) { OnClickOk(); });
}

void InputNameUI::Show() {
  UIBase::Show();
  if (engine::InputField* field = inputField.Get()) field->SetText(mygame::sdk::GameRes::PlayerName());
}

void InputNameUI::Hide(bool hasShowOutAnim) {
  UIBase::Hide(hasShowOutAnim);
  // The member is emptied before the call, so a second Hide does not run the callback again.
  if (std::function<void()> done = std::exchange(onHide_, nullptr)) done();
}

void InputNameUI::Initialized(std::function<void()> onHide, std::string_view key) {
  onHide_ = std::move(onHide);
  UIExtention::SetText(descText.Get(), key);
}

void InputNameUI::OnClickOk() {
  engine::InputField* field = inputField.Get();
  const std::string name = CleanName(field ? field->GetText() : std::string());
  if (name.empty()) {
    // The line says why the popup stays.
    if (field) field->SetText(std::string());
    UIExtention::SetText(descText.Get(), "Warning_input_name");
    return;
  }
  mygame::sdk::GameRes::SetPlayerName(name);
  Hide(false);
}
