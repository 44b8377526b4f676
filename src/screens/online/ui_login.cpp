/*
 * Links the player's game to a social account. Facebook goes through FBHelper, while Google and
 * Game Center share SignInToServices and differ in where the id is stored. A successful sign-in
 * stores the id, fills in a missing player name, hides the screen and shows a toast. The services
 * route also posts the player's data and asks the server about the account, and that reply decides
 * whether a further popup appears.
 */
#include "screens/online/ui_login.h"

#include "data/hub/data_manager.h"
#include "data/lang/mutil_language.h"
#include "data/player/game_res.h"
#include "engine/core/component_types.h"
#include "engine/core/object.h"
#include "engine/ui/selectable.h"
#include "online/data_base_ctrl.h"
#include "platform/fb_helper.h"
#include "platform/social_helper.h"
#include "screens/home/main_ui.h"
#include "screens/modes/mode_ui.h"
#include "screens/online/ui_not_login_success.h"
#include "screens/profile/profile_ui.h"
#include "screens/ui_manager.h"
#include "screens/widgets/loading_panel.h"
#include "screens/widgets/ui_toast.h"

ENGINE_COMPONENT(UILogin);

namespace {

using mygame::sdk::GameRes;

#if defined(__ANDROID__)
constexpr bool kAndroid = true;
#else
constexpr bool kAndroid = false;
#endif
#if defined(__APPLE__) && defined(TREADLINE_IPHONE)
constexpr bool kIPhone = true;
#else
constexpr bool kIPhone = false;
#endif

std::string TextOf(const char* key) { return MutilLanguage::getStringWithKeyNormal(key, key); }

// Once the login screen has gone, the shared toast says how it went.
void Toast(const char* key) {
  if (UIManager* ui = UIManager::Instance()) ui->ShowToast(TextOf(key), {0, 0});
}

void SetShown(engine::Object* object, bool shown) {
  if (object) object->SetActive(shown);
}

// The account's name is taken when the player has none yet; a name already chosen is kept, and an
// empty account name is ignored.
void TakeName(const std::string& name) {
  if (GameRes::PlayerName().empty() && !name.empty()) GameRes::SetPlayerName(name);
}

}  // namespace

void UILogin::Describe(engine::Fields& fields) {
  UIBase::Describe(fields);
  fields("btnLoginFB", btnLoginFB)("btnLoginGoogle", btnLoginGoogle)("btnLoginGameCenter", btnLoginGameCenter);
  fields("lockFB", lockFB)("lockGG", lockGG)("lockGameCenter", lockGameCenter)("notiLogin", notiLogin);
}

void UILogin::SetUp() {
  UIBase::SetUp();
  if (engine::Button* b = btnLoginFB.Get()) b->onClick.AddListener(*this, [this] { OnClickLoginFB(); });
  if (engine::Button* b = btnLoginGoogle.Get()) {
    b->onClick.AddListener(*this, [this] { OnClickLoginGoogle(); });
    b->Obj().SetActive(kAndroid);
  }
  if (engine::Button* b = btnLoginGameCenter.Get()) {
    b->onClick.AddListener(*this, [this] { OnClickLoginGameCenter(); });
    b->Obj().SetActive(kIPhone);
  }
}

void UILogin::Show() {
  UIBase::Show();
  // The locks are read from the stored ids at each opening, so an account linked since the last
  // visit shows as locked.
  SetShown(lockFB.Get(), !DataManager::FacebookId().empty());
  SetShown(lockGG.Get(), !DataManager::GoogleId().empty());
  SetShown(lockGameCenter.Get(), !DataManager::GameCenterId().empty());
}

void UILogin::Hide(bool hasShowOutAnim) {
  UIBase::Hide(hasShowOutAnim);
  UIManager* ui = UIManager::Instance();
  if (!ui) return;
  // The profile is refreshed just while it is active, whereas the home and mode screens are
  // updated whether or not they are on view.
  if (ProfileUI* profile = ui->GetUI<ProfileUI>(UIName::PROFILE); profile && profile->Obj().ActiveSelf())
    profile->Refresh();
  if (MainUI* home = ui->GetUI<MainUI>(UIName::MAIN)) home->OnNameChange();
  if (ModeUI* modes = ui->GetUI<ModeUI>(UIName::MODE_SLT)) modes->UpdateUI();
}

