#pragma once
// The bosses that walk instead of pushing on their wheels: the velocity drive sets the body's
// horizontal speed and keeps its fall.
//
// - BossLongLegs: the tall walker. Once the player has passed under it, it turns to follow.
// - BossCrab: the crab, sideways at its own speed from the first step.

#include "enemies/bosses/boss_base.h"

class BossLongLegs : public BossBase {
 public:
  void RbMovement() override;
};

class BossCrab : public BossBase {
 public:
  void RbMovement() override;
};
