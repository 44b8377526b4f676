/*
 * Show activates the object and binds both buttons; either click ends in Answer, which stores the
 * age, signals the listeners and then hides the object.
 */
#include "platform/age_confirm_popup.h"

#include "engine/core/component_types.h"
#include "engine/core/object.h"
#include "engine/storage/prefs.h"
#include "engine/ui/selectable.h"

ENGINE_COMPONENT(AgeConfirmPopup);

void AgeConfirmPopup::Describe(engine::Fields& fields) {
  fields("YesButton", YesButton)("NoButton", NoButton)("isShowdaily", isShowdaily);
}

void AgeConfirmPopup::Show() {
  Obj().SetActive(true);
  // Bound on every show, so a listener never runs twice.
  if (engine::Button* yes = YesButton.Get()) {
    yes->onClick.RemoveListeners(*this);
    yes->onClick.AddListener(*this, [this] { OnClickYes(); });
  }
  if (engine::Button* no = NoButton.Get()) {
    no->onClick.RemoveListeners(*this);
    no->onClick.AddListener(*this, [this] { OnClickNo(); });
  }
}

void AgeConfirmPopup::OnClickYes() { Answer(kAgeAdult); }
void AgeConfirmPopup::OnClickNo() { Answer(kAgeChild); }

void AgeConfirmPopup::Answer(int age) {
  // Stored before the signal goes out, so a listener that reads the setting finds the new age; 14
  // then emits false and 12 emits true.
  engine::Prefs().SetInt(kAgeKey, age);
  CBChildDirected.Emit(age <= kAgeChild);
  Obj().SetActive(false);
}
