#include "screens/ui_base.h"

#include "engine/core/component_types.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/ui/selectable.h"

ENGINE_COMPONENT(UIBase);
ENGINE_COMPONENT(UIButton);

void UIBase::Describe(engine::Fields& fields) {
  fields("uiName", uiName);
  fields("isCache", isCache);
  fields("previousPanel", previousPanel);
  fields("closeBtn", closeBtn);
}

void UIBase::OnStart() { SetUp(); }

void UIBase::SetUp() {
  if (engine::Button* close = closeBtn.Get()) close->onClick.AddListener(*this, [this] { OnClickClose(); });
}

void UIBase::Show() { Obj().SetActive(true); }

void UIBase::Hide(bool hasShowOutAnim) {
  if (!isCache) {
    // Gone for the cache from now on, although the engine frees the object at the end of the frame.
    discarded_ = true;
    Obj().SetActive(false);
    GetScene().Destroy(&Obj());
    return;
  }
  if (hasShowOutAnim) {
    StartRoutine(DelayShowOut());
    return;
  }
  Obj().SetActive(false);
}

void UIBase::OnClickClose() { Hide(false); }

engine::Routine UIBase::DelayShowOut() {
  // Real seconds: exit animations also play while a battle is paused at time scale 0.
  co_await engine::RealSeconds(kShowOutSeconds);
  Obj().SetActive(false);
}

void UIBase::OnDisable() {
  if (UIBase* previous = previousPanel.Get(); previous && previous != this) previous->Show();
}
