// The tank's side of the lightning and flame weapons: spending and refilling their power, and for
// the lightning, choosing the chain of targets and dealing its damage. The weapon objects keep the
// numbers and draw; the tank decides.
//
// A chain strikes at most four targets to the right of the tank, nearest x first; the k-th link
// (k targets already struck) reaches a little further than the one before and deals 20 % less.

#include <glm/geometric.hpp>

#include <algorithm>
#include <vector>

#include "core/player/flame_gun_attack.h"
#include "core/player/player_controller.h"
#include "core/player/thunder_attack.h"
#include "core/unit/base_tank.h"
#include "core/unit/can_take_damage.h"
#include "core/unit/enemy_faces.h"
#include "engine/base/numbers.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics_world.h"

namespace {

constexpr int kMaxLinks = 4;
constexpr size_t kSearchBuffer = 10;
constexpr float kLinkReachStep = 7.0f;
constexpr float kAutoFireReach = 17.0f;
constexpr float kHeldFireReach = 20.0f;
constexpr float kMaxReach = 30.0f;
constexpr float kLinkFalloff = 0.2f;
constexpr float kStrikeBelowCentre = 0.25f;
/// A bolt into empty space runs this many barrel lengths out of the muzzle.
constexpr float kEmptyBoltLength = 20.0f;
constexpr float kBoxAngle = 360.0f;

float Reach(float first, int links) {
  return std::clamp(kLinkReachStep * static_cast<float>(links) + first, 0.0f, kMaxReach);
}

int LinkDamage(int links, float dameRate, int damage) {
  return engine::TruncToInt((1.0f - kLinkFalloff * static_cast<float>(links)) * dameRate * static_cast<float>(damage));
}

glm::vec3 StrikePoint(const engine::Object& target) {
  return target.Position() - glm::vec3(0.0f, kStrikeBelowCentre, 0.0f);
}

/// Up to ten colliders of the mask in the box, ordered by x (ties keep creation order).
std::vector<engine::Collider*> SearchBox(glm::vec2 center, glm::vec3 bound, engine::LayerMask mask, float angle) {
  std::vector<engine::Collider*> found;
  if (bound.x <= 0.0f || bound.y <= 0.0f) return found;
  found = engine::Physics2D::World().OverlapBoxAll(center, glm::vec2(bound), angle, mask);
  if (found.size() > kSearchBuffer) found.resize(kSearchBuffer);
  std::stable_sort(found.begin(), found.end(), [](const engine::Collider* a, const engine::Collider* b) {
    return a->Obj().Position().x < b->Obj().Position().x;
  });
  return found;
}

glm::vec3 Muzzle(const BaseTank& tank) {
  const engine::Object* fire = tank.FirePoint.Get();
  return fire ? fire->Position() : tank.Obj().Position();
}

void ShowBolt(ThunderAttack& lightning, bool show) { lightning.Obj().SetActive(show); }

/// The bolt of held fire while it has power left; one without is hidden. Held fire refills only
/// through the recharge while the button is up.
ThunderAttack* HeldBolt(ThunderAttack* lightning) {
  if (!lightning) return nullptr;
  if (lightning->powerAttack() > 0.0f) return lightning;
  ShowBolt(*lightning, false);
  return nullptr;
}

/// A straight bolt along the barrel into empty space; without a barrel point, along `facing`.
void EmptyBolt(ThunderAttack& lightning, glm::vec3 muzzle, const engine::Object* middle, float facing) {
  lightning.Setup(muzzle);
  lightning.SetPointCount(2);
  const glm::vec3 along = middle ? middle->Position() - muzzle : glm::vec3(facing, 0.0f, 0.0f);
  lightning.SetPoint(1, muzzle + kEmptyBoltLength * along);
}

AircraftFace* PlaneOf(engine::Collider& collider) { return collider.Obj().GetComponentInParent<AircraftFace>(); }

}  // namespace

