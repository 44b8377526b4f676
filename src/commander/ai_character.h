#pragma once
// AICharacter: the autopilot of a commander-mode unit. The autopilot's driving, target search and
// aiming come with commander mode; until then a unit it drives keeps its drive, balance and
// barrel running and holds still outside a live battle.

#include <glm/vec3.hpp>

#include "core/player/autopilot.h"

class AICharacter : public Autopilot {
 public:
  /// Takes the unit and starts it moving forward from where it stands.
  void InitAI(PlayerController& p) override;
  /// One physics step of the unit.
  void ActionAIFixupdate() override;
  /// The unit's shot feedback, while hit detection is on.
  void OnCbProjectile(bool isTarget, glm::vec3 tf) override;

  engine::Ref<PlayerController> unit;
  glm::vec3 spawnPoint{0.0f};
  glm::vec3 lastHitPoint{0.0f};
  bool detectHit = false;
  bool lastHitOnTarget = false;
};
