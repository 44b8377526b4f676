#pragma once
// InputNameUI is the player-name popup: a line to type the name in, and OK. A name is kept trimmed,
// between one and kMaxChars characters; OK on anything else keeps the popup open with the line
// cleared of spaces and a warning in place of the description. Whoever opened it hears when it
// closes, whichever way it closed.

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/lifetime.h"
#include "screens/ui_base.h"

namespace engine {
class InputField;
class Text;
}  // namespace engine

class InputNameUI : public UIBase {
 public:
  static constexpr int kMaxChars = 16;

  /// The name as it would be kept: spaces trimmed at both ends; empty when it cannot be a name.
  static std::string CleanName(std::string_view typed);

  void Describe(engine::Fields& fields) override;
  void SetUp() override;
  void Show() override;
  void Hide(bool hasShowOutAnim) override;

  /// The description by `key`, and what runs when the popup closes.
  void Initialized(std::function<void()> onHide, std::string_view key);
  void OnClickOk();

  engine::Ref<engine::InputField> inputField;
  engine::Ref<engine::Text> descText;
  engine::Ref<engine::Button> okBtn;

 private:
  std::function<void()> onHide_;
};