void BaseTank::LaseAttack(glm::vec3 offsetAutoAttack, glm::vec3 autoAttackBound, int layerAttack) {
  ThunderAttack* lightning = thunder.Get();
  if (!lightning) return;
  const float now = GetTime().Now();
  const float dt = GetTime().deltaTime;
  const float since = now - lightning->lastTimeAttack();
  if (lightning->powerAttack() <= 0.0f) {
    if (since > lightning->delayAttack) lightning->SetPowerAttack(lightning->power);
    ShowBolt(*lightning, false);
    return;
  }
  if (since <= lightning->delayTakeDame) return;
  const glm::vec3 own = Obj().Position();
  const auto found = SearchBox(glm::vec2(own) + glm::vec2(offsetAutoAttack), autoAttackBound,
                               engine::LayerMask{static_cast<uint32_t>(layerAttack)}, kBoxAngle);
  if (found.empty()) {
    // The weapon recovers while it has nothing to strike.
    ShowBolt(*lightning, false);
    lightning->SetPowerAttack(lightning->powerAttack() + dt);
    return;
  }
  lightning->Setup(Muzzle(*this));
  std::vector<BaseTank*> struck;
  for (engine::Collider* collider : found) {
    BaseTank* target = collider->Obj().GetComponent<BaseTank>();
    if (!target || target->isDeath) continue;
    lightning->SetLastTimeAttack(now);
    lightning->SetPowerAttack(lightning->powerAttack() - dt);
    if (std::find(struck.begin(), struck.end(), target) != struck.end()) continue;
    const float ahead = target->Obj().Position().x - own.x;
    if (ahead <= 0.0f) continue;
    const int links = static_cast<int>(struck.size());
    if (!(ahead < Reach(kAutoFireReach, links))) continue;
    ShowBolt(*lightning, true);
    target->TakeDamgeFlame(LinkDamage(links, lightning->dameRate, damage));
    lightning->SetPoint(links + 1, StrikePoint(target->Obj()));
    struck.push_back(target);
    if (static_cast<int>(struck.size()) >= kMaxLinks) break;
  }
  lightning->SetPointCount(static_cast<int>(struck.size()) + 1);
  ShowBolt(*lightning, !struck.empty());
}

void BaseTank::LaseHoldAttack(glm::vec3 offsetAutoAttack, glm::vec3 autoAttackBound, int layerAttack) {
  ThunderAttack* lightning = HeldBolt(thunder.Get());
  if (!lightning) return;
  const float now = GetTime().Now();
  if (now - lightning->lastTimeAttack() > lightning->delayTakeDame) {
    const glm::vec3 own = Obj().Position();
    const auto found = SearchBox(glm::vec2(own) + glm::vec2(offsetAutoAttack), autoAttackBound,
                                 engine::LayerMask{static_cast<uint32_t>(layerAttack)}, kBoxAngle);
    const glm::vec3 muzzle = Muzzle(*this);
    // The bolt is shown before it is drawn, so that its flicker starts with the strike.
    ShowBolt(*lightning, true);
    lightning->Setup(muzzle);
    std::vector<const void*> struck;
    for (engine::Collider* collider : found) {
      if (static_cast<int>(struck.size()) >= kMaxLinks) break;
      const int links = static_cast<int>(struck.size());
      const float reach = Reach(kHeldFireReach, links);
      BaseTank* tank = collider->Obj().GetComponent<BaseTank>();
      if (!tank) {
        AircraftFace* plane = PlaneOf(*collider);
        auto* body = dynamic_cast<engine::Component*>(plane);
        if (!body || plane->IsShotDown() || std::find(struck.begin(), struck.end(), plane) != struck.end()) continue;
        const float ahead = body->Obj().Position().x - own.x;
        if (ahead <= 0.0f || !(ahead < reach)) continue;
        plane->UpdateHealth(LinkDamage(links, lightning->dameRate, damage), 0.0f, 0.0f);
        lightning->SetPoint(links + 1, StrikePoint(body->Obj()));
        struck.push_back(plane);
        continue;
      }
      if (tank->isDeath || std::find(struck.begin(), struck.end(), tank) != struck.end()) continue;
      const float ahead = tank->Obj().Position().x - own.x;
      if (ahead <= 0.0f || !(ahead < reach)) continue;
      tank->TakeDamgeFlame(LinkDamage(links, lightning->dameRate, damage));
      lightning->SetPoint(links + 1, StrikePoint(tank->Obj()));
      struck.push_back(tank);
    }
    if (struck.empty()) {
      EmptyBolt(*lightning, muzzle, MidlePoint.Get(), 1.0f);
    } else {
      lightning->SetPointCount(static_cast<int>(struck.size()) + 1);
    }
    lightning->SetLastTimeAttack(now);
  }
  lightning->SetPowerAttack(lightning->powerAttack() - GetTime().deltaTime);
}

