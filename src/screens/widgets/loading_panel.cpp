/*
 * Drives the LOADING screen: the static Open and Close find the panel through UIManager, and the
 * instance methods run the text loop and the timed hide. The hide is an invoke kept under one
 * name, so each opening can cancel the one before it; otherwise an old timer could close a panel
 * that is now waiting for a longer request.
 */
#include "screens/widgets/loading_panel.h"

#include <array>

#include "engine/core/component_types.h"
#include "engine/core/object.h"
#include "engine/ui/text.h"
#include "screens/ui_extention.h"
#include "screens/ui_manager.h"

ENGINE_COMPONENT(LoadingPanel);

namespace {
constexpr const char* kOnHide = "OnHide";
}

void LoadingPanel::Describe(engine::Fields& fields) {
  UIBase::Describe(fields);
  fields("loadingText", loadingText);
}

void LoadingPanel::Init() {
  StartRoutine(Dots());
  CancelInvoke(kOnHide);
}

void LoadingPanel::Initialized(float duration) {
  StartRoutine(Dots());
  CancelInvoke(kOnHide);
  Invoke(kOnHide, duration, [this] { OnHide(); });
}

void LoadingPanel::OnHide() { Hide(false); }

void LoadingPanel::Open(float duration) {
  UIManager* ui = UIManager::Instance();
  LoadingPanel* panel = ui ? ui->GetUI<LoadingPanel>(UIName::LOADING) : nullptr;
  if (!panel) return;
  panel->Show();
  // Zero or a negative duration sets no timer, so the panel stays up until something hides it.
  if (duration > 0.0f)
    panel->Initialized(duration);
  else
    panel->Init();
}

void LoadingPanel::Close() {
  UIManager* ui = UIManager::Instance();
  if (LoadingPanel* panel = ui ? ui->GetUI<LoadingPanel>(UIName::LOADING) : nullptr; panel && panel->Obj().ActiveSelf())
    panel->Hide(false);
}

engine::Routine LoadingPanel::Dots() {
  static constexpr std::array<const char*, 4> kSteps{"Loading", "Loading.", "Loading..", "Loading..."};
  // Ends with the panel's object, like every routine of a component.
  for (;;) {
    // One cycle is four steps of 0.15 s, 0.6 s in all.
    for (const char* step : kSteps) {
      UIExtention::SetValue(loadingText.Get(), step);
      co_await engine::RealSeconds(kDotSeconds);
    }
  }
}
