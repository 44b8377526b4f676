#include "screens/battle/ui_win.h"

#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"

ENGINE_COMPONENT(UIWin);

void UIWin::Describe(engine::Fields& fields) {
  UIBase::Describe(fields);
  fields("upgradeTutorial", upgradeTutorial)("holdReward", holdReward)("upgrade", upgrade)("next", next);
  fields("home", home)("replay", replay)("x2Coin", x2Coin)("x4Object", x4Object)("coinTxt", coinTxt);
  fields("levelTxt", levelTxt)("x2CoinTxt", x2CoinTxt)("gemTxt", gemTxt)("eventItemTemplate", eventItemTemplate);
  fields("cardEvoTxt", cardEvoTxt)("x4CountText", x4CountText)("animShowAds", animShowAds);
  fields("spBtnShowAds", spBtnShowAds)("imgBtnAds", imgBtnAds)("ojLight", ojLight);
}

void UIWin::OnCreate() {}
void UIWin::Show() { UIBase::Show(); }
void UIWin::Hide(bool hasShowOutAnim) { UIBase::Hide(hasShowOutAnim); }
void UIWin::SetCoinEarn(int, int, int, bool) {}
void UIWin::Active() { isActive = true; }
void UIWin::ClickUpgrade() {}
void UIWin::ClickNext() {}
void UIWin::ClickHome() {}
void UIWin::ClickReplay() {}
void UIWin::ClickX2Coin() {}
void UIWin::onEventActive() {}

int UIWin::PaidShare(int value, bool isLevelUp) {
  if (isLevelUp) return value;
  return static_cast<int>(static_cast<float>(value) * kReplayShare);
}
