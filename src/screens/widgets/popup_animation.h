#pragma once
// Brings a popup's panel in whenever its screen is shown: the panel swells from a little smaller to
// its size with a slight overshoot while it fades in. Real seconds, so a popup over a paused battle
// animates too. The panel takes touches from the first frame: the full-screen catcher behind it
// blocks what lies under the popup at once.

#include "engine/core/component.h"
#include "engine/tween/tween.h"

class PopupAnimation : public engine::Component {
 public:
  static constexpr float kStartScale = 0.82f;

  void Describe(engine::Fields& fields) override;
  void OnEnable() override;
  void OnDisable() override;

  float seconds = 0.22f;

 private:
  engine::TweenHandle grow_;
  engine::TweenHandle fade_;
};
