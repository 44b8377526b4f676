/*
 * Ends a boss fight on screen: Show draws the time and damage, stores a new best damage and starts
 * the delay after which Active sets isActive. Payment is a separate call, SetCoinEarn, which hands
 * gold and gems to PayOut of the base class. A rewarded ad comes back through OnAdResult, which
 * marks the offer as spent and adds coins worked out from currentCoin. Show undoes those marks, so
 * a further showing starts with a fresh offer.
 */
#include "screens/battle/ui_end_boss_fight.h"

#include "core/game_manager.h"
#include "core/level/level_manager.h"
#include "data/hub/data_manager.h"
#include "data/player/game_res.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "platform/fir_helper.h"
#include "platform/sdk_manager.h"
#include "screens/battle/gameplay_ui.h"
#include "screens/battle/result_screen.h"
#include "screens/modes/mode_ui.h"
#include "screens/ui_extention.h"
#include "screens/ui_manager.h"

ENGINE_COMPONENT(UIEndBossFight);

namespace {

using mygame::sdk::GameRes;
using mygame::sdk::Level_type;

constexpr const char* kWhere = "win_boss_fight";

}  // namespace

void UIEndBossFight::Describe(engine::Fields& fields) {
  EndScreen::Describe(fields);
  fields("totalDameText", totalDameText);
  fields("timeText", timeText)("adsSprite", adsSprite)("adsBtnImg", adsBtnImg)("animAdsBtn", animAdsBtn);
  fields("lightOb", lightOb);
}

void UIEndBossFight::Show() {
  UIBase::Show();
  battle_screens::SetSprite(adsBtnImg.Get(), adsSprite, 0);
  if (AttentionPulse* pulse = animAdsBtn.Get()) pulse->SetEnabled(true);
  UIExtention::SetInteractable(x2Coin.Get(), true);
  battle_screens::SetActive(lightOb.Get(), true);
  // A boss fight is not replayed from here: the boss of the day is chosen again.
  if (engine::Button* again = replay.Get()) {
    if (engine::Object* row = again->Obj().Parent()) row->SetActive(false);
  }
  battle_screens::PlayEndJingle(*this, true);
  isActive = false;
  LevelManager* levels = LevelManager::Instance();
  const float left = levels ? levels->timePlayBoss : GameplayUI::kBossFightSeconds;
  // The time left is taken from the full 90 seconds to get the time fought: 30 left gives 60,
  // drawn as "01:00". Without a level manager the whole 90 count as left and the clock reads
  // "00:00".
  UIExtention::SetValue(timeText.Get(), GameplayUI::ClockText(GameplayUI::kBossFightSeconds - left));
  const int damage = levels ? levels->damageBossMode : 0;
  UIExtention::SetValue(totalDameText.Get(), damage);
  if (damage > DataManager::BossModeHighScore()) DataManager::SetBossModeHighScore(damage);
  UIManager* ui = UIManager::Instance();
  battle_screens::SetActive(upgrade, ui && ui->GetUI(UIName::UPGRADE) != nullptr);
  // Drops a call still pending from an earlier showing, which could otherwise set isActive sooner
  // than 0.75 seconds after this one.
  CancelInvoke("Active");
  Invoke("Active", kActiveDelay, [this] { Active(); });
}

void UIEndBossFight::Hide(bool hasShowOutAnim) {
  StopBattleSounds();
  UIBase::Hide(hasShowOutAnim);
}

void UIEndBossFight::SetCoinEarn(int coin, int gem) { PayOut(coin, gem, kAdMultiplier, kWhere); }

void UIEndBossFight::Active() {
  isActive = true;
  if (SDKManager::isShowRate(GameRes::GetLevel(Level_type::Normal))) SDKManager::showRate();
}

void UIEndBossFight::ClickNext() {
  if (!Ready()) return;
  // Next goes back to the bosses of the day: home, the mode screen over it, and a fresh boss-mode
  // screen over that, on the slot just fought.
  if (GameManager* game = GameManager::Instance()) game->BackMenu(true);
  if (UIManager* ui = UIManager::Instance())
    if (ModeUI* modes = ui->ShowUI<ModeUI>(UIName::MODE_SLT)) modes->ClickButtonBossFight();
  Hide(false);
}

void UIEndBossFight::ClickX2Coin() {
  // The ad can answer after the screen is gone, so the callback holds a Ref and does nothing when
  // it no longer resolves. The event below records the click, whatever comes of the ad.
  AdsHelper::showGift(GameRes::LevelCommon(), "win_ui", [ref = engine::Ref<UIEndBossFight>(this)](AD_State state) {
    if (UIEndBossFight* self = ref.Get()) self->OnAdResult(state);
  });
  FIRhelper::logEvent(battle_screens::LevelEvent("level_{:03}_click_x2_in_win", battle_screens::LevelIndex()));
}

void UIEndBossFight::OnAdResult(AD_State state) {
  // Any other state pays nothing and leaves the button as it was, so the ad can be asked for
  // again.
  if (state != AD_State::AD_REWARD_OK) return;
  battle_screens::SetSprite(adsBtnImg.Get(), adsSprite, 1);
  if (AttentionPulse* pulse = animAdsBtn.Get()) pulse->SetEnabled(false);
  battle_screens::SetActive(lightOb.Get(), false);
  UIExtention::SetInteractable(x2Coin.Get(), false);
  // With currentCoin at 100 this adds 400.
  if (DataManager* hub = DataManager::Instance()) hub->AddCoin(currentCoin * kAdMultiplier, 0.0f, kWhere, true);
}
