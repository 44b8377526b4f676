#pragma once
// SpineAnimCtl keeps the player tank's skeleton in step with what the tank does: "Idle" loops on
// track 0, "Shoot" plays over it on track 1 for a moment after each shot, and the state reads idle
// or moving from the tank's drive command. The tank controller writes SHOOT on a shot; everything
// else happens here, each frame, while a player tank exists.

#include <cstdint>
#include <string>

#include "core/player/anim_state.h"
#include "engine/core/component.h"
#include "engine/core/fields.h"
#include "engine/core/lifetime.h"
#include "engine/core/routine.h"

namespace engine {
class SkeletonAnimation;
}

class SpineAnimCtl : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  void OnStart() override;
  void OnFrame() override;

  AnimState GetAnimState() const { return animState; }
  void SetAnimState(AnimState state) { animState = state; }

  /// Loops the animation on the track unless it is the one set there last.
  void PlayAnim(const std::string& curAnim, int track);
  /// The same for the overlay track.
  void PlayAnim2(const std::string& curAnim, int track);
  void ClearTrack2();
  engine::Routine IE_Shoot(float wating);

  engine::Ref<engine::SkeletonAnimation> skeletonAnimation;
  AnimState animState = AnimState::IDLE;
  std::string curAnimName;
  std::string curAnimName2;
  bool isClear = false;
  bool isShoot = false;
};
