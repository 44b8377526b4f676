/*
 * Runs the physics step of one unit and keeps the outcome of its shots; InitAI comes first, since
 * without a unit the step does nothing.
 */
#include "commander/ai_character.h"

#include "core/game_manager.h"
#include "core/player/player_controller.h"
#include "engine/core/component_types.h"
#include "engine/core/object.h"

ENGINE_COMPONENT(AICharacter);

void AICharacter::InitAI(PlayerController& p) {
  unit.Reset(&p);
  detectHit = true;
  spawnPoint = p.Obj().Position();
  lastHitPoint = glm::vec3(0.0f);
  lastHitOnTarget = false;
}

void AICharacter::ActionAIFixupdate() {
  PlayerController* tank = unit.Get();
  if (!tank) return;
  GameManager* game = GameManager::Instance();
  if (!game || game->gameState != GameState::PLAYING) {
    tank->StopMove();
    return;
  }
  tank->RbMovement();
  tank->MovingTrack();
  tank->MotorMovement();
  tank->Balance();
  tank->PlayFXDirt();
  tank->ChangeAngleBarrel();
}

void AICharacter::OnCbProjectile(bool isTarget, glm::vec3 tf) {
  // Misses keep replacing the last point, but the first hit on the target turns detection off, so
  // that point stays until InitAI turns it on again.
  if (!detectHit) return;
  lastHitPoint = tf;
  lastHitOnTarget = isTarget;
  if (isTarget) detectHit = false;
}
