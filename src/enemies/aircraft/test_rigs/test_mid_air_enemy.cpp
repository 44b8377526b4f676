/*
 * Lets HoverPlane do its own look first, then aims the guns at the player's position, if there is
 * one.
 */
#include "enemies/aircraft/test_rigs/test_mid_air_enemy.h"

#include "core/player/player_controller.h"
#include "engine/core/component_types.h"
#include "engine/core/object.h"

ENGINE_COMPONENT(Test_Mid_air_Enemy);

void Test_Mid_air_Enemy::LookAtPlayer() {
  HoverPlane::LookAtPlayer();
  if (const PlayerController* player = GamePlayer()) AimGuns(player->Obj().Position());
}
