// The garage's purchase actions: a model unlocked for gold, gems or rewarded ads, its level raised
// for gold (gems every fifth level) up to its rarity's cap, and its choice as the battle tank.

#include <fmt/format.h>

#include "core/audio/audio_manager.h"
#include "data/config/config_stats.h"
#include "data/hub/data_manager.h"
#include "data/player/game_res.h"
#include "data/quests/quest_manager.h"
#include "data/roster/tank.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "framework/ui/page_swiper.h"
#include "platform/fir_helper.h"
#include "screens/battle/result_screen.h"
#include "screens/garage/upgrade_ui.h"
#include "screens/home/main_ui.h"
#include "screens/ui_extention.h"

using mygame::sdk::GameRes;
using mygame::sdk::RES_type;

using battle_screens::SetActive;

namespace {

void PlayUpgradeSound() {
  if (AudioManager* audio = AudioManager::Instance()) audio->PlaySFX(audio->upgradeTank);
}

}  // namespace

// Redraws the page after an unlock and makes the model the battle tank through SelectClick. Both
// callers run UnLock() first, and must, since SelectClick returns early for a locked model.
// SelectClick and the log line work on currentTank and tankIndex, so the argument has to be the
// model currently shown.
void UpgradeUI::ShowUnlocked(const Tank& model) {
  ShowOwnedStats(model);
  UIExtention::SetValue(goldUpgrade.Get(), ConfigStats::GetTankUpgradeGold(model.level(), model.rality));
  UIExtention::SetValue(otherUnlock.Get(), "");
  SelectClick();
  SetActive(unlock, false);
  SetActive(upgrade, true);
  SetActive(select, true);
  ShowUpgradeFace(model);
  FIRhelper::logEvent(fmt::format("upgrade_click_unlock_tank_{}", tankIndex));
}

void UpgradeUI::PlayUpgradeFx() {
  engine::Image* fx = upgradeFx.Get();
  if (!fx) return;
  // A second upgrade within kFxSeconds restarts the flash; without the kill, two tweens would
  // write the same alpha and scale.
  engine::Tweens::Kill(upgradeFxTween);
  fx->Obj().SetActive(true);
  // The callbacks hold this Ref and look the image up again on each call, so a tick that finds it
  // gone does nothing.
  engine::Ref<engine::Image> flash(fx);
  upgradeFxTween = engine::Tweens::Float(this, 0.0f, 1.0f, kFxSeconds,
                                         [flash](float t) {
                                           engine::Image* image = flash.Get();
                                           if (!image) return;
                                           // Alpha falls from 1 to 0 while the scale grows from
                                           // 0.6 to 1.3: halfway, at t = 0.5, they are 0.5 and
                                           // 0.95.
                                           image->color.a = 1.0f - t;
                                           const float scale = 0.6f + 0.7f * t;
                                           image->Obj().SetLocalScale(glm::vec3(scale, scale, 1.0f));
                                         })
                       .RealTime()
                       .OnComplete([flash] {
                         if (engine::Image* image = flash.Get()) image->Obj().SetActive(false);
                       });
}

void UpgradeUI::UnLockClick() {
  Tank* model = currentTank;
  if (!model || model->isUnlock()) return;
  DataManager* hub = DataManager::Instance();
  switch (model->unlockType) {
    // This path only starts an ad. The unlock comes later in OnAdResult, which calls SetupDrone
    // itself because the call at the end of this method has run by then.
    case UnlockType::WATCH_ADS: unlockTankWithWatchAds(); break;
    case UnlockType::GEM:
    case UnlockType::COIN: {
      const bool gems = model->unlockType == UnlockType::GEM;
      // A balance equal to the price is enough: at a price of 500, a player with 500 passes and
      // one with 499 is sent to OpenShop with nothing changed.
      if (GameRes::getRes(gems ? RES_type::CRYSTAL : RES_type::GOLD, 0) < model->price) {
        OpenShop(gems);
        break;
      }
      model->UnLock();
      if (hub) {
        if (gems)
          hub->AddGem(-model->price, 0.0f, kSpendTag, true);
        else
          hub->AddCoin(-model->price, 0.0f, kSpendTag, true);
      }
      ShowUnlocked(*model);
      break;
    }
    default: break;  // won elsewhere: the page says where
  }
  SetupDrone();
}

