/*
 * Measures the true distance to the player into detectRadius before each AIBot call, since AIBot
 * tests its reach against that value in the same frame.
 */
#include "enemies/bosses/boss_fortress.h"

#include <glm/geometric.hpp>

#include "core/player/player_controller.h"
#include "engine/core/component_types.h"
#include "engine/core/object.h"

ENGINE_COMPONENT(BossFortress);

// No intro call: the fortress stands there from the start.
void BossFortress::FirstRun() { Initialized(); }

void BossFortress::Initialized() {
  BossBase::Initialized();
  ResumePlaying();
  if (skeletonAnimation) AttackInitialized();
}

void BossFortress::OnFrame() {
  if (isDeath || WarmingUp()) return;
  SetDetectRadius();
  AIBot();
}

void BossFortress::SetDetectRadius() {
  if (!playerController) {
    Player();
    return;
  }
  // AIBot compares only the x difference, which can't exceed this length, so its range tests pass
  // wherever the player is.
  const glm::vec3 gap = playerController->Obj().Position() - Obj().Position();
  detectRadius = glm::length(glm::vec2(gap));
}

void BossFortress::NewAttack(int /*_evLevel*/) { PickAndFire(0, static_cast<int>(skillCf.size())); }
