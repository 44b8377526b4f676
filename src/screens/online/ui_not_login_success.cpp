/*
 * Shows why a sign-in or data sync failed and offers another try. The opener sets the retry
 * action, and stateNoti where needed, before the popup is shown, because Show picks its texts at
 * that moment. The retry button raises the loading panel and runs the stored action.
 */
#include "screens/online/ui_not_login_success.h"

#include <utility>

#include "data/config/config_stats.h"
#include "engine/core/component_types.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "online/data_base_ctrl.h"
#include "screens/ui_extention.h"
#include "screens/widgets/loading_panel.h"

ENGINE_COMPONENT(UINotLoginSuccess);

void UINotLoginSuccess::Describe(engine::Fields& fields) {
  UIBase::Describe(fields);
  fields("btnTryAgain", btnTryAgain)("txtNoti", txtNoti)("txtBtnLogin", txtBtnLogin)("txtCancel", txtCancel);
  fields("stateNoti", stateNoti);
}

void UINotLoginSuccess::SetUp() {
  UIBase::SetUp();
  if (engine::Button* b = btnTryAgain.Get()) b->onClick.AddListener(*this, [this] { OnClickTryAgain(); });
}

void UINotLoginSuccess::Show() {
  UIBase::Show();
  // Takes down the panel left by the request that failed.
  LoadingPanel::Close();
  UIExtention::SetText(txtCancel.Get(), "key_cancel");
  // Tested first, so a missing connection is reported whatever stateNoti holds.
  if (!DataBaseCtrl::reachable()) {
    UIExtention::SetText(txtNoti.Get(), "no_connect");
    UIExtention::SetText(txtBtnLogin.Get(), "key_try_again");
  } else if (stateNoti == kSyncFailed) {
    UIExtention::SetText(txtNoti.Get(), "key_noti_syn_false");
    UIExtention::SetText(txtBtnLogin.Get(), "key_try_again");
  } else if (stateNoti == kLoginFailed) {
    UIExtention::SetText(txtNoti.Get(), "key_noti_login_again");
    UIExtention::SetText(txtBtnLogin.Get(), "key_try_again");
  }
}

void UINotLoginSuccess::OnDisable() {
  UIBase::OnDisable();
  // Also closed here, so that leaving the popup during a retry does not leave the panel up.
  LoadingPanel::Close();
}

// One action is held at a time and a new one replaces it. It is kept after running, so the button
// works repeatedly.
void UINotLoginSuccess::AddOnClickTryAgain(std::function<void()> action) { onTryAgain = std::move(action); }

void UINotLoginSuccess::OnClickTryAgain() {
  // The panel goes up before the request: an answer that comes at once takes it down again, and a
  // request that never answers lets it go after its own time-out.
  LoadingPanel::Open(static_cast<float>(ConfigStats::cfTimeOutSocialLogin()));
  if (onTryAgain) onTryAgain();
}
