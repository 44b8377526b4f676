/*
 * Runs one timed burst of flame. A shot plays the flares, waits out shootDelay, then OnFlame
 * lights the jets and sets `open`; from then on OnFrame calls FlameGun, which grows a box-shaped
 * zone and burns what it finds there. StopFire clears `open`, stops the jets and shrinks the zone,
 * either when the duration has passed or when the player dies. The target mask has to be stored by
 * OnShoot, because the zone reads it long after the call.
 */
#include "weapons/flame_attack.h"

#include <glm/common.hpp>

#include <cmath>

#include "core/game_manager.h"
#include "core/player/player_controller.h"
#include "engine/core/component_types.h"
#include "engine/core/object.h"
#include "engine/core/template.h"
#include "engine/core/time.h"
#include "engine/drawing/particle_system.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics_world.h"
#include "weapons/battle_links.h"
#include "weapons/strike_support.h"

ENGINE_COMPONENT(FlameAttack);

namespace {

// The zone grows toward full size at this share of the gap a second.
constexpr float kGrowRate = 1.5f;

float Lerp(float a, float b, float t) { return a + (b - a) * t; }

}  // namespace

void FlameAttack::Describe(engine::Fields& fields) {
  BaseAttack::Describe(fields);
  fields("FXFlame", FXFlame);
  fields("duration", duration);
  fields("tick", tick);
  fields("offset", offset);
  fields("distanceX", distanceX);
  fields("distanceY", distanceY);
}

void FlameAttack::OnShoot(int _damage, float _bulletSpeed, bool autoCalculateFireDir, engine::LayerMask _layerTarget) {
  layerFlameTarget = _layerTarget;
  BaseAttack::OnShoot(_damage, _bulletSpeed, autoCalculateFireDir, _layerTarget);
}

// Uses only the damage; the mask reaches FlameGun through layerFlameTarget.
engine::Routine FlameAttack::OnShootRoutine(int _damage, float, bool, engine::LayerMask) {
  PlayFX();
  co_await engine::Seconds(shootDelay);
  OnFlame(_damage);
}

void FlameAttack::PlayFX() {
  // Flares are made once and kept: with FXStartFlame filled, later bursts only replay them.
  if (FXStartFlame.empty() && !fireFx.empty()) {
    for (auto& jetRef : FXFlame) {
      engine::ParticleSystem* jet = jetRef.Get();
      if (!jet) continue;
      const int pick = FxRng().Range(0, static_cast<int>(fireFx.size()));
      engine::Object* prototype = fireFx[static_cast<size_t>(pick)].Get();
      if (!prototype) continue;
      engine::Object* made = engine::Instantiate(*prototype, jet->Obj().Parent());
      made->SetLocalPosition(glm::vec3(0.0f));
      const float s = jet->Obj().LocalScale().x;
      // The flare faces against the jet's mirroring.
      made->SetLocalScale({s < 0.0f ? 1.0f : -1.0f, 1.0f, 1.0f});
      FXStartFlame.emplace_back(made->GetComponentInChildren<engine::ParticleSystem>(true));
    }
  }
  for (auto& flare : FXStartFlame) {
    if (engine::ParticleSystem* fx = flare.Get()) fx->Play();
  }
  if (isPlaySound) weapons::PlayShootFx(shootFx);
}

void FlameAttack::OnFlame(int _damage) {
  open = true;
  currentDuration = 0.0f;
  damage = _damage;
  for (auto& jetRef : FXFlame) {
    engine::ParticleSystem* jet = jetRef.Get();
    if (!jet) continue;
    if (jet->IsEmitting()) break;
    jet->Play();
  }
}

void FlameAttack::OnFrame() {
  GameManager* game = GameManager::TryInstance();
  if (game) {
    if (PlayerController* player = game->Player.Get(); player && player->isDeath) {
      // Comes before the state check, so the jets go out on the player's death even when the
      // battle is not PLAYING. Repeating it each frame only resets the same values.
      StopFire();
      return;
    }
    // A paused battle burns nobody.
    if (game->gameState != GameState::PLAYING) return;
  }
  if (open) FlameGun();
}

void FlameAttack::FlameGun() {
  const float dt = GetTime().deltaTime;
  // Each frame closes a share of the remaining gap, so growth starts fast and slows down. With a
  // full width of 4 and a 0.02 s frame the share is 0.03: the width goes 0, 0.12, 0.236.
  currentDistanceX = Lerp(currentDistanceX, distanceX, kGrowRate * dt);
  currentDistanceY = Lerp(currentDistanceY, distanceY, kGrowRate * dt);
  const float t = glm::clamp(kGrowRate * dt, 0.0f, 1.0f);
  currentOffset = currentOffset + (offset - currentOffset) * t;
  if (currentDuration < duration) {
    currentDuration += dt;
  } else {
    StopFire();
  }
  engine::ParticleSystem* jet0 = FXFlame.empty() ? nullptr : FXFlame[0].Get();
  const glm::vec3 anchor = jet0 ? jet0->Obj().Position() : Obj().Position();
  const glm::vec2 centre = glm::vec2(anchor) + weapons::Ahead(Obj(), currentOffset);
  const float angle = Obj().Parent() ? Obj().Parent()->Rotation() : 0.0f;
  // Also ends the frame in which StopFire has just zeroed the zone, so the burst's last frame
  // burns nobody.
  if (currentDistanceX <= 0.0f || currentDistanceY <= 0.0f) return;
  engine::Collider* found = engine::Physics2D::World().OverlapBox(centre, glm::vec2(currentDistanceX, currentDistanceY),
                                                                  angle, layerFlameTarget);
  if (!found) return;
  // The timer advances only while a collider is in the zone. With tick 0.1 and 0.04 s frames,
  // three frames wait and the fourth burns.
  if (timer < tick) {
    timer += dt;
    return;
  }
  // Reset before the target is checked, so a collider that cannot take damage uses up the tick
  // too.
  timer = 0.0f;
  CanTakeDamage* target = found->Obj().GetComponentInParent<CanTakeDamage>();
  if (!target || !target->CheckCanTakeDamage(Obj().Layer())) return;
  const glm::vec2 point = found->ClosestPoint(glm::vec2(Obj().Position()));
  invokeCbResult1(true, glm::vec3(point, 0.0f));
  target->TakeDamgeFlame(ShotDamage(damage));
}

void FlameAttack::StopFire() {
  open = false;
  for (auto& jetRef : FXFlame) {
    if (engine::ParticleSystem* jet = jetRef.Get()) jet->Stop();
  }
  InitRay();
}

// Leaves `timer` alone, so a partly waited tick carries over into the next burst.
void FlameAttack::InitRay() {
  currentDistanceX = 0.0f;
  currentDistanceY = 0.0f;
  currentOffset = glm::vec3(0.0f);
  currentDuration = 0.0f;
}
