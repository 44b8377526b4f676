/*
 * Fills the profile from the player's saved state and runs the account actions behind its buttons.
 * Refresh rewrites the labels and picks the account buttons, and it runs again after a sign-in or
 * a pull that changes them. Sign-in and pull are chains of callbacks that end in OnLinkReply or
 * OnSyncReply, both of which read the same reply codes and share ShowLoginFailed. The callbacks
 * hold a Ref instead of a bare pointer, because the profile may be gone when an answer arrives.
 */
#include "screens/profile/profile_ui.h"

#include <algorithm>

#include "commander/data_user_mode_commander.h"
#include "core/level/level_manager.h"
#include "data/config/config_stats.h"
#include "data/hub/data_manager.h"
#include "data/level/level_diff_group.h"
#include "data/military/military_rank.h"
#include "data/player/game_res.h"
#include "data/roster/player_tank.h"
#include "data/sync/data_user_infor.h"
#include "engine/core/component_types.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "events/event_manager.h"
#include "online/data_base_ctrl.h"
#include "platform/social_helper.h"
#include "screens/home/main_ui.h"
#include "screens/online/input_name_ui.h"
#include "screens/online/ui_not_login_success.h"
#include "screens/profile/avatar_popup.h"
#include "screens/profile/commander_rank.h"
#include "screens/screen_ready.h"
#include "screens/settings/military_rank_info.h"
#include "screens/ui_extention.h"
#include "screens/ui_manager.h"
#include "screens/widgets/loading_panel.h"
#include "screens/widgets/ui_toast.h"

ENGINE_COMPONENT(ProfileUI);

namespace {

using mygame::sdk::FormatText;
using mygame::sdk::GameRes;
using mygame::sdk::Level_type;
using mygame::sdk::StateCapText;

void SetShown(engine::Object* object, bool shown) {
  if (object) object->SetActive(shown);
}
void SetShown(engine::Button* button, bool shown) {
  if (button) button->Obj().SetActive(shown);
}

void Toast(const char* key) {
  if (UIManager* ui = UIManager::Instance())
    ui->ShowToast(MutilLanguage::getStringWithKey(key, StateCapText::None, FormatText::None, {}, key), {0.0f, 0.0f});
}

}  // namespace

void ProfileUI::Describe(engine::Fields& fields) {
  UIBase::Describe(fields);
  fields("playerNameText", playerNameText)("playerIdText", playerIdText)("starText", starText)("levelText", levelText);
  fields("powerText", powerText)("militaryText", militaryText)("militaryIcon", militaryIcon);
  fields("rankCommander", rankCommander)("avatarButton", avatarButton)("infoMilitary", infoMilitary);
  fields("nameEdit", nameEdit)("btnSynData", btnSynData)("btnLogin", btnLogin)("btnSaveCache", btnSaveCache);
  fields("userInfo", userInfo)("lockLogin", lockLogin)("lockSynData", lockSynData)("avatarPopup", avatarPopup);
  fields("notiLogin", notiLogin);
}

// The profile is handed over as the listeners' owner, and the lambdas capture it bare, unlike the
// network callbacks further down.
void ProfileUI::SetUp() {
  UIBase::SetUp();
  if (engine::Button* b = nameEdit.Get()) b->onClick.AddListener(*this, [this] { OnClickEditName(); });
  if (engine::Button* b = avatarButton.Get()) b->onClick.AddListener(*this, [this] { OnClickChangeAvatar(); });
  if (engine::Button* b = infoMilitary.Get()) b->onClick.AddListener(*this, [this] { OnClickMilitaryInfo(); });
  if (engine::Button* b = btnLogin.Get()) b->onClick.AddListener(*this, [this] { onClickLogin(); });
  if (engine::Button* b = btnSaveCache.Get()) b->onClick.AddListener(*this, [this] { onClickSaveCache(); });
  if (engine::Button* b = btnSynData.Get()) b->onClick.AddListener(*this, [this] { onSynData(); });
}

void ProfileUI::Show() {
  UIBase::Show();
  Refresh();
}

