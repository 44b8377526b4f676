/*
 * Gives the hovering flight a target: every frame, before the arrival check, the guns move toward
 * a point offsetUp above the player's tank.
 */
#include "enemies/aircraft/mid_air_enemy.h"

#include "core/player/player_controller.h"
#include "engine/core/component_types.h"
#include "engine/core/object.h"

ENGINE_COMPONENT(MidAirEnemy);

void MidAirEnemy::InitializedStarts(int hp, int dmg) { TakeWaveStats(hp, dmg, 1.0f); }

void MidAirEnemy::Initialized(glm::vec3 _posSpawn, bool _resetHealBar) {
  BasePlane::Initialized(_posSpawn, _resetHealBar);
  playerController.Reset(GamePlayer());
  // This set-up calls BasePlane's directly, not HoverPlane's, so the first hover point has to be
  // picked here.
  InitMove();
}

void MidAirEnemy::AimEveryFrame() {
  // A revive replaces the player's tank: the aim moves to the new one.
  if (!playerController) playerController.Reset(GamePlayer());
  const PlayerController* player = playerController.Get();
  if (!player) return;
  AimGuns(player->Obj().Position() + glm::vec3(0.0f, player->offsetUp, 0.0f));
}
