#include "screens/battle/ui_revive.h"

#include "engine/core/object.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"

ENGINE_COMPONENT(UIRevive);

void UIRevive::Describe(engine::Fields& fields) {
  UIBase::Describe(fields);
  fields("noThanks", noThanks)("revive", revive)("gemRevive", gemRevive)("time", time);
  fields("priceRcvTxt", priceRcvTxt)("cdTime", cdTime)("priceRcv", priceRcv);
}

void UIRevive::OnCreate() {}
void UIRevive::OnEnable() {}
void UIRevive::ClickNoThanks() {}
void UIRevive::ClickRevive() {}
void UIRevive::ClickGemRevive() {}
void UIRevive::StopCor() { StopRoutine(cou_ShowLose); }
