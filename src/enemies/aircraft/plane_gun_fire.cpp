/*
 * Takes half of the wave's health and, after HoverPlane's own look, turns the barrel towards the
 * player's position, if there is a player.
 */
#include "enemies/aircraft/plane_gun_fire.h"

#include "core/player/player_controller.h"
#include "engine/core/component_types.h"

ENGINE_COMPONENT(PlaneGunFire);

namespace {
constexpr float kHealthShare = 0.5f;  // of the wave's health
}

void PlaneGunFire::InitializedStarts(int hp, int dmg) { TakeWaveStats(hp, dmg, kHealthShare); }

void PlaneGunFire::LookAtPlayer() {
  HoverPlane::LookAtPlayer();
  if (const PlayerController* player = GamePlayer()) BarrelTowards(player->Obj().Position());
}