// Reads everything afresh and keeps nothing between calls, so it can run at any time. It also
// closes the avatar picker, so calling it while the picker is open puts the player back on the
// info panel.
void ProfileUI::Refresh() {
  OnChangeName();
  LevelManager* levels = LevelManager::TryInstance();
  LevelDiffGroup* adventure = levels ? levels->levelDiffCtrl.GetDataGroup(GameMode::ADVENTURE) : nullptr;
  // Without a level manager or an adventure group the sum comes from the static total instead. The
  // 1200 in the label is plain text, not worked out from kStarLevels, so a change to that constant
  // does not move it.
  const int stars = adventure ? adventure->SumStar(1, kStarLevels) : LevelDiffGroup::AdventureStarTotal();
  UIExtention::SetValue(starText.Get(), fmt::format("{}/1200", stars));
  // The level is held between 0 and kStarLevels: 650 reads as 600, and a negative level as 0.
  UIExtention::SetText(levelText.Get(), "Level_x", StateCapText::None, FormatText::F_Int,
                       std::clamp(GameRes::GetLevel(Level_type::Normal), 0, kStarLevels));
  UIExtention::SetValue(powerText.Get(), PlayerTank::SumPower());
  // Without a current rank the name and icon keep what they showed before.
  if (const data::military::MilitaryRank* rank = MilitaryRankSO::Hub().CurrentMilitaryRank()) {
    UIExtention::SetValue(militaryText.Get(), rank->getMilitaryName());
    if (engine::Image* icon = militaryIcon.Get()) icon->sprite.path = rank->militaryIcon;
  }
  // Undoes OnClickChangeAvatar, which swaps the info panel for the picker.
  if (AvatarPopup* picker = avatarPopup.Get()) picker->Hide();
  SetShown(userInfo.Get(), true);

  // The sign-in and sync buttons exclude each other. A signed-in player with nothing to pull still
  // sees the sync button, but it does not respond and its lock is shown.
  if (DataManager::IsLogin()) {
    const bool canSync = DataManager::CanSynData();
    SetShown(btnLogin.Get(), false);
    SetShown(btnSynData.Get(), true);
    UIExtention::SetInteractable(btnSynData.Get(), canSync);
    SetShown(lockSynData.Get(), !canSync);
  } else {
    SetShown(btnLogin.Get(), true);
    UIExtention::SetInteractable(btnLogin.Get(), true);
    SetShown(btnSynData.Get(), false);
    SetShown(lockLogin.Get(), false);
  }

  EventManager* events = EventManager::Instance();
  const bool commanderEvent = events && !events->GetEventData(EEventName::EVENT_COMMANDER).empty();
  DataMG_ModeCommander* commander = DataMG_ModeCommander::Instance();
  // Stays null until a ranking has been downloaded. RankText accepts that, so no check is needed
  // before the call.
  const DataUserModeCommander* board = commander && commander->m_rankCommander ? &*commander->m_rankCommander : nullptr;
  DataManager* hub = DataManager::Instance();
  const DataUserInfor own = hub ? hub->GetDataUserInfor() : DataUserInfor{};
  UIExtention::SetValue(rankCommander.Get(), commander_rank::RankText(commanderEvent, board, own, GameRes::PlayerId()));
}

// The default name is display text: it is not written back, so the stored name stays empty and
// onClickLogin can still fill it.
void ProfileUI::OnChangeName() {
  const std::string name = GameRes::PlayerName();
  UIExtention::SetValue(playerNameText.Get(), name.empty() ? std::string(kDefaultName) : name);
}

void ProfileUI::OnClickEditName() {
  UIManager* ui = UIManager::Instance();
  if (!ui) return;
  // The popup calls back into OnChangeName, which reads the stored name again, so no name is
  // passed through the callback.
  if (auto* popup = ui->ShowUI<InputNameUI>(UIName::INPUT_NAME))
    popup->Initialized(
        [ref = engine::Ref<ProfileUI>(this)] {
          if (ProfileUI* self = ref.Get()) self->OnChangeName();
        },
        "change_your_name");
}

void ProfileUI::OnClickChangeAvatar() {
  if (AvatarPopup* picker = avatarPopup.Get()) picker->Show();
  SetShown(userInfo.Get(), false);
}

void ProfileUI::OnClickMilitaryInfo() {
  UIManager* ui = UIManager::Instance();
  if (!ui) return;
  if (auto* ranks = ui->ShowUI<ui::MilitaryRankInfo>(UIName::MILITARYRANK)) ranks->Initialized();
}

// The notice is started as a routine so that the wait for kSaveNoticeDelay does not hold up the
// click handler.
void ProfileUI::onClickSaveCache() {
  if (DataManager* hub = DataManager::Instance()) hub->SaveLogin();
  StartRoutine(SaveNotice());
}

engine::Routine ProfileUI::SaveNotice() {
  co_await engine::RealSeconds(kSaveNoticeDelay);
  GetNoti("key_noti_save_login");
}

void ProfileUI::GetNoti(const std::string& key) {
  if (UIToast* toast = notiLogin.Get())
    toast->Initialized(MutilLanguage::getStringWithKey(key, StateCapText::None, FormatText::None, {}, key));
}

