#include "screens/battle/ui_lose.h"

#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"

ENGINE_COMPONENT(UILose);

void UILose::Describe(engine::Fields& fields) {
  UIBase::Describe(fields);
  fields("upgradeTutorial", upgradeTutorial)("upgrade", upgrade)("skelGraphic", skelGraphic)("home", home);
  fields("retry", retry)("x2Coin", x2Coin)("coinTxt", coinTxt)("x2CoinTxt", x2CoinTxt);
}

void UILose::OnCreate() {}
void UILose::Show() { UIBase::Show(); }
void UILose::Hide(bool hasShowOutAnim) { UIBase::Hide(hasShowOutAnim); }
void UILose::SetCoinEarn(int coin) { currentCoin = coin; }
void UILose::ClickUpgrade() {}
void UILose::ClickHome() {}
void UILose::ClickRetry() {}
void UILose::ClickX2Coin() {}
