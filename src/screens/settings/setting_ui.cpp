/*
 * Flips the music, sound and vibration settings and leads out of the form. No setting is cached
 * here: a tap writes the new value, and CheckStatus then redraws all three switches from what is
 * stored. Whether ButtonResume is set tells the two forms apart and decides how Hide ends. Leaving
 * for the home screen takes a path of its own past Hide and has to restore the time scale itself.
 */
#include "screens/settings/setting_ui.h"

#include "ads/ads_helper.h"
#include "core/audio/audio_manager.h"
#include "core/flow/gameplay_ctrl.h"
#include "core/game_manager.h"
#include "data/store/player_prefs_base.h"
#include "engine/core/component_types.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "screens/ui_extention.h"
#include "screens/ui_manager.h"

ENGINE_COMPONENT(SettingUI);

using mygame::sdk::PlayerPrefsUtil;

namespace {
constexpr size_t kOffMarkChild = 2;  // the switch's third child: shown while the setting is off
constexpr float kRunning = 1.0f;
}  // namespace

void SettingUI::Describe(engine::Fields& fields) {
  UIBase::Describe(fields);
  fields("ButtonResume", ButtonResume)("ButtonHome", ButtonHome)("ButtonRate", ButtonRate);
  fields("musicBtn", musicBtn)("soundBtn", soundBtn)("vibrateBtn", vibrateBtn);
  fields("btnSprite", btnSprite)("versionText", versionText);
}

void SettingUI::SetUp() {
  UIBase::SetUp();
  if (auto* b = ButtonRate.Get()) {
    b->onClick.AddListener(*this, [this] { ClickRate(); });
    // There is no store review on a desktop.
    b->Obj().SetActive(false);
  }
  // The two forms do not carry the same buttons, so each one is wired only if it is present.
  if (auto* b = ButtonHome.Get()) b->onClick.AddListener(*this, [this] { ClickButtonHome(); });
  if (auto* b = ButtonResume.Get()) b->onClick.AddListener(*this, [this] { ClickButtonResume(); });
  if (auto* b = musicBtn.Get()) b->onClick.AddListener(*this, [this] { OnClickMusic(); });
  if (auto* b = soundBtn.Get()) b->onClick.AddListener(*this, [this] { OnClickSound(); });
  if (auto* b = vibrateBtn.Get()) b->onClick.AddListener(*this, [this] { OnClickVibrate(); });
  if (versionText.Get()) UIExtention::SetValue(versionText.Get(), "v" + appVersion);
}

void SettingUI::Show() {
  UIBase::Show();
  // Redrawn at each showing, as the settings may have changed since the last one.
  CheckStatus();
}

void SettingUI::DrawSwitch(engine::Button* button, bool on) {
  if (!button) return;
  // Both pictures must be there before either is used; with fewer, the image stays as it is and
  // only the off mark shows the state.
  if (auto* image = button->Obj().GetComponent<engine::Image>(); image && btnSprite.size() >= 2)
    image->sprite.path = btnSprite[on ? 1 : 0];
  if (engine::Object* offMark = button->Obj().Child(kOffMarkChild)) offMark->SetActive(!on);
}

void SettingUI::CheckStatus() {
  DrawSwitch(soundBtn.Get(), AudioManager::soundEnable());
  DrawSwitch(musicBtn.Get(), AudioManager::musicEnable());
  DrawSwitch(vibrateBtn.Get(), PlayerPrefsUtil::VibrateSetting() != 0);
}

void SettingUI::OnClickMusic() {
  AudioManager::musicEnable(!AudioManager::musicEnable());
  CheckStatus();
}

void SettingUI::OnClickSound() {
  AudioManager::soundEnable(!AudioManager::soundEnable());
  CheckStatus();
}

void SettingUI::OnClickVibrate() {
  // Stores plain 1 or 0: a setting of 1 becomes 0, and a setting of 0 becomes 1.
  PlayerPrefsUtil::SetVibrateSetting(PlayerPrefsUtil::VibrateSetting() <= 0 ? 1 : 0);
  CheckStatus();
}

void SettingUI::ClickRate() {
  // The store's review flow belongs to the platform layer, which a desktop does not have.
}

void SettingUI::ClickButtonResume() { Hide(false); }

void SettingUI::Hide(bool hasShowOutAnim) {
  UIBase::Hide(hasShowOutAnim);
  // No resume button means the settings menu: there is no battle to return to, so the main screen
  // is shown and the time scale and game state are left alone.
  if (!ButtonResume.Get()) {
    if (UIManager* manager = UIManager::Instance()) manager->ShowUI(UIName::MAIN, true);
    return;
  }
  // Back to the battle: time runs at normal speed again and the state returns to PLAYING.
  GetScene().SetTimeScale(kRunning);
  if (GameManager* game = GameManager::Instance()) game->gameState = GameState::PLAYING;
}

void SettingUI::ClickButtonHome() {
  // The battle's routines are stopped before time runs at normal speed again, so that none of them
  // carries on behind the home screen.
  if (GameplayCtrl* battle = GameplayCtrl::Instance()) battle->StopAllRoutines();
  if (GameManager* game = GameManager::Instance()) game->BackMenu(true);
  // Needed here because Hide, which otherwise restores the speed, is not called on this path.
  GetScene().SetTimeScale(kRunning);
  // Straight off, not through Hide, so the state is not set back to PLAYING.
  Obj().SetActive(false);
  AdsHelper::hideBanner(0);
  if (AudioManager* audio = AudioManager::Instance()) audio->PlayGameplayBg(0);
}