void UpgradeUI::unlockTankWithWatchAds() {
  if (DataManager::CountAdsWatchTankInDay() <= 0) return;
  // The result can arrive after the garage is gone, so the callback carries a Ref and drops the
  // result when it no longer resolves.
  AdsHelper::showGift(GameRes::LevelCommon(), "spin", [ref = engine::Ref<UpgradeUI>(this)](AD_State state) {
    if (UpgradeUI* self = ref.Get()) self->OnAdResult(state);
  });
}

void UpgradeUI::OnAdResult(AD_State state) {
  // Any state other than AD_REWARD_OK leaves here, before the day's allowance or the model's view
  // count changes.
  if (state != AD_State::AD_REWARD_OK || !currentTank || currentTank->isUnlock()) return;
  DataManager::SetCountAdsWatchTankInDay(DataManager::CountAdsWatchTankInDay() - 1);
  currentTank->AddViews();
  // For a model unlocked by ads, price is a number of views, not a currency amount: with 2 views
  // and a price of 5 the label reads "2/5" and the model stays locked.
  if (!currentTank->CheckAdsView()) {
    UIExtention::SetValue(priceUnlock.Get(), fmt::format("{}/{}", currentTank->NumberOfAdsView(), currentTank->price));
    return;
  }
  currentTank->UnLock();
  ShowUnlocked(*currentTank);
  SetupDrone();
}

void UpgradeUI::UpgradeClick() {
  Tank* model = currentTank;
  if (!model || !model->isUnlock()) return;
  const int lv = model->level();
  if (lv >= ConfigStats::GetMaxLevelUpgrade(model->rality)) return;
  // Priced from the level before Upgrade() raises it. The gems flag then decides the balance
  // checked, the shop's message and the currency charged, so all three agree.
  const UpgradePrice price = PriceOfUpgrade(lv, static_cast<int>(model->rality));
  if (GameRes::getRes(price.gems ? RES_type::CRYSTAL : RES_type::GOLD, 0) < price.amount) {
    OpenShop(price.gems);
    return;
  }
  if (DataManager* hub = DataManager::Instance()) {
    if (price.gems)
      hub->AddGem(-price.amount, 0.0f, kSpendTag, true);
    else
      hub->AddCoin(-price.amount, 0.0f, kSpendTag, true);
  }
  model->Upgrade();
  // This runs on every paid upgrade, not just the tutorial's, and ends the guided step: swiping
  // works again, the hint is hidden and the action lock is released.
  DataManager::SetTutorialUpgrade(2);
  AbleSwip(true);
  SetActive(upgradeTutorial.Get(), false);
  lockUpgradeAction = false;

  ShowOwnedStats(*model);
  PlayUpgradeFx();
  ShowUpgradeFace(*model);

  PlayUpgradeSound();
  FIRhelper::logEvent(fmt::format("upgrade_click_upgrade_tank_{}", tankIndex));
  // Placed after all the early returns, so a press at the level cap or without enough currency
  // adds no quest progress.
  QuestManager::AddDailyQuestProgress(DailyQuestType::UPGRADE, 1);
}

void UpgradeUI::SelectClick() {
  Tank* model = currentTank;
  DataManager* hub = DataManager::Instance();
  if (!model || !hub || !model->isUnlock()) return;
  // The hub takes the new choice before the button face and the home screen are updated to follow
  // it.
  hub->SetCurrentTank(model->keyData);
  ShowSelectFace(*model);
  MainUI::ChangeCurrentTank();
  if (AudioManager* audio = AudioManager::Instance()) audio->PlayPickItemFx();
}
