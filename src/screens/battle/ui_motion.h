#pragma once
// Small motions that the battle screens share: a held control that shows its pressed face, a button
// that pulses for attention, and a number that counts up to what a screen grants. All run in real
// seconds, so they work while the battle is paused. Popups grow in through the kit's
// PopupAnimation.

#include <string>

#include "engine/core/component.h"
#include "engine/tween/tween.h"

namespace engine {
class Text;
}

/// Swaps its image to the pressed face while the control on the same object is held, and sinks
/// the children (the symbol on the face) by `sink` canvas units.
class PressedLook : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  void OnStart() override;
  void OnFrame() override;
  void OnDisable() override;

  std::string pressedSprite;
  float sink = 3.0f;

 private:
  bool IsHeld() const;
  void Apply(bool pressed);

  std::string normalSprite_;
  bool pressed_ = false;
  bool started_ = false;
};

/// Pulses its object's scale while it is shown.
class AttentionPulse : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  void OnEnable() override;
  void OnDisable() override;

  float amount = 0.08f;  // of the size
  float period = 0.9f;   // seconds of one swell and back

 private:
  engine::TweenHandle pulse_;
};

/// Counts a label up from 0 to a granted amount. Result screens show every reward this way.
class RewardCounter {
 public:
  static constexpr float kCountSeconds = 0.8f;
  static constexpr float kStagger = 0.2f;  // seconds between two rewards starting to count

  /// Writes 0 at once and counts to `target` over kCountSeconds after `delay`, in real seconds,
  /// owned by `owner`; `prefix` goes before the number ("x" for item counts).
  static engine::TweenHandle CountUp(const engine::Component& owner, engine::Text* label, int target,
                                     float delay = 0.0f, const std::string& prefix = "");
};
