#pragma once
// The autopilot of a commander-mode unit, which commander mode supplies (AICharacter): the player's
// controller hands it the unit and steps it. The controller makes one by its component name, so
// that the battle names no class of the mode above it.

#include <glm/vec3.hpp>

#include "engine/core/component.h"

class PlayerController;

class Autopilot : public engine::Component {
 public:
  static constexpr const char* kComponentName = "AICharacter";

  /// Takes the unit and starts it moving forward from where it stands.
  virtual void InitAI(PlayerController& p) = 0;
  /// One physics step of the unit.
  virtual void ActionAIFixupdate() = 0;
  /// The unit's shot feedback, while hit detection is on.
  virtual void OnCbProjectile(bool isTarget, glm::vec3 tf) = 0;
};