// Takes one of two routes. When the config asks for it and the login screen is ready, that screen
// takes over and nothing below runs. Otherwise the social sign-in starts here: its answer stores
// the account, posts the player's data, and then asks the server about the login, whose reply goes
// to OnLinkReply.
void ProfileUI::onClickLogin() {
  UIManager* ui = UIManager::Instance();
  if (ConfigStats::cfLoginFb() && ui && screens::ScreenReady(UIName::LOGIN)) {
    ui->ShowUI(UIName::LOGIN);
    return;
  }
  SocialHelper::authentSocial([ref = engine::Ref<ProfileUI>(this)](int status, const std::string& id,
                                                                   const std::string& name, const std::string&) {
    // May be null if the profile has closed. The account is stored and the home screen's name
    // updated regardless; the profile is needed just for the last Refresh.
    ProfileUI* self = ref.Get();
    if (status != 1) {
      // A try-again from the failed-login notice may have put the loading panel up.
      LoadingPanel::Close();
      Toast("key_noti_login_false");
      return;
    }
    DataManager::SetGoogleId(id);
    // A name the player already has wins over the social account's name, which fills in an empty
    // one.
    if (GameRes::PlayerName().empty()) GameRes::SetPlayerName(name);
    // Raised for the length of the linking exchange; OnLinkReply lowers it as its first step,
    // whatever the reply.
    DataManager::SetCanSocialLogin(true);
    // The login request sits inside the post's callback, so it goes out after the post has
    // reported back. The toast and the refresh below are outside that callback and do not depend
    // on it.
    DataBaseCtrl::postDataUser(
        [ref] {
          DataBaseCtrl::requestScocialLogin(
              [ref](int reply) {
                if (ProfileUI* profile = ref.Get()) profile->OnLinkReply(reply);
              },
              nullptr);
        },
        false, nullptr);
    Toast("key_noti_login_success");
    if (UIManager* manager = UIManager::Instance())
      if (MainUI* home = manager->GetUI<MainUI>(UIName::MAIN)) home->OnNameChange();
    if (self) self->Refresh();
  });
}

// Reply -1 is a failure and offers another sign-in. Any other reply clears an old failure notice,
// and 1 also opens the sync notice. A reply of 0, for example, ends after the notice is hidden.
void ProfileUI::OnLinkReply(int reply) {
  DataManager::SetCanSocialLogin(false);
  UIManager* ui = UIManager::Instance();
  if (reply == -1) {
    ShowLoginFailed(false);
    return;
  }
  if (UIBase* notice = ui ? ui->GetUI(UIName::NOTILOGINFALSE) : nullptr) notice->Hide(false);
  if (reply == 1 && ui && ui->GetUI(UIName::NOTISYNDATA)) ui->ShowUI(UIName::NOTISYNDATA);
}

// The panel goes up before the request, so that whichever callback comes back finds it open to
// close. The second callback handles a request that got no usable reply and leads to the same
// notice as reply -1.
void ProfileUI::onSynData() {
  LoadingPanel::Open();
  DataBaseCtrl::requestScocialLogin(
      [ref = engine::Ref<ProfileUI>(this)](int reply) {
        if (ProfileUI* self = ref.Get()) self->OnSyncReply(reply);
      },
      [ref = engine::Ref<ProfileUI>(this)] {
        LoadingPanel::Close();
        if (ProfileUI* self = ref.Get()) self->ShowLoginFailed(true);
      });
}

// Reads the codes as OnLinkReply does, with one more outcome: a reply that is neither -1 nor 1
// turns syncing off.
void ProfileUI::OnSyncReply(int reply) {
  LoadingPanel::Close();
  UIManager* ui = UIManager::Instance();
  if (reply == -1) {
    ShowLoginFailed(true);
    return;
  }
  if (UIBase* notice = ui ? ui->GetUI(UIName::NOTILOGINFALSE) : nullptr) notice->Hide(false);
  if (reply == 1) {
    if (ui && ui->GetUI(UIName::NOTISYNDATA)) ui->ShowUI(UIName::NOTISYNDATA);
    return;
  }
  // Nothing to pull: the sync button locks.
  DataManager::SetCanSynData(false);
  // Needed for the flag to reach the screen, since the button and its lock are set nowhere else.
  Refresh();
}

// Without the notice screen the failure falls back to a toast, which offers no retry.
void ProfileUI::ShowLoginFailed(bool sync) {
  UIManager* ui = UIManager::Instance();
  auto* notice = ui ? ui->GetUI<UINotLoginSuccess>(UIName::NOTILOGINFALSE) : nullptr;
  if (!notice) {
    LoadingPanel::Close();
    Toast("key_noti_login_false");
    return;
  }
  // A sign-in failure leaves the notice's message as the last failure set it.
  if (sync) notice->stateNoti = UINotLoginSuccess::kSyncFailed;
  // The flag is copied into the handler, so a later tap repeats the action that failed. Message
  // and handler are both in place before the notice is shown.
  notice->AddOnClickTryAgain([ref = engine::Ref<ProfileUI>(this), sync] {
    if (ProfileUI* self = ref.Get()) sync ? self->onSynData() : self->onClickLogin();
  });
  ui->ShowUI(UIName::NOTILOGINFALSE);
}