void BaseTank::FlameHold() {
  FlameGunAttack* flame = flameGun.Get();
  if (!flame) return;
  if (flame->powerAttack() <= 0.0f) {
    flame->active = false;
    return;
  }
  const float now = GetTime().Now();
  if (now - flame->lastTimeAttack() > flame->delayTakeDame) {
    flame->active = true;
    flame->SetLastTimeAttack(now);
  }
  flame->SetPowerAttack(flame->powerAttack() - GetTime().deltaTime);
}

void BaseTank::FlameAttack() {
  FlameGunAttack* flame = flameGun.Get();
  if (!flame) return;
  const float since = GetTime().Now() - flame->lastTimeAttack();
  if (flame->powerAttack() <= 0.0f) {
    // Auto-fire never stamps the time, so an emptied flame refills on the next call.
    if (since > flame->delayAttack) flame->SetPowerAttack(flame->power);
    flame->active = false;
    return;
  }
  if (since > flame->delayTakeDame) flame->active = true;
  flame->SetPowerAttack(flame->powerAttack() - GetTime().deltaTime);
}

void PlayerController::LaseHoldAttack() {
  ThunderAttack* lightning = HeldBolt(thunder.Get());
  if (!lightning) return;
  const float now = GetTime().Now();
  if (now - lightning->lastTimeAttack() > lightning->delayTakeDame) {
    const glm::vec3 own = Obj().Position();
    const float facing = static_cast<float>(m_dicMove);
    const glm::vec2 center{own.x + offsetAutoAttack.x * facing, own.y + offsetAutoAttack.y};
    const auto found = SearchBox(center, autoAttackBound, layerAttack, 0.0f);
    const glm::vec3 muzzle = Muzzle(*this);
    ShowBolt(*lightning, true);
    lightning->Setup(muzzle);
    int links = 0;
    for (engine::Collider* collider : found) {
      if (links >= kMaxLinks) break;
      CanTakeDamage* target = EnabledDamageInterfaceOf(*collider);
      if (!target || !target->CheckCanTakeDamage(Obj().Layer())) continue;
      const float ahead = (collider->Obj().Position().x - own.x) * facing;
      if (ahead <= 0.0f || !(ahead < Reach(kHeldFireReach, links))) continue;
      const glm::vec2 closest = collider->ClosestPoint(glm::vec2(own));
      OnCBProjectile(true, glm::vec3(closest, 0.0f));
      target->TakeDamgeFlame(LinkDamage(links, lightning->dameRate, damage));
      lightning->SetPoint(links + 1, StrikePoint(collider->Obj()));
      ++links;
    }
    if (links == 0) {
      EmptyBolt(*lightning, muzzle, MidlePoint.Get(), facing);
    } else {
      lightning->SetPointCount(links + 1);
    }
    lightning->SetLastTimeAttack(now);
  }
  lightning->SetPowerAttack(lightning->powerAttack() - GetTime().fixedDeltaTime);
}
