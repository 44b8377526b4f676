#pragma once
// StickLegs: stepping legs for a walking body that its unit moves. One second after it starts it
// drops every leg target onto the ground below it, then steps the legs every physics step (see
// LegStepper). A new foothold is found by two probes through the aim point, one leaning against
// the direction of travel and one with it; the first that finds ground wins. The ground probes lean
// with the unit's root (the body's parent), so a tilted walker feels for the ground along its tilt.

#include "enemies/legs/leg_stepper.h"

class StickLegs : public LegStepper {
 public:
  void OnStart() override;
  void OnStep() override;

  /// Starts the set-up, once.
  void Initialized();
  /// Every leg target onto the ground under a point one unit above it.
  void SetupLegs();

  bool initFirst = false;

 protected:
  glm::vec2 FindFoothold(glm::vec3 aim) override;

 private:
  engine::Routine SetUp();
  bool settingUp = false;
};
