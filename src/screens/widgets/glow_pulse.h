#pragma once
// Makes a soft light on a screen breathe: its image's alpha swings between two values for as long as
// the object is shown, in real seconds.

#include "engine/core/component.h"
#include "engine/tween/tween.h"

class GlowPulse : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  void OnEnable() override;
  void OnDisable() override;

  float lowAlpha = 0.45f;
  float highAlpha = 0.9f;
  float seconds = 1.6f;  // one swing, low to high

 private:
  engine::TweenHandle pulse_;
};
