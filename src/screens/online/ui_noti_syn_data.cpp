/*
 * Settles which copy of the player's data survives when the server already has one. Confirm asks
 * the server with 1, applies the record through SynData and restarts from the home screen; Cancel
 * asks with 0 and then uploads this device's data. A failed Confirm leads to the shared failure
 * popup, whose retry calls OnClickConfirm again. Progress is tracked in DataManager's sync flags
 * and in one stored setting for an unanswered Cancel.
 */
#include "screens/online/ui_noti_syn_data.h"

#include "core/game_manager.h"
#include "data/hub/data_manager.h"
#include "data/player/game_res.h"
#include "data/store/player_prefs_base.h"
#include "data/sync/data_user_infor.h"
#include "engine/core/component_types.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "online/data_base_ctrl.h"
#include "screens/home/main_ui.h"
#include "screens/online/ui_not_login_success.h"
#include "screens/profile/profile_ui.h"
#include "screens/ui_extention.h"
#include "screens/ui_manager.h"
#include "screens/widgets/loading_panel.h"
#include "screens/widgets/ui_toast.h"

ENGINE_COMPONENT(UINotiSynData);

namespace {

// This is the key in the settings store; renaming it would lose a pending answer already saved on
// a device.
constexpr const char* kSuccessNotSynData = "success_not_syn_data";

void RefreshProfile() {
  if (UIManager* ui = UIManager::Instance())
    if (ProfileUI* profile = ui->GetUI<ProfileUI>(UIName::PROFILE); profile && profile->Obj().ActiveSelf())
      profile->Refresh();
}

void ShowSyncFailed(std::function<void()> tryAgain) {
  UIManager* ui = UIManager::Instance();
  if (!ui) return;
  if (auto* notice = ui->GetUI<UINotLoginSuccess>(UIName::NOTILOGINFALSE)) {
    // The state and the action are set before ShowUI, since the popup chooses its message while it
    // is being shown.
    notice->stateNoti = UINotLoginSuccess::kSyncFailed;
    notice->AddOnClickTryAgain(std::move(tryAgain));
    ui->ShowUI(UIName::NOTILOGINFALSE);
  }
}

// The device starts again from the settings store: every screen closes and the home screen
// reads the taken data afresh.
void StartAgainFromSettings() {
  if (GameManager* game = GameManager::TryInstance()) game->BackMenu(false);
  UIManager* ui = UIManager::Instance();
  if (!ui) return;
  if (MainUI* home = ui->GetUI<MainUI>(UIName::MAIN)) {
    home->OnNameChange();
    home->Show();
  }
}

}  // namespace

int UINotiSynData::SuccessNotSynData() {
  // A missing setting reads as 0, meaning that no answer is pending.
  return mygame::sdk::PlayerPrefsBase::Instance().getInt(kSuccessNotSynData, 0);
}

void UINotiSynData::SetSuccessNotSynData(int value) {
  mygame::sdk::PlayerPrefsBase::Instance().setInt(kSuccessNotSynData, value);
}

void UINotiSynData::Describe(engine::Fields& fields) {
  UIBase::Describe(fields);
  fields("btnConfirm", btnConfirm)("btnCancel", btnCancel)("txtNoti", txtNoti)("notiLogin", notiLogin);
}

void UINotiSynData::SetUp() {
  UIBase::SetUp();
  if (engine::Button* b = btnConfirm.Get()) b->onClick.AddListener(*this, [this] { OnClickConfirm(); });
  if (engine::Button* b = btnCancel.Get()) b->onClick.AddListener(*this, [this] { OnClickCancel(); });
}

void UINotiSynData::Show() {
  UIBase::Show();
  UIExtention::SetText(txtNoti.Get(), "key_noti_confirm_syn_data");
}

void UINotiSynData::OnClickConfirm() {
  // On a retry this runs again with the dialog already hidden, and sets the same flags once more.
  Hide(false);
  DataManager::SetStatusSynData(1);
  DataManager::SetCanSynData(true);
  LoadingPanel::Open();
  // A null record and the failure callback are handled alike: both open the sync-failed popup with
  // a retry. CanSynData then stays true, because it is lowered only once a record has arrived.
  DataBaseCtrl::requestSynData(
      1,
      [](const DataUserInfor* record) {
        if (!record) {
          ShowSyncFailed([] {
            if (UIManager* ui = UIManager::Instance())
              if (auto* dialog = ui->GetUI<UINotiSynData>(UIName::NOTISYNDATA)) dialog->OnClickConfirm();
          });
          return;
        }
        DataManager::SetCanSynData(false);
        // The record arrives const, while SynData takes a mutable one and calls Init on it, hence
        // the local copy.
        DataUserInfor taken = *record;
        SynData(&taken);
        LoadingPanel::Close();
        // Must follow SynData, so that the home screen is shown with the new data in place.
        StartAgainFromSettings();
      },
      [] {
        ShowSyncFailed([] {
          if (UIManager* ui = UIManager::Instance())
            if (auto* dialog = ui->GetUI<UINotiSynData>(UIName::NOTISYNDATA)) dialog->OnClickConfirm();
        });
      });
  // An answer that came at once has closed the panel already; else it shows a moment longer.
  if (UIManager* ui = UIManager::Instance())
    if (UIBase* notice = ui->GetUI(UIName::NOTILOGINFALSE); !notice || !notice->Obj().ActiveSelf())
      LoadingPanel::Open(kLoadingSeconds);
}

void UINotiSynData::OnClickCancel() {
  Hide(false);
  DataManager::SetStatusSynData(0);
  // Stored before the request goes out, so a failure or a closed app leaves the 1 behind. The
  // answer resets it to 0 even when the record is null, though a null record uploads nothing.
  SetSuccessNotSynData(1);
  DataBaseCtrl::requestSynData(
      0,
      [](const DataUserInfor* record) {
        SetSuccessNotSynData(0);
        if (!record) return;
        DataManager::SetCanSynData(false);
        DataBaseCtrl::postDataUser(nullptr, false, nullptr);
        DataManager::SetStatusSynData(0);
        RefreshProfile();
      },
      nullptr);
  // Refreshes the profile without waiting for the server; the callback does it again after the
  // upload has been started.
  RefreshProfile();
}

void UINotiSynData::SynData(DataUserInfor* record) {
  // On device "A", a record with user "B" and a filled-in country is applied. A record for "A"
  // itself, one lacking an id or country, or a null record makes this device upload its own data
  // instead.
  const bool another = record && record->userId && !record->userId->empty() && record->country &&
                       !record->country->empty() && *record->userId != mygame::sdk::GameRes::PlayerId();
  if (!another) {
    DataBaseCtrl::postDataUser(nullptr, false, nullptr);
    return;
  }
  record->Init();
  if (DataManager* hub = DataManager::Instance()) hub->DataSynchronization(*record);
}
