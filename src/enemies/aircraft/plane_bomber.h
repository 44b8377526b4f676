#pragma once
// PlaneBomber: the bomber of the player's air-strike skill. It comes in at the top left behind
// the incoming warning, crosses the view, drops its bombs the moment it is over the player's own
// tank and, once past the other edge, is gone (it leaves the level's next battle drop behind,
// out of view). It has no health of its own: any hit brings it down.

#include "enemies/aircraft/passing_plane.h"

class PlaneBomber : public PassingPlane {
 public:
  /// Only when a wave sends one as an enemy: a quarter of the wave's health.
  void InitializedStarts(int hp, int dmg) override;

 protected:
  void LeftView() override { Death(true); }
  void AfterDeath(bool _destroyOndeath) override;
};
