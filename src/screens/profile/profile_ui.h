#pragma once
// ProfileUI is the player's profile: name, avatar and frame, adventure stars, level, power, military
// rank and the commander event's rank, and the account actions: sign in, pull the server's copy of
// the player's data, save to the server. It opens the name popup, the rank table and the avatar
// picker.

#include <string>

#include "engine/core/lifetime.h"
#include "engine/core/routine.h"
#include "screens/ui_base.h"

namespace engine {
class Image;
class Text;
}  // namespace engine
class AvatarPopup;
class UIToast;

class ProfileUI : public UIBase {
 public:
  static constexpr const char* kDefaultName = "Player#0276";
  static constexpr float kSaveNoticeDelay = 0.5f;
  static constexpr int kStarLevels = 600;

  void Describe(engine::Fields& fields) override;
  void SetUp() override;
  void Show() override;

  void Refresh();
  void OnChangeName();
  void OnClickEditName();
  void OnClickChangeAvatar();
  void OnClickMilitaryInfo();
  void onClickSaveCache();
  void GetNoti(const std::string& key);
  void onClickLogin();
  void onSynData();

  engine::Ref<engine::Text> playerNameText, playerIdText, starText, levelText, powerText, militaryText;
  engine::Ref<engine::Image> militaryIcon;
  engine::Ref<engine::Text> rankCommander;
  engine::Ref<engine::Button> avatarButton, infoMilitary, nameEdit, btnSynData, btnLogin, btnSaveCache;
  engine::Ref<engine::Object> userInfo;
  engine::Ref<engine::Object> lockLogin, lockSynData;
  engine::Ref<AvatarPopup> avatarPopup;
  engine::Ref<UIToast> notiLogin;

 private:
  engine::Routine SaveNotice();
  void OnLinkReply(int reply);
  void OnSyncReply(int reply);
  /// The failed-login notice, whose try-again repeats the sign-in, or the pull with `sync`.
  void ShowLoginFailed(bool sync);
};
