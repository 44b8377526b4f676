#include "screens/battle/ui_end_survival.h"

#include "engine/core/object.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"

ENGINE_COMPONENT(UIEndSurvival);

void UIEndSurvival::Describe(engine::Fields& fields) {
  UIBase::Describe(fields);
  fields("bestScore", bestScore)("upgrade", upgrade)("next", next)("home", home)("replay", replay);
  fields("x2Coin", x2Coin)("coinTxt", coinTxt)("x2CoinTxt", x2CoinTxt)("gemTxt", gemTxt);
  fields("x4CountText", x4CountText)("holdItem", holdItem)("highScoreText", highScoreText)("scoreText", scoreText);
}

void UIEndSurvival::OnCreate() {}
void UIEndSurvival::Show() { UIBase::Show(); }
void UIEndSurvival::Hide(bool hasShowOutAnim) { UIBase::Hide(hasShowOutAnim); }
void UIEndSurvival::SetCoinEarn(int coin, int) { currentCoin = coin; }
void UIEndSurvival::Active() { isActive = true; }
void UIEndSurvival::ClickUpgrade() {}
void UIEndSurvival::ClickNext() {}
void UIEndSurvival::ClickHome() {}
void UIEndSurvival::ClickReplay() {}
void UIEndSurvival::ClickX2Coin() {}
