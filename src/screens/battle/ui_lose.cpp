/*
 * Shows a lost battle and leads out of it to the garage, home or another try. Show resets the
 * screen to no reward and counts the loss; SetCoinEarn must come after it, since Show sets
 * currentCoin back to 0 and hides the coin row and ad button. The exits wait for isActive, which
 * Active sets after a delay, and home and retry also wait for lockUpgradeAction to be clear. The
 * ad path goes from ClickX2Coin through OnAdResult, which pays from currentCoin.
 */
#include "screens/battle/ui_lose.h"

#include "core/game_manager.h"
#include "core/level/level_manager.h"
#include "data/hub/data_manager.h"
#include "data/hub/hub_tables.h"
#include "data/player/game_res.h"
#include "data/roster/player_tank.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "platform/fir_helper.h"
#include "screens/battle/end_screen.h"
#include "screens/battle/result_screen.h"
#include "screens/battle/ui_motion.h"
#include "screens/modes/mode_ui.h"
#include "screens/promo/promo_manager.h"
#include "screens/screen_ready.h"
#include "screens/ui_extention.h"
#include "screens/ui_manager.h"
#include "screens/widgets/skeleton_graphic.h"

ENGINE_COMPONENT(UILose);

namespace {}  // namespace

void UILose::Describe(engine::Fields& fields) {
  UIBase::Describe(fields);
  fields("upgradeTutorial", upgradeTutorial)("upgrade", upgrade)("skelGraphic", skelGraphic)("home", home);
  fields("retry", retry)("x2Coin", x2Coin)("coinTxt", coinTxt)("x2CoinTxt", x2CoinTxt);
}

void UILose::OnCreate() {
  battle_screens::Bind(*this, upgrade, [this] { ClickUpgrade(); });
  battle_screens::Bind(*this, home, [this] { ClickHome(); });
  battle_screens::Bind(*this, retry, [this] { ClickRetry(); });
  battle_screens::Bind(*this, x2Coin, [this] { ClickX2Coin(); });
}

void UILose::Show() {
  UIBase::Show();
  isActive = false;
  UIExtention::SetInteractable(x2Coin.Get(), true);
  // An ad that would pay four times nothing is not offered: the button waits for an amount.
  currentCoin = 0;
  battle_screens::SetActive(x2Coin, false);
  UIExtention::SetValue(coinTxt.Get(), 0);
  battle_screens::SetParentActive(coinTxt.Get(), false);
  if (SkeletonGraphic* graphic = skelGraphic.Get())
    if (const Tank* tank = PlayerTank::GetCurrentTank()) graphic->ShowTank(*tank);
  UIManager* ui = UIManager::Instance();
  // The button is offered only when the manager can supply the upgrade screen it leads to.
  battle_screens::SetActive(upgrade, ui && ui->GetUI(UIName::UPGRADE) != nullptr);
  if (LevelManager* levels = LevelManager::Instance()) {
    // The loss is counted before the promo is asked, so the number passed includes this battle:
    // after two earlier losses it is 3.
    ++levels->countLose;
    if (PromoManager* promo = PromoManager::TryInstance())
      promo->ShowPromo(levels->countLose, data::promo::kTriggerLosses);
  }
  battle_screens::PlayEndJingle(*this, false);
  // Without this, a call left from an earlier showing could open the exits before this showing's
  // delay is over.
  CancelInvoke("Active");
  Invoke("Active", kActiveDelay, [this] { Active(); });
}

void UILose::Hide(bool hasShowOutAnim) {
  EndScreen::StopBattleSounds();
  UIBase::Hide(hasShowOutAnim);
}

void UILose::SetCoinEarn(int coin) {
  battle_screens::SetParentActive(coinTxt.Get(), true);
  RewardCounter::CountUp(*this, coinTxt.Get(), coin);
  // The label shows what the ad itself adds, not the total. For 50 coins it reads 200; the 50 are
  // credited below right away, and a watched ad credits 200 more.
  UIExtention::SetValue(x2CoinTxt.Get(), coin * kAdMultiplier);
  currentCoin = coin;
  // A reward of 0 keeps the button hidden, as Show left it.
  battle_screens::SetActive(x2Coin, coin > 0);
  if (DataManager* hub = DataManager::Instance()) hub->AddCoin(coin, 0.0f, "lose_campaign", true);
}

void UILose::ClickUpgrade() {
  // Unlike home and retry, this click ignores lockUpgradeAction, because it is the action that
  // releases the lock. Testing the lock here too would leave all three exits refused while it is
  // set.
  if (!isActive) return;
  if (GameManager* game = GameManager::Instance()) game->BackMenu(true);
  if (UIManager* ui = UIManager::Instance()) ui->ShowUI(UIName::UPGRADE, true);
  battle_screens::SetActive(upgradeTutorial.Get(), false);
  lockUpgradeAction = false;
  FIRhelper::logEvent(battle_screens::LevelEvent("level_{:03}_click_upgrade_in_lose", battle_screens::LevelIndex()));
  Hide(false);
}

void UILose::ClickHome() {
  if (!isActive || lockUpgradeAction) return;
  if (GameManager* game = GameManager::Instance()) game->BackMenu(true);
  Hide(false);
}

void UILose::ClickRetry() {
  if (!isActive || lockUpgradeAction) return;
  GameManager* game = GameManager::Instance();
  // Without a game manager neither way of retrying can work, so the screen stays open instead of
  // closing onto nothing.
  if (!game) return;
  // Retry reopens the level choice on the adventure map, so the player picks the level again.
  if (screens::ScreenReady(UIName::MODE_SLT)) {
    game->BackMenu(true);
    if (auto* modes = UIManager::Instance()->ShowUI<ModeUI>(UIName::MODE_SLT)) modes->ClickButtonAdventure();
    Hide(false);
    return;
  }
  // When the mode screen is not ready, the same battle is restarted directly, with this screen
  // hidden first.
  Hide(false);
  game->Retry();
}

void UILose::ClickX2Coin() {
  // Show sets the amount to 0, so a click before SetCoinEarn has brought a reward requests no ad.
  if (currentCoin <= 0) return;
  AdsHelper::showGift(mygame::sdk::GameRes::LevelCommon(), "lose_ui",
                      [ref = engine::Ref<UILose>(this)](AD_State state) {
                        if (UILose* self = ref.Get()) self->OnAdResult(state);
                      });
  FIRhelper::logEvent(battle_screens::LevelEvent("level_{:03}_click_x2_in_lose", battle_screens::LevelIndex()));
}

void UILose::OnAdResult(AD_State state) {
  if (state != AD_State::AD_REWARD_OK) return;
  // The button goes off once the reward is granted, so it takes no further clicks in this showing;
  // Show turns it on again. Other ad states return above and leave it usable.
  UIExtention::SetInteractable(x2Coin.Get(), false);
  if (DataManager* hub = DataManager::Instance())
    hub->AddCoin(currentCoin * kAdMultiplier, 0.0f, "lose_campaign", true);
}
