#pragma once
// WalkerTestDrive: a walker to try legs on. It carries its root along the ground at walkSpeed (the
// root stands at the feet, rideHeight above the lowest ground under its stance, so that legs can
// reach down a slope as well as up it), leans with a share of the slope,
// and with patrol turns back once it is that far from where it began. Its drive command is the
// tank's horizontalMove, which the foot planter reads.
//
// It also plays a scorpion's change of form for the scorpion's legs: with changeAt of zero or more
// it stands as a tank until then, plays its change clip for changeSeconds, then walks on its legs.

#include <string>

#include "core/unit/base_tank.h"
#include "enemies/legs/scorpion_form.h"

class WalkerTestDrive : public BaseTank, public ScorpionForm {
 public:
  void Describe(engine::Fields& fields) override;
  void OnStart() override;
  void OnStep() override;

  StateBoss LegsForm() const override { return form; }

  float walkSpeed = 1.5f;      // world units a second
  float direction = -1.0f;     // the first way it walks: -1 left, as foes come in
  float patrol = 0.0f;         // world units out before it turns back; 0 for never
  float rideHeight = -0.05f;   // the root's height above the ground under it
  float lean = 0.5f;           // share of the slope that the root leans with
  float slopeSpan = 1.5f;      // world units either side where the slope is read
  float stance = 0.0f;         // world units either side where the feet may stand
  float changeAt = -1.0f;      // seconds as a tank before the change; below 0 it walks from the start
  float changeSeconds = 7.4f;  // length of the change
  std::string changeClip = "Transform";
  StateBoss form = StateBoss::Scorpion;

 private:
  float GroundAt(float x, float fallback) const;
  float startX = 0.0f;
  float clock = 0.0f;
};
