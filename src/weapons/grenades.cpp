#include "weapons/grenades.h"

#include <glm/geometric.hpp>

#include <cmath>

#include "core/flow/layer_tag_ctrl.h"
#include "engine/core/component_types.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/template.h"
#include "engine/drawing/sprite_renderer.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics_types.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/tween/tween.h"
#include "weapons/attach_effect.h"
#include "weapons/battle_links.h"

ENGINE_COMPONENT(Grenade);
ENGINE_COMPONENT(FireBall);

using layertag::LayerTagCtrl;

namespace {

// A spent grenade or fireball stays this long for its blast to play out, seconds.
constexpr float kRemoveAfterBlast = 2.0f;
// A fireball that touches nothing goes off by itself this long after launch, seconds.
constexpr float kFireBallFuse = 5.0f;
constexpr float kFireBallGrowth = 0.5f;  // seconds from the launch size to full size
// The first ground contact of a fireball shakes the camera this long and this hard.
constexpr float kLandingShake = 0.5f;

void Hide(engine::SpriteRenderer* sprite) {
  if (sprite) sprite->SetEnabled(false);
}

void StopBody(engine::Rigidbody2D* body, engine::Object& object) {
  if (body) body->SetBodyType(engine::RigidbodyType2D::Static);
  if (engine::Collider* own = object.GetComponent<engine::Collider>()) own->SetEnabled(false);
}

/// Where a blast looks for the damage interface of a struck collider.
enum class Lookup { OwnObject, OrParents };

/// A blast of the projectile's radius at its position: every collider of its target layers whose
/// damage interface takes a hit from the projectile's layer is handed to `hit` with that interface
/// and the damage at its distance.
template <class Hit>
void Blast(Projectile& p, Lookup lookup, Hit&& hit) {
  p.currentRadius = p.explosionRadius;
  const glm::vec3 centre = p.Obj().Position();
  const int ownLayer = p.Obj().Layer();
  for (engine::Collider* c :
       engine::Physics2D::World().OverlapCircleAll(glm::vec2(centre), p.explosionRadius, p.layerTarget)) {
    CanTakeDamage* target = lookup == Lookup::OwnObject ? c->Obj().GetComponent<CanTakeDamage>()
                                                        : c->Obj().GetComponentInParent<CanTakeDamage>();
    if (!target || !target->CheckCanTakeDamage(ownLayer)) continue;
    hit(*target, *c, weapons::DamageByDistance(p.damage, glm::distance(centre, c->Obj().Position())));
  }
}

// The explosion disc grows to the blast radius; when it is done the blast is over.
void GrowDisc(Projectile& p) {
  engine::Object* disc = p.sprExplosion.Get();
  if (!disc) {
    p.exploding = false;
    p.currentRadius = 0.0f;
    return;
  }
  engine::Ref<engine::Object> discRef(disc);
  engine::Ref<Projectile> self(&p);
  engine::Tweens::Scale(disc, glm::vec3(p.explosionRadius), p.explosionDuration)
      .Ease(engine::EaseKind::OutQuad)
      .OnComplete([self, discRef] {
        if (Projectile* owner = self.Get()) {
          owner->exploding = false;
          owner->currentRadius = 0.0f;
        }
        if (engine::Object* shown = discRef.Get()) shown->SetActive(false);
      });
}

}  // namespace

// --- Grenade ---

void Grenade::Describe(engine::Fields& fields) {
  Projectile::Describe(fields);
  fields("sprNade", sprNade);
  fields("delayExPlosion", delayExPlosion);
  fields("FX_Explosion", FX_Explosion);
  fields("FX_Missle", FX_Missle);
  fields("sticky", sticky);
}

void Grenade::Init(glm::vec3 _direc, int _damage, float _bulletSpeed, engine::LayerMask _layerTarget, int myLayer,
                   ProjectileReport report) {
  JoinSide(myLayer, std::move(report));
  speed = _bulletSpeed;
  vel = _direc;
  Arm(_damage, _layerTarget);
  Move();
  // No life time: a grenade that never touches a target layer stays until the map goes.
}

void Grenade::Move() {
  if (engine::Rigidbody2D* body = rbBullet.Get()) body->SetVelocity(speed * glm::vec2(vel.x, vel.y));
}

void Grenade::OnCollisionEnter(const engine::Collision& collision) {
  if (!collision.collider || !active) return;
  if (!layerTarget.Contains(collision.collider->Obj().Layer())) return;
  active = false;
  StopMove(collision);
  StartRoutine(IE_DelayExplosion());
}

