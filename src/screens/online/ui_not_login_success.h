#pragma once
// UINotLoginSuccess tells the player that signing in or pulling the cloud copy failed, with a
// button to try again. Whoever shows it says what trying again does and which failure it reports;
// without a connection it says so instead.

#include <functional>

#include "engine/core/lifetime.h"
#include "screens/ui_base.h"

namespace engine {
class Text;
}

class UINotLoginSuccess : public UIBase {
 public:
  static constexpr int kLoginFailed = 0;
  static constexpr int kSyncFailed = 1;

  void Describe(engine::Fields& fields) override;
  void SetUp() override;
  void Show() override;
  void OnDisable() override;

  void AddOnClickTryAgain(std::function<void()> action);
  void OnClickTryAgain();

  engine::Ref<engine::Button> btnTryAgain;
  engine::Ref<engine::Text> txtNoti, txtBtnLogin, txtCancel;

  std::function<void()> onTryAgain;
  /// Which failure the message reports; it keeps its last value until someone sets it again.
  int stateNoti = kLoginFailed;
};
