/*
 * Keeps an on/off value, the object that shows it and the toggle's group in step. A toggle joins
 * its group when enabled and leaves it when disabled. A click ends in SetIsOn, which stores the
 * value, has the group switch the others off, updates the graphic and tells the listeners last.
 */
#include "engine/ui/toggle.h"

#include "engine/core/component_types.h"
#include "engine/core/object.h"

namespace engine {

ENGINE_COMPONENT(Toggle);
ENGINE_COMPONENT(ToggleGroup);

void Toggle::Describe(Fields& fields) {
  Selectable::Describe(fields);
  fields("isOn", isOn);
  fields("graphic", graphic);
  fields("group", group);
}

void Toggle::OnEnable() {
  Selectable::OnEnable();
  if (ToggleGroup* g = group.Get()) {
    g->Add(this);
    // A toggle enabled while already on counts as just switched on, so of several that start on,
    // the last one enabled stays on.
    if (isOn) g->TurnedOn(this);
  }
  ShowState();
}

void Toggle::OnDisable() {
  Selectable::OnDisable();
  if (ToggleGroup* g = group.Get()) g->Remove(this);
}

void Toggle::OnPointerClick(const UiPointerData&) {
  if (!IsInteractable()) return;
  ToggleGroup* g = group.Get();
  // In a group that must keep one on, the one that is on stays on.
  if (isOn && g && !g->allowSwitchOff) return;
  SetIsOn(!isOn);
}

void Toggle::SetIsOn(bool value, bool notify) {
  if (isOn == value) {
    // isOn is public and may have been written directly, so the graphic is refreshed even without
    // a change.
    ShowState();
    return;
  }
  isOn = value;
  if (value) {
    if (ToggleGroup* g = group.Get()) g->TurnedOn(this);
  }
  ShowState();
  if (notify) onValueChanged.Invoke(isOn);
}

void Toggle::ShowState() {
  if (Object* shown = graphic.Get()) shown->SetActive(isOn);
}

void ToggleGroup::Describe(Fields& fields) { fields("allowSwitchOff", allowSwitchOff); }

Toggle* ToggleGroup::ActiveToggle() const {
  for (const Ref<Toggle>& t : members_.value) {
    if (Toggle* toggle = t.Get(); toggle && toggle->IsOn()) return toggle;
  }
  return nullptr;
}

void ToggleGroup::Add(Toggle* toggle) {
  for (const Ref<Toggle>& t : members_.value) {
    if (t.Get() == toggle) return;
  }
  members_->emplace_back(toggle);
}

void ToggleGroup::Remove(Toggle* toggle) {
  std::erase_if(members_.value, [&](const Ref<Toggle>& t) { return !t || t.Get() == toggle; });
}

void ToggleGroup::TurnedOn(Toggle* toggle) {
  // Loops over a copy, because SetIsOn runs listeners that may enable or disable toggles and so
  // change members_.
  for (const Ref<Toggle>& t : std::vector<Ref<Toggle>>(members_.value)) {
    Toggle* other = t.Get();
    if (other && other != toggle && other->IsOn()) other->SetIsOn(false);
  }
}

}  // namespace engine