void Grenade::StopMove(const engine::Collision& contact) {
  engine::Rigidbody2D* body = rbBullet.Get();
  if (body) body->SetVelocity(glm::vec2(0.0f));
  if (!sticky) return;
  weapons::StopEffect(FX_Missle.Get());
  if (body) body->SetBodyType(engine::RigidbodyType2D::Kinematic);
  Obj().SetParent(&contact.collider->Obj());
  if (engine::Collider* own = Obj().GetComponent<engine::Collider>()) own->SetEnabled(false);
}

engine::Routine Grenade::IE_DelayExplosion() {
  weapons::PlayEffect(FX_Explosion.Get(), Obj().Position(), 0.0f, &Obj());
  co_await engine::Seconds(delayExPlosion);
  OnExplosion();
}

void Grenade::OnExplosion() {
  exploding = true;
  // It blows up where it is, leaving whatever it stuck to.
  Obj().SetParent(weapons::CurrentMapObject());
}

void Grenade::OnStep() {
  if (exploding) Exploding();
}

void Grenade::Exploding() {
  exploding = false;
  Hide(sprNade.Get());
  StopBody(rbBullet.Get(), Obj());
  // A grenade hurts only what carries the damage interface on the struck collider's own object.
  Blast(*this, Lookup::OwnObject,
        [](CanTakeDamage& target, engine::Collider&, int dealt) { target.TakeDamage(dealt, glm::vec2(0.0f), 0.0f); });
  GrowDisc(*this);
  GetScene().Destroy(&Obj(), kRemoveAfterBlast);
}

// --- FireBall ---

void FireBall::Describe(engine::Fields& fields) {
  Projectile::Describe(fields);
  fields("rbFireBall", rbFireBall);
  fields("force", force);
  fields("dir", dir);
  fields("sprNade", sprNade);
  fields("FX_Explosion", FX_Explosion);
  fields("FXLava", FXLava);
  fields("startedScale", startedScale);
}

void FireBall::Init(glm::vec3 _direc, int _damage, float _bulletSpeed, engine::LayerMask _layerTarget, int myLayer,
                    ProjectileReport report) {
  // A commander unit may fight on either side, so there the ball takes the targets it is fired at;
  // elsewhere it keeps those of its template.
  if (weapons::IsCommanderMode()) {
    Obj().SetLayer(myLayer);
    layerTarget = _layerTarget;
  }
  cbResult1 = std::move(report);
  vel = _direc;
  // The ball rolls the way it was launched: a gun mirrored to face left rolls it to the left.
  if (_direc.x != 0.0f) dir = _direc.x > 0.0f ? std::abs(dir) : -std::abs(dir);
  force = _bulletSpeed;
  damage = _damage;
  Rearm();
  weapons::StopEffect(FXLava.Get());
  Obj().SetLocalScale(glm::vec3(startedScale, startedScale, 1.0f));
  engine::Tweens::Scale(&Obj(), glm::vec3(1.0f), kFireBallGrowth).Ease(engine::EaseKind::InSine);
  Invoke("OnExplosion", kFireBallFuse, [this] { OnExplosion(); });
}

void FireBall::OnFrame() {
  if (!active) return;
  if (engine::Rigidbody2D* body = rbFireBall.Get()) body->SetVelocity({dir * force, body->Velocity().y});
}

void FireBall::OnCollisionEnter(const engine::Collision& collision) {
  if (!collision.collider) return;
  const engine::Object& other = collision.collider->Obj();
  if (LayerTagCtrl::IsLayer(other, LayerTagCtrl::L_Ground) && !isShaking) {
    isShaking = true;
    weapons::PlayEffect(FXLava.Get(), Obj().Position(), 0.0f, &Obj());
    weapons::ShakeCamera(kLandingShake, kLandingShake);
  }
  if (layerTarget.Contains(other.Layer())) {
    active = false;
    OnExplosion();
  }
}

void FireBall::OnExplosion() {
  if (hasExploded) return;
  hasExploded = true;
  exploding = true;
  weapons::SpawnEffect(FX_Explosion.Get(), Obj().Position(), 0.0f, weapons::CurrentMapObject());
}

void FireBall::OnStep() {
  if (exploding) Exploding();
}

void FireBall::Exploding() {
  exploding = false;
  active = false;
  Hide(sprNade.Get());
  StopBody(rbFireBall.Get(), Obj());
  const glm::vec2 centre(Obj().Position());
  Blast(*this, Lookup::OrParents, [this, centre](CanTakeDamage& target, engine::Collider& struck, int dealt) {
    invokeCbResult1(true, glm::vec3(struck.ClosestPoint(centre), 0.0f));
    target.TakeDamage(dealt, glm::vec2(0.0f), 0.0f);
  });
  GrowDisc(*this);
  GetScene().Destroy(&Obj(), kRemoveAfterBlast);
}
