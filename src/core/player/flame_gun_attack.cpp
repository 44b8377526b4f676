#include "core/player/flame_gun_attack.h"

#include <glm/common.hpp>

#include <vector>

#include "core/game_manager.h"
#include "core/unit/base_tank.h"
#include "core/unit/can_take_damage.h"
#include "engine/base/numbers.h"
#include "engine/core/component_types.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/drawing/particle_system.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics_world.h"

ENGINE_COMPONENT(FlameGunAttack);

namespace {

float MoveTowards(float current, float target, float maxDelta) {
  if (current < target) return current + maxDelta >= target ? target : current + maxDelta;
  return current - maxDelta <= target ? target : current - maxDelta;
}

}  // namespace

void FlameGunAttack::Describe(engine::Fields& fields) {
  fields("FirePoint", FirePoint);
  fields("RootBarrel", RootBarrel);
  fields("VFXFlame", VFXFlame);
  fields("dameRate", dameRate);
  fields("delayTakeDame", delayTakeDame);
  fields("delayAttack", delayAttack);
  fields("power", power);
  fields("smooth", smooth);
  fields("layerTarget", layerTarget);
  fields("damageArea", damageArea);
  fields("offset", offset);
}

void FlameGunAttack::Init(int /*dicMove*/, int bulletLayer) {
  m_bulletLayer = bulletLayer;
  // Only a commander unit arms its flame so; it burns what its tank aims at, on either side.
  if (const BaseTank* tank = Obj().GetComponentInParent<BaseTank>()) layerTarget = tank->layerTarget;
}

void FlameGunAttack::Initialized(int ownerDamage) {
  damage = engine::TruncToInt(dameRate * static_cast<float>(ownerDamage));
}

void FlameGunAttack::invokeCbResult1(bool hit, glm::vec3 point) {
  if (cbResult1) cbResult1(hit, point);
}

void FlameGunAttack::OnDisable() {
  if (!cbResult1) return;
  HitCallback callback = std::move(cbResult1);
  cbResult1 = nullptr;
  callback(false, Obj().Position());
}

void FlameGunAttack::OnFrame() {
  // A paused or finished battle burns nobody; the flame holds as it is until play goes on.
  if (GameManager* game = GameManager::TryInstance(); game && game->gameState != GameState::PLAYING) return;
  if (active)
    ActiveFlame();
  else
    DeactiveFlame();
}

void FlameGunAttack::ActiveFlame() {
  if (!playingFX) {
    playingFX = true;
    if (engine::ParticleSystem* fx = VFXFlame.Get()) fx->Play();
  }
  // A step a frame, not scaled by time: the zone grows the same way at any frame time.
  currentArea.x = MoveTowards(currentArea.x, damageArea.x, smooth);
  currentArea.y = MoveTowards(currentArea.y, damageArea.y, smooth);
  engine::Object* anchor = FirePoint.Get() ? FirePoint.Get() : &Obj();
  // The offset is given facing right; a tank of the other side is mirrored.
  const glm::vec2 ahead(anchor->LossyScale().x < 0.0f ? -offset.x : offset.x, offset.y);
  const glm::vec2 center = glm::vec2(anchor->Position()) + ahead;
  const float angle = RootBarrel.Get() ? RootBarrel->Rotation() : 0.0f;
  if (currentArea.x <= 0.0f || currentArea.y <= 0.0f) return;
  const std::vector<engine::Collider*> found =
      engine::Physics2D::World().OverlapBoxAll(center, glm::vec2(currentArea), angle, layerTarget);
  std::vector<CanTakeDamage*> done;
  for (engine::Collider* collider : found) {
    CanTakeDamage* target = EnabledDamageInterfaceOf(*collider);
    if (!target || std::find(done.begin(), done.end(), target) != done.end()) continue;
    done.push_back(target);
    const glm::vec2 point = collider->ClosestPoint(glm::vec2(Obj().Position()));
    invokeCbResult1(true, glm::vec3(point, 0.0f));
    SendDamage(*target);
  }
}

void FlameGunAttack::DeactiveFlame() {
  if (playingFX) {
    playingFX = false;
    if (engine::ParticleSystem* fx = VFXFlame.Get()) fx->Stop();
  }
  currentArea = glm::vec3(0.0f);
}

void FlameGunAttack::SendDamage(CanTakeDamage& target) { target.TakeDamgeFlame(damage); }
