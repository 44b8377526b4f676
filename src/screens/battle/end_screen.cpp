/*
 * Supplies what the battle end screens share: button wiring, the ways out, the pay-out and the
 * sound reset. The buttons do nothing until isActive is set, and lockUpgradeAction further limits
 * the player to the upgrade button. PayOut starts the count-up on screen and books the same
 * amounts in DataManager without waiting for the animation.
 */
#include "screens/battle/end_screen.h"

#include "core/audio/audio_manager.h"
#include "core/game_manager.h"
#include "data/hub/data_manager.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "platform/fir_helper.h"
#include "screens/battle/result_screen.h"
#include "screens/battle/ui_motion.h"
#include "screens/ui_extention.h"
#include "screens/ui_manager.h"

void EndScreen::Describe(engine::Fields& fields) {
  UIBase::Describe(fields);
  fields("upgrade", upgrade)("next", next)("home", home)("replay", replay)("x2Coin", x2Coin);
  fields("coinTxt", coinTxt)("x2CoinTxt", x2CoinTxt)("gemTxt", gemTxt);
}

void EndScreen::OnCreate() {
  battle_screens::Bind(*this, upgrade, [this] { ClickUpgrade(); });
  battle_screens::Bind(*this, next, [this] { ClickNext(); });
  battle_screens::Bind(*this, home, [this] { ClickHome(); });
  battle_screens::Bind(*this, replay, [this] { ClickReplay(); });
  battle_screens::Bind(*this, x2Coin, [this] { ClickX2Coin(); });
}

void EndScreen::ClickUpgrade() {
  // Tests isActive alone instead of Ready(), because this button must still work while
  // lockUpgradeAction blocks home and replay. Using it lifts the lock.
  if (!isActive) return;
  if (GameManager* game = GameManager::Instance()) game->BackMenu(true);
  if (UIManager* ui = UIManager::Instance()) ui->ShowUI(UIName::UPGRADE, true);
  lockUpgradeAction = false;
  FIRhelper::logEvent(battle_screens::LevelEvent("level_{:03}_click_upgrade_in_win", battle_screens::LevelIndex()));
  Hide(false);
}

void EndScreen::ClickHome() {
  if (!Ready()) return;
  if (GameManager* game = GameManager::Instance()) game->BackMenu(true);
  Hide(false);
}

void EndScreen::ClickReplay() {
  if (!Ready()) return;
  Hide(false);
  if (GameManager* game = GameManager::Instance()) game->Retry();
}

void EndScreen::PayOut(int coin, int gem, int adMultiplier, const char* where) {
  RewardCounter::CountUp(*this, coinTxt.Get(), coin);
  // This is an offer and is not booked: with coin 150 and adMultiplier 3 the text reads 450, while
  // AddCoin below receives 150.
  UIExtention::SetValue(x2CoinTxt.Get(), coin * adMultiplier);
  // The gem text's parent is hidden when no gems are paid, so no empty row is left.
  battle_screens::SetParentActive(gemTxt.Get(), gem > 0);
  RewardCounter::CountUp(*this, gemTxt.Get(), gem, RewardCounter::kStagger);
  currentCoin = coin;
  if (DataManager* hub = DataManager::Instance()) {
    hub->AddCoin(coin, 0.0f, where, true);
    hub->AddGem(gem, 0.0f, where, true);
  }
}

void EndScreen::StopBattleSounds() {
  if (AudioManager* audio = AudioManager::Instance()) {
    audio->StopSoundFx();
    audio->PlayGameplayBg(0);
  }
}