void UILogin::OnClickLoginFB() {
  LoadingPanel::Open();
  // The answer may come after this screen has gone, so the callback holds a Ref and checks it
  // before each use. Storing the id and name does not depend on the screen still being there.
  FBHelper::loginWithReadPermissions(
      [ref = engine::Ref<UILogin>(this)](int status, const std::string& userId, const std::string& name) {
        // Closed before the status is looked at, so success and failure both take the loading
        // panel down.
        LoadingPanel::Close();
        if (status != 1) {
          if (UILogin* self = ref.Get()) self->SayFailed();
          return;
        }
        DataManager::SetFacebookId(userId);
        TakeName(name);
        DataManager::SetCanSynData(true);
        // Hide comes after TakeName because it notifies the home screen of a name change.
        if (UILogin* self = ref.Get()) self->Hide(false);
        Toast("key_noti_login_success");
      });
}

void UILogin::SayFailed() {
  // Without its own toast object the screen falls back on the shared one, so the failure is still
  // reported.
  if (UIToast* toast = notiLogin.Get())
    toast->Initialized(TextOf("key_noti_login_false"));
  else
    Toast("key_noti_login_false");
}

void UILogin::OnClickLoginGoogle() { SignInToServices(false); }

void UILogin::OnClickLoginGameCenter() { SignInToServices(true); }

void UILogin::SignInToServices(bool gameCenter) {
  SocialHelper::authentSocial([ref = engine::Ref<UILogin>(this), gameCenter](
                                  int status, const std::string& id, const std::string& name, const std::string&) {
    if (status != 1) {
      if (UILogin* self = ref.Get()) self->SayFailed();
      return;
    }
    if (gameCenter)
      DataManager::SetGameCenterId(id);
    else
      DataManager::SetGoogleId(id);
    TakeName(name);
    // Raised before the upload and lowered when the login reply arrives, whatever the reply is. If
    // no reply comes, it stays raised.
    DataManager::SetCanSocialLogin(true);
    // The login request sits inside the callback given to the upload, so it is not sent unless
    // that callback runs. The inner callbacks capture gameCenter and not the screen, which is
    // hidden further down.
    DataBaseCtrl::postDataUser(
        [gameCenter] {
          DataBaseCtrl::requestScocialLogin(
              [gameCenter](int reply) {
                DataManager::SetCanSocialLogin(false);
                UIManager* ui = UIManager::Instance();
                if (!ui) return;
                // A reply of -1 offers another try, 1 opens the choice between the server's data
                // and the device's, and other values just hide a failure notice left from an
                // earlier try.
                if (reply == -1) {
                  if (auto* notice = ui->GetUI<UINotLoginSuccess>(UIName::NOTILOGINFALSE)) {
                    // The retry looks the login screen up again by name, so it does not rely on a
                    // pointer kept from this attempt.
                    notice->AddOnClickTryAgain([gameCenter] {
                      if (UIManager* manager = UIManager::Instance())
                        if (auto* login = manager->GetUI<UILogin>(UIName::LOGIN)) login->SignInToServices(gameCenter);
                    });
                    ui->ShowUI(UIName::NOTILOGINFALSE);
                  }
                  return;
                }
                if (reply == 1) {
                  ui->ShowUI(UIName::NOTISYNDATA);
                  return;
                }
                if (UIBase* notice = ui->GetUI(UIName::NOTILOGINFALSE)) notice->Hide(false);
              },
              nullptr);
        },
        false, nullptr);
    // This stands outside the nested callbacks: the success message speaks for the account
    // sign-in, not for the server's reply to the login request.
    Toast("key_noti_login_success");
    if (UILogin* self = ref.Get()) self->Hide(false);
  });
}
