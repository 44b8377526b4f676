/*
 * Moves two bosses by writing the body's horizontal velocity on each physics step through WalkAt,
 * which leaves vertical speed to gravity.
 */
#include "enemies/bosses/boss_walkers.h"

#include "core/player/player_controller.h"
#include "engine/core/component_types.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/physics/rigidbody2d.h"

ENGINE_COMPONENT(BossLongLegs);
ENGINE_COMPONENT(BossCrab);

namespace {

void WalkAt(engine::Rigidbody2D* body, float velocity) {
  if (body) body->SetVelocity({velocity, body->Velocity().y});
}

}  // namespace

void BossLongLegs::RbMovement() {
  const PlayerController* player = Player();
  // Forces the direction to the right while the player is further right; otherwise, or without a
  // player, horizontalMove stays as it was.
  if (player && Obj().Position().x < player->Obj().Position().x) horizontalMove = 1.0f;
  WalkAt(rb.Get(), horizontalMove * moveSpeed * engine::kStepSeconds);
}

void BossCrab::RbMovement() { WalkAt(rb.Get(), horizontalMove * moveSpeed * engine::kStepSeconds); }
