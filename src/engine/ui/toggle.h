#pragma once
// An on/off control (settings switches, tabs) and a group in which at most one is on.

#include <vector>

#include "engine/ui/selectable.h"

namespace engine {

class ToggleGroup;

class Toggle : public Selectable {
 public:
  void Describe(Fields& fields) override;
  void OnEnable() override;
  void OnDisable() override;
  void OnPointerClick(const UiPointerData& data) override;

  bool IsOn() const { return isOn; }
  /// Sets the state; `notify` calls onValueChanged when it changed.
  void SetIsOn(bool value, bool notify = true);

  bool isOn = false;
  Ref<Object> graphic;  // shown while on (a check mark, a lit tab)
  Ref<ToggleGroup> group;
  UiEvent<bool> onValueChanged;

 private:
  void ShowState();
};

class ToggleGroup : public Component {
 public:
  void Describe(Fields& fields) override;

  /// The toggle that is on, or nullptr.
  Toggle* ActiveToggle() const;
  bool AnyOn() const { return ActiveToggle() != nullptr; }

  // Used by Toggle.
  void Add(Toggle* toggle);
  void Remove(Toggle* toggle);
  /// Turns the others off because `toggle` came on.
  void TurnedOn(Toggle* toggle);
  const std::vector<Ref<Toggle>>& Members() const { return members_.value; }

  bool allowSwitchOff = false;

 private:
  UiState<std::vector<Ref<Toggle>>> members_;
};

}  // namespace engine
