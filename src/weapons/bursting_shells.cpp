#include "weapons/bursting_shells.h"

#include "core/flow/layer_tag_ctrl.h"
#include "core/unit/base_tank.h"
#include "core/unit/enemy_faces.h"
#include "engine/base/numbers.h"
#include "engine/core/color.h"
#include "engine/core/component_types.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/template.h"
#include "engine/drawing/sprite_renderer.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics_types.h"
#include "engine/physics/rigidbody2d.h"
#include "weapons/battle_links.h"

ENGINE_COMPONENT(Mine);
ENGINE_COMPONENT(BulletsHatch);
ENGINE_COMPONENT(SummonBullet);

using layertag::LayerTagCtrl;

namespace {

constexpr float kRemoveAfterBurst = 2.0f;  // seconds a burst shell stays for its effect
constexpr float kBurstShake = 0.15f;       // duration and strength of a burst's camera shake
constexpr float kTimerJitter = 0.2f;       // a cluster shell bursts up to this much before its timer
constexpr float kSummonRaise = 0.75f;      // summoned units appear this far above the shell
constexpr engine::Color kLitPin = engine::colors::kWhite;

// The mine's mini bullets leap between 1 and 3 times its upward speed, the hatch's between 0.5 and 1.5.
constexpr glm::vec2 kMineLift{1.0f, 3.0f};
constexpr glm::vec2 kHatchLift{0.5f, 1.5f};

void HaltBody(Projectile& p, engine::RigidbodyType2D type) {
  if (engine::Rigidbody2D* body = p.rbBullet.Get()) {
    body->SetVelocity(glm::vec2(0.0f));
    body->SetBodyType(type);
  }
}

/// A shell's burst, once: its blast effect, the body held, the shell hidden, the camera shaken and
/// the shell gone once the effect has played. False when it had burst already.
bool Burst(Projectile& shell) {
  if (shell.exploding) return false;
  shell.PlayFX(nullptr);
  if (engine::Rigidbody2D* body = shell.rbBullet.Get()) body->SetBodyType(engine::RigidbodyType2D::Static);
  if (engine::SpriteRenderer* look = shell.sprBullet.Get()) look->SetEnabled(false);
  weapons::ShakeCamera(kBurstShake, kBurstShake);
  shell.exploding = true;
  shell.GetScene().Destroy(&shell.Obj(), kRemoveAfterBurst);
  return true;
}

}  // namespace

namespace weapons {

void ThrowMiniBullets(Projectile& parent, const engine::Object* prototype, int count, float share, float spread,
                      bool widening, glm::vec2 lift, float upward, bool takeParentLayer) {
  if (!prototype) return;
  engine::Object& from = parent.Obj();
  const int miniDamage = engine::TruncToInt(share * static_cast<float>(parent.damage));
  for (int i = 1; i <= count; ++i) {
    engine::Object* made = engine::Instantiate(*prototype, from.Position(), from.Rotation(), from.Parent());
    if (takeParentLayer) made->SetLayer(from.Layer());
    Projectile* mini = made->GetComponent<Projectile>();
    if (!mini) continue;
    mini->Init(miniDamage, parent.layerTarget, from.Layer(), parent.GetCbResult1());
    const float r = widening ? spread * static_cast<float>(i) : spread;
    const float x = parent.Rng().Range(-r, r);
    const float y = parent.Rng().Range(lift.x, lift.y) * upward;
    if (engine::Rigidbody2D* body = mini->rbBullet.Get()) body->SetVelocity({x, y});
  }
}

}  // namespace weapons

// --- Mine ---

void Mine::Describe(engine::Fields& fields) {
  Projectile::Describe(fields);
  fields("timeDelay", timeDelay);
  fields("tickCount", tickCount);
  fields("count", count);
  fields("sprPin", sprPin);
  fields("subSpr", subSpr);
  fields("canDelay", canDelay);
  fields("miniBullet", miniBullet);
  fields("miniBulletNum", miniBulletNum);
  fields("speedMini", speedMini);
  fields("range", range);
  fields("miniDameRate", miniDameRate);
  fields("explodeType", explodeType);
}

void Mine::Init(glm::vec3 _direc, int _damage, float _bulletSpeed, engine::LayerMask _layerTarget, int myLayer,
                ProjectileReport report) {
  Projectile::Init(_direc, _damage, _bulletSpeed, _layerTarget, myLayer, std::move(report));
  SetLayerExplosion();
}

void Mine::Init(int _damage, engine::LayerMask _layerTarget, int myLayer, ProjectileReport report) {
  Projectile::Init(_damage, _layerTarget, myLayer, std::move(report));
  SetLayerExplosion();
}

void Mine::SetLayerExplosion() {
  const int player = LayerTagCtrl::NameToLayer(LayerTagCtrl::L_Player);
  const int enemy = LayerTagCtrl::NameToLayer(LayerTagCtrl::L_Enemy);
  layerExplosion = engine::LayerMask{}.With(layerTarget.Contains(player) ? player : enemy);
}

