#pragma once
// AgeConfirmPopup: the one-time age question over the home screen. Its answer decides how ads may
// treat the player: Yes (13 or older) stores 14 and No stores 12 under mem_age_child, which the
// mediation network reads each time it starts, and the answer goes out at once to listeners of
// CBChildDirected so that a network already running can follow it. The screen manager shows the
// question once per installation; answering hides it.

#include "engine/core/component.h"
#include "engine/core/lifetime.h"
#include "engine/core/signal.h"

namespace engine {
class Button;
}

class AgeConfirmPopup : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

  /// Shows the question with both buttons bound afresh.
  void Show();
  void OnClickYes();
  void OnClickNo();

  /// The plain setting of the answer: 0 not answered, then one of the two ages below.
  static constexpr const char* kAgeKey = "mem_age_child";
  static constexpr int kAgeAdult = 14;
  static constexpr int kAgeChild = 12;
  /// Raised with true when the player is a child, so ads are to be child-directed.
  static inline engine::Signal<bool> CBChildDirected;

  engine::Ref<engine::Button> YesButton;
  engine::Ref<engine::Button> NoButton;
  /// Set in the layout; nothing reads it.
  bool isShowdaily = false;

 private:
  void Answer(int age);
};
