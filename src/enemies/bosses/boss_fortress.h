#pragma once
// BossFortress: a boss that never moves and always has the player in range.
//
// Its working range is the distance to the player's tank, taken afresh every frame, so the attack
// gate is open as soon as the first countdown has run out, wherever the player stands. It neither
// drives nor turns its barrel: its attacks carry their own aim. It picks its next skill from the
// whole list and then fires it.

#include "enemies/bosses/boss_base.h"

class BossFortress : public BossBase {
 public:
  void OnFrame() override;

  void Initialized() override;
  void MotorMovement() override {}
  void RbMovement() override {}
  void NewAttack(int _evLevel) override;

  void SetDetectRadius();

 protected:
  void FirstRun() override;
};
