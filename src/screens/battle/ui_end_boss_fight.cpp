#include "screens/battle/ui_end_boss_fight.h"

#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"

ENGINE_COMPONENT(UIEndBossFight);

void UIEndBossFight::Describe(engine::Fields& fields) {
  UIBase::Describe(fields);
  fields("upgrade", upgrade)("next", next)("home", home)("replay", replay)("x2Coin", x2Coin);
  fields("coinTxt", coinTxt)("x2CoinTxt", x2CoinTxt)("gemTxt", gemTxt)("totalDameText", totalDameText);
  fields("timeText", timeText)("adsSprite", adsSprite)("adsBtnImg", adsBtnImg)("animAdsBtn", animAdsBtn);
  fields("lightOb", lightOb);
}

void UIEndBossFight::OnCreate() {}
void UIEndBossFight::Show() { UIBase::Show(); }
void UIEndBossFight::Hide(bool hasShowOutAnim) { UIBase::Hide(hasShowOutAnim); }
void UIEndBossFight::SetCoinEarn(int coin, int) { currentCoin = coin; }
void UIEndBossFight::Active() { isActive = true; }
void UIEndBossFight::ClickUpgrade() {}
void UIEndBossFight::ClickNext() {}
void UIEndBossFight::ClickHome() {}
void UIEndBossFight::ClickReplay() {}
void UIEndBossFight::ClickX2Coin() {}