void Mine::OnTriggerEnter(engine::Collider& col) {
  engine::Object& other = col.Obj();
  if (LayerTagCtrl::IsLayer(other, LayerTagCtrl::L_Ground) && active) {
    // Landed: it stops where it is and starts counting.
    active = false;
    if (engine::SpriteRenderer* part = subSpr.Get()) part->SetEnabled(false);
    if (engine::Collider* own = Obj().GetComponent<engine::Collider>()) own->SetEnabled(false);
    HaltBody(*this, engine::RigidbodyType2D::Kinematic);
    DelayExplosion();
  }
  if (canDelay || activeMine || !layerExplosion.Contains(other.Layer())) return;
  // Wrecks and downed aircraft do not set it off.
  if (const BaseTank* tank = other.GetComponentInParent<BaseTank>(); tank && tank->isDeath) return;
  if (const AircraftFace* plane = other.GetComponentInParent<AircraftFace>(); plane && plane->IsShotDown()) return;
  active = false;
  if (engine::Collider* own = Obj().GetComponent<engine::Collider>()) own->SetEnabled(false);
  HaltBody(*this, engine::RigidbodyType2D::Kinematic);
  activeMine = true;
  Oncolision(&col);
}

void Mine::DelayExplosion() { StartRoutine(IE_TickDelay()); }

engine::Routine Mine::IE_TickDelay() {
  const float tick = tickCount > 0 ? timeDelay / static_cast<float>(tickCount) : timeDelay;
  do {
    co_await engine::Seconds(tick);
    // The last pin stays lit for the ticks beyond the pins; a mine without pins just counts.
    if (!sprPin.empty()) {
      const size_t pin = static_cast<size_t>(std::min(count, static_cast<int>(sprPin.size()) - 1));
      if (engine::SpriteRenderer* light = sprPin[pin].Get()) light->color = kLitPin;
    }
    ++count;
  } while (count < tickCount);
  if (activeMine) co_return;  // a touching unit set it off during the countdown
  activeMine = true;
  Oncolision(nullptr);
}

void Mine::Oncolision(engine::Collider*) {
  if (!activeMine || exploding) return;
  if (engine::SpriteRenderer* look = sprBullet.Get()) look->SetEnabled(false);
  exploding = true;
  weapons::ThrowMiniBullets(*this, miniBullet.Get(), miniBulletNum, miniDameRate, range, explodeType == 1, kMineLift,
                            speedMini, false);
  PlayFX(nullptr);
  Explosding(nullptr);
}

// --- BulletsHatch ---

void BulletsHatch::Describe(engine::Fields& fields) {
  Projectile::Describe(fields);
  fields("range", range);
  fields("power", power);
  fields("timeExplode", timeExplode);
  fields("explodeType", explodeType);
  fields("miniDameRate", miniDameRate);
  fields("miniBullet", miniBullet);
  fields("miniBulletNum", miniBulletNum);
}

void BulletsHatch::OnEnable() {
  CancelInvoke("Explode");
  Invoke("Explode", Rng().Range(timeExplode - kTimerJitter, timeExplode), [this] { Explode(); });
}

void BulletsHatch::Explode() {
  if (!Burst(*this)) return;
  weapons::ThrowMiniBullets(*this, miniBullet.Get(), miniBulletNum, miniDameRate, range, explodeType == 1, kHatchLift,
                            power, true);
}

void BulletsHatch::Oncolision(engine::Collider* col) {
  if (!active || !col) return;
  active = false;
  CancelInvoke("Explode");
  Explode();
  const glm::vec3 point(col->ClosestPoint(glm::vec2(Obj().Position())), 0.0f);
  CanTakeDamage* target = col->Obj().GetComponent<CanTakeDamage>();
  if (target && target->CheckCanTakeDamage(Obj().Layer())) {
    invokeCbResult1(true, point);
    target->TakeDamage(damage, glm::vec2(vel.x, vel.y), 0.0f);
  } else {
    invokeCbResult1(false, point);
  }
}

// --- SummonBullet ---

void SummonBullet::Describe(engine::Fields& fields) {
  Projectile::Describe(fields);
  fields("summonUnit", summonUnit);
  fields("miniBulletNum", miniBulletNum);
}

void SummonBullet::OnCollisionEnter(const engine::Collision& collision) {
  if (!active || !collision.collider) return;
  active = false;
  engine::Object& other = collision.collider->Obj();
  CanTakeDamage* target = other.GetComponentInParent<CanTakeDamage>();
  if (target && target->CheckCanTakeDamage(Obj().Layer())) {
    Explode(false);
    target->TakeDamage(damage, glm::vec2(vel.x, vel.y), 0.0f);
  }
  if (LayerTagCtrl::IsLayer(other, LayerTagCtrl::L_Ground)) Explode(true);
}

void SummonBullet::Explode(bool spawnUnit) {
  if (!Burst(*this) || !spawnUnit) return;
  for (int i = 0; i < miniBulletNum; ++i) SpawnSummonUnit();
}

void SummonBullet::SpawnSummonUnit() {
  if (summonUnit.empty()) return;
  const int pick = Rng().Range(0, static_cast<int>(summonUnit.size()));
  const engine::Object* prototype = summonUnit[static_cast<size_t>(pick)].Get();
  if (!prototype) return;
  const glm::vec3 at = Obj().Position() + glm::vec3(0.0f, kSummonRaise, 0.0f);
  engine::Object* unit = engine::Instantiate(*prototype, at, 0.0f, weapons::CurrentMapObject());
  unit->SetActive(true);
  if (auto* summoned = unit->GetComponent<SummonedFace>()) {
    // The unit that fired the shell is the summoner: the units take shares of its health and
    // damage and its targets, so they grow with the boss. A shell that no unit fired lets out
    // units with their template's numbers.
    summoned->SummonedBy(shooter.Get());
  }
}
