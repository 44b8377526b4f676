#pragma once
// Abstract bases of the framework for interface managers, elements and buttons, the injected-component
// base that the drone component derives from, a display of a state machine's state, and a
// damage-message pair. Layouts come with the interface kit; these carry only the logic.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "framework/singleton.h"
#include "framework/state_machine.h"

namespace Master::UI {

template <class T>
class TA_UIManager : public SingletonPattern::T_Singleton<T> {
 public:
  virtual void Open() = 0;
  virtual void Close() = 0;
};

template <class T>
class TA_ElementUI : public engine::Component {
 public:
  virtual void Open() = 0;
  virtual void Close() = 0;
};

class A_ButtonU : public engine::Component {
 public:
  virtual void Initialize() = 0;
  virtual void OnClick() = 0;
};

}  // namespace Master::UI

/// A component set up from data handed to it after it is made (the drone takes its start data so).
template <class T>
class AComponent : public engine::Component {
 public:
  virtual void Init(const T& _injectionInfor) = 0;
  virtual void Deadth() = 0;
};

namespace Master::State {

/// Shows the name of a state; `text` is where the label's text goes (the interface kit's label binds it).
template <class T>
class T_UIState : public engine::Component {
 public:
  const std::string& NameState() const { return nameState; }
  void SetNameState(std::string name) { nameState = std::move(name); }
  void DisPlayState() { text = nameState; }

  std::string text;

 private:
  std::string nameState;
};

template <class T>
class T_UIViewState : public engine::Component {
 public:
  void setUpTransitionState() {}
  void updateViewState() {}

  std::vector<T_StateCtrl<T>> listStateCtrl;
  T_UIState<T>* prefabStateUI = nullptr;
};

}  // namespace Master::State

namespace master::damage {

template <class T>
struct DamageInfor {};

template <class T>
class ITakeDamage {
 public:
  virtual ~ITakeDamage() = default;
  virtual void TakeDamage(const DamageInfor<T>& _damageInfor) = 0;
};

template <class T>
class ISendDamage {
 public:
  virtual ~ISendDamage() = default;
  virtual void SendDamage(ITakeDamage<T>& _canTakeDamage) = 0;
};

}  // namespace master::damage
