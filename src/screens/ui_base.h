#pragma once
// UIBase is the base of every screen and popup. A screen has an id (uiName), sets itself up once on
// its first active frame (SetUp runs as the component's start, so after the Show that activated it),
// is shown by activating its object and hidden by deactivating it, or by destroying it when it is not
// kept (isCache false). Derived screens call the base SetUp and Show first.

#include "engine/core/component.h"
#include "engine/core/lifetime.h"
#include "engine/core/routine.h"
#include "screens/ui_name.h"

namespace engine {
class Button;
}

class UIBase : public engine::Component {
 public:
  static constexpr float kShowOutSeconds = 0.5f;  // a hide with an exit animation waits this long

  void Describe(engine::Fields& fields) override;
  void OnStart() override;
  void OnDisable() override;

  /// One-time wiring: binds closeBtn to OnClickClose.
  virtual void SetUp();
  /// Activates the screen's object; overrides refresh their content after this.
  virtual void Show();
  /// Removes the screen: destroys it when it is not kept, else deactivates it, after
  /// kShowOutSeconds with hasShowOutAnim.
  virtual void Hide(bool hasShowOutAnim);
  void OnClickClose();

  UIName uiName = UIName::MAIN;
  bool isCache = true;
  /// Shown again whenever this screen stops being active.
  engine::Ref<UIBase> previousPanel;
  engine::Ref<engine::Button> closeBtn;

  /// True once a hide destroyed this screen; the manager then treats it as absent.
  bool Discarded() const { return discarded_; }

 protected:
  engine::Routine DelayShowOut();

 private:
  bool discarded_ = false;
};

/// A marker that kit buttons may carry; it has no behaviour.
class UIButton : public engine::Component {};
