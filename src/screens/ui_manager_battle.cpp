// The screens that the game flow shows during and after a battle.

#include "screens/battle/gameplay_ui.h"
#include "screens/battle/ui_end_boss_fight.h"
#include "screens/battle/ui_end_survival.h"
#include "screens/battle/ui_in_game_gift.h"
#include "screens/battle/ui_lose.h"
#include "screens/battle/ui_win.h"
#include "screens/ui_manager.h"

// Both branches switch the top bar off. ActiveHpBoss(false) is sent on every show of this HUD, not
// just the first.
void UIManager::ShowBattleHud(bool commander) {
  if (commander) {
    ShowUI(UIName::GAMEPLAY_COMMANDER, false);
  } else if (auto* hud = ShowUI<GameplayUI>(UIName::GAMEPLAY, false)) {
    hud->ActiveHpBoss(false);
  }
}

// Null while that screen is not cached or after it was destroyed, since GetUI never loads one.
BattleHud* UIManager::TankHud() const { return GetUI<GameplayUI>(UIName::GAMEPLAY); }

// Looks up GAMEPLAY alone, so a commander HUD stays as it is.
void UIManager::HideBattleHud() {
  if (UIBase* hud = GetUI(UIName::GAMEPLAY)) hud->Hide(false);
}

void UIManager::ContinueBattleHud() {
  SetTopUI(false);
  if (auto* hud = GetUI<GameplayUI>(UIName::GAMEPLAY)) hud->ContinueGame();
}

// The screen is shown first and filled afterwards, with the top bar on by default.
void UIManager::ShowWin(int coin, int gem, int evolveCard, bool isLevelUp) {
  if (auto* win = ShowUI<UIWin>(UIName::WIN)) win->SetCoinEarn(coin, gem, evolveCard, isLevelUp);
}

void UIManager::ShowBossFightEnd() { ShowUI(UIName::BOSSMODE); }

// Fills the screen without showing it. If BOSSMODE is not cached yet, the amounts are dropped.
void UIManager::SetBossFightEarn(int coin, int gem) {
  if (auto* screen = GetUI<UIEndBossFight>(UIName::BOSSMODE)) screen->SetCoinEarn(coin, gem);
}

void UIManager::ShowSurvivalEnd(int coin, int gem) {
  if (auto* screen = ShowUI<UIEndSurvival>(UIName::ENDSURVIVAl)) screen->SetCoinEarn(coin, gem);
}

void UIManager::ShowLose(int coin) {
  if (auto* screen = ShowUI<UILose>(UIName::LOSE)) screen->SetCoinEarn(coin);
}

void UIManager::ShowRevive() { ShowUI(UIName::SECOND_CHANCE); }

// hideAllScreen stays false here, so screens that are still open remain active.
void UIManager::ShowHome() { ShowUI(UIName::MAIN); }

bool UIManager::ShowBattleGift(const std::vector<GiftData>& gifts, const std::vector<GiftData>& adsGifts,
                               std::function<void()> onHide) {
  auto* popup = ShowUI<UIInGameGift>(UIName::INGAME_GIFT, false, false);
  // On false, onHide has not been passed on and will not run, so the caller has to continue by
  // itself.
  if (!popup) return false;
  popup->Initialized(gifts, adsGifts, std::move(onHide));
  return true;
}
