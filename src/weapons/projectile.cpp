/*
 * Carries a shot from launch to impact and removes it afterwards. Init arms it and starts a
 * routine that destroys it after LifeTime; meanwhile OnFrame tests a box against layerTarget and
 * passes what it finds to Oncolision. An impact plays the effects, freezes the body and then deals
 * direct damage or a blast, depending on what was struck. The active flag ties this together:
 * Rearm sets it, and an impact or being shot down clears it, so a spent projectile looks for no
 * more hits. cbResult1 reports hits and misses until OnDisable clears it.
 */
#include "weapons/projectile.h"

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <cmath>

#include "core/unit/base_tank.h"
#include "engine/base/numbers.h"
#include "engine/core/component_types.h"
#include "engine/core/layers.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/drawing/particle_system.h"
#include "engine/drawing/sprite_renderer.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/tween/tween.h"
#include "weapons/attach_effect.h"
#include "weapons/battle_links.h"

ENGINE_COMPONENT(Projectile);
ENGINE_COMPONENT(Bom);
ENGINE_COMPONENT(MissleAirStrike);
ENGINE_COMPONENT(BulletSlow);

namespace {

// Layer of whatever must never be hit again: dead units, wreck parts, spent projectiles.
constexpr const char* kIgnoreLayer = "Explode";
constexpr const char* kGroundLayer = "Ground";

glm::vec3 Flat(glm::vec2 p) { return glm::vec3(p, 0.0f); }

// The point of the collider nearest to p, at z 0, as the owner's hit report takes it.
glm::vec3 NearestPoint(const engine::Collider& col, glm::vec3 p) { return Flat(col.ClosestPoint(glm::vec2(p))); }

// A negative index means the layer name is unknown; the object then keeps the layer it has.
void MoveToIgnoreLayer(engine::Object& object) {
  const int layer = engine::Layers::NameToLayer(kIgnoreLayer);
  if (layer >= 0) object.SetLayer(layer);
}

}  // namespace

// Both bases are named because a hand-written copy constructor would otherwise default-construct
// them. Members are copied one by one, so a new field that copies should share has to be added
// here too.
Projectile::Projectile(const Projectile& other) : engine::Component(other), CanTakeDamage(other) {
  m_nameProjectile = other.m_nameProjectile;
  sprBullet = other.sprBullet;
  LifeTime = other.LifeTime;
  isAutoMove = other.isAutoMove;
  sizeDetect = other.sizeDetect;
  offset = other.offset;
  rbBullet = other.rbBullet;
  layerTarget = other.layerTarget;
  speed = other.speed;
  vel = other.vel;
  damage = other.damage;
  active = other.active;
  canRotateFX = other.canRotateFX;
  angle = other.angle;
  setParentFX = other.setParentFX;
  sprExplosion = other.sprExplosion;
  FXExplosion = other.FXExplosion;
  explosionRadius = other.explosionRadius;
  currentRadius = other.currentRadius;
  exploding = other.exploding;
  explosionDuration = other.explosionDuration;
  knockBackConst = other.knockBackConst;
  isShaking = other.isShaking;
  shakeDuration = other.shakeDuration;
  shakeStreng = other.shakeStreng;
  canDestroysByOther = other.canDestroysByOther;
  MissleBullet = other.MissleBullet;
  subAudioSource = other.subAudioSource;
  isPlaySubSfx = other.isPlaySubSfx;
  subAudioClip = other.subAudioClip;
  isRifleBullet = other.isRifleBullet;
  isPlaySFX = other.isPlaySFX;
  listSoundImpact = other.listSoundImpact;
  isShield = other.isShield;
  // A copy flies on its own: no owner, no routine, no sound of the original.
}

// Lists the settings only. State of a single flight, such as vel, damage, active and
// currentRadius, stays out, as it is set while the shot is in use.
void Projectile::Describe(engine::Fields& fields) {
  fields("m_nameProjectile", m_nameProjectile);
  fields("sprBullet", sprBullet);
  fields("LifeTime", LifeTime);
  fields("isAutoMove", isAutoMove);
  fields("sizeDetect", sizeDetect);
  fields("offset", offset);
  fields("rbBullet", rbBullet);
  fields("layerTarget", layerTarget);
  fields("speed", speed);
  fields("canRotateFX", canRotateFX);
  fields("setParentFX", setParentFX);
  fields("sprExplosion", sprExplosion);
  fields("FXExplosion", FXExplosion);
  fields("explosionRadius", explosionRadius);
  fields("explosionDuration", explosionDuration);
  fields("knockBackConst", knockBackConst);
  fields("isShaking", isShaking);
  fields("shakeDuration", shakeDuration);
  fields("shakeStreng", shakeStreng);
  fields("canDestroysByOther", canDestroysByOther);
  fields("MissleBullet", MissleBullet);
  fields("subAudioSource", subAudioSource);
  fields("isPlaySubSfx", isPlaySubSfx);
  fields("subAudioClip", subAudioClip);
  fields("isRifleBullet", isRifleBullet);
  fields("isPlaySFX", isPlaySFX);
  fields("listSoundImpact", listSoundImpact);
  fields("isShield", isShield);
}

// --- The damage interface: shot down by another projectile ---

bool Projectile::CheckCanTakeDamage(int /*fromLayer*/) { return canDestroysByOther; }

// The amount is ignored: one accepted hit ends the projectile, whatever its strength. PlayFX comes
// before StopFlight because it reads the body's velocity to turn the effect.
void Projectile::TakeDamage(int, glm::vec2, float) {
  active = false;
  PlayFX(nullptr);
  StopFlight();
  MoveToIgnoreLayer(Obj());
  if (engine::Object* disc = sprExplosion.Get()) disc->SetActive(false);
  if (isShaking) weapons::ShakeCamera(shakeDuration, shakeStreng);
  // The life-time routine started by Init still runs and removes the object.
}

void Projectile::TakeDamgeFlame(int _damage) { TakeDamage(_damage, glm::vec2(0.0f), 0.0f); }

// --- Starting a flight ---

void Projectile::Init(glm::vec3 _direc, int _damage, float _bulletSpeed, engine::LayerMask _layerTarget, int myLayer,
                      ProjectileReport report) {
  // The layer changes only in commander mode, but the report is taken in either mode, unlike in
  // the other Init.
  if (weapons::IsCommanderMode()) Obj().SetLayer(myLayer);
  cbResult1 = std::move(report);
  speed = _bulletSpeed;
  vel = _direc;
  Arm(_damage, _layerTarget);
  if (engine::Object* missile = MissleBullet.Get()) missile->SetActive(true);
  if (isAutoMove) Moving();
  PlaySubSoundFX();
  // Stops the timer of an earlier Init, which would otherwise cut this flight short; the new
  // routine grants a full LifeTime.
  StopRoutine(_cor);
  _cor = StartRoutine(IE_WaitDestroy());
}

// Arms a shot without launching it: speed and vel keep their values and no velocity is given to
// the body. Outside commander mode JoinSide drops the report and leaves the layer alone.
void Projectile::Init(int _damage, engine::LayerMask _layerTarget, int myLayer, ProjectileReport report) {
  JoinSide(myLayer, std::move(report));
  Arm(_damage, _layerTarget);
  PlaySubSoundFX();
  StopRoutine(_cor);
  _cor = StartRoutine(IE_WaitDestroy());
}

// The direction is not normalised, so its length scales the speed: speed 10 with vel (0.6, 0.8)
// gives (6, 8), while (1.2, 1.6) would give twice that.
void Projectile::Moving() {
  if (engine::Rigidbody2D* body = rbBullet.Get()) body->SetVelocity(speed * glm::vec2(vel.x, vel.y));
}

// Takes a finished velocity, not a direction: speed is not applied and vel stays unchanged.
void Projectile::Moving(glm::vec3 dirmove) {
  if (engine::Rigidbody2D* body = rbBullet.Get()) body->SetVelocity(glm::vec2(dirmove.x, dirmove.y));
}

engine::Routine Projectile::IE_WaitDestroy() {
  co_await engine::Seconds(LifeTime);
  GetScene().Destroy(&Obj());
}

void Projectile::OnDisable() {
  // Every projectile ends with one miss report at its own position, also after a hit.
  invokeCbResult1(false, Obj().Position());
  // Cleared after the last report, so disabling the object again reports nothing.
  cbResult1 = nullptr;
  if (flightLoop) flightLoop->Stop();
}

void Projectile::invokeCbResult1(bool isOnTarget, glm::vec3 tf) {
  if (cbResult1) cbResult1(isOnTarget, tf);
}

void Projectile::PlaySubSoundFX() {
  if (subAudioSource.IsNone() || !weapons::SoundEnabled()) return;
  flightLoop = std::make_shared<engine::SoundLoop>(engine::Audio::StartLoop(subAudioSource));
}

void Projectile::StopSubSoundFX() {
  if (flightLoop) flightLoop->Stop();
  flightLoop.reset();
}

// --- Flight and impact ---

void Projectile::OnFrame() {
  if (!active) return;
  Colision();
  // Colision may just have ended the flight, so active is checked again before the body is used
  // for turning.
  if (!active || !isAutoMove) return;
  if (engine::Rigidbody2D* body = rbBullet.Get()) {
    const glm::vec2 v = body->Velocity();
    // A velocity of (0, 5) gives 90 degrees and (5, 0) gives 0. The next frame's hit box is turned
    // by this angle too.
    angle = glm::degrees(std::atan2(v.y, v.x));
    // A bullet on a straight course keeps its angle: turning it again would mark it moved, and
    // the next bullet's hit test would have the physics look over every body once more.
    if (angle != appliedAngle) {
      Obj().SetRotation(angle);
      appliedAngle = angle;
    }
  }
}

// The offset is added along the world axes and only the box itself turns with angle. One collider
// a frame is enough, since an accepted impact ends the flight.
void Projectile::Colision() {
  const glm::vec3 p = Obj().Position();
  const glm::vec2 centre(p.x + offset.x, p.y + offset.y);
  engine::Collider* found =
      engine::Physics2D::World().OverlapBox(centre, glm::vec2(sizeDetect.x, sizeDetect.y), angle, layerTarget);
  if (found) Oncolision(found);
}

void Projectile::JoinSide(int myLayer, ProjectileReport report) {
  if (!weapons::IsCommanderMode()) return;
  Obj().SetLayer(myLayer);
  cbResult1 = std::move(report);
}

void Projectile::Arm(int _damage, engine::LayerMask _layerTarget) {
  damage = _damage;
  layerTarget = _layerTarget;
  Rearm();
}

// The blast disc shrinks to nothing here so that the scale tween in Explosding grows it from zero.
void Projectile::Rearm() {
  active = true;
  exploding = false;
  currentRadius = 0.0f;
  if (engine::Object* disc = sprExplosion.Get()) disc->SetLocalScale(glm::vec3(0.0f));
}

// Freezes and hides the projectile without removing it, so the object can still run its tweens and
// send its last report. Each part is optional and skipped when absent.
void Projectile::StopFlight() {
  if (engine::Rigidbody2D* body = rbBullet.Get()) body->SetBodyType(engine::RigidbodyType2D::Static);
  if (engine::Collider* own = Obj().GetComponent<engine::Collider>()) own->SetEnabled(false);
  if (engine::SpriteRenderer* sprite = sprBullet.Get()) sprite->SetEnabled(false);
  if (AttachEffect* trail = Obj().GetComponent<AttachEffect>()) trail->Hide();
}

void Projectile::Oncolision(engine::Collider* col) {
  if (!active || !col) return;
  const glm::vec3 here = Obj().Position();
  // Returning before active is cleared lets the shot fly on, and it is tested again next frame.
  // Only x counts.
  if (weapons::IsOutOfScreen(here.x)) return;

  CanTakeDamage* target = col->Obj().GetComponentInParent<CanTakeDamage>();

  // Cleared before anything else happens, so that this shot cannot enter here a second time. The
  // effects then play while the body still has its velocity.
  active = false;
  PlayFX(col);
  StopFlight();
  if (isShaking) weapons::ShakeCamera(shakeDuration, shakeStreng);
  exploding = true;

  Projectile* struck = col->Obj().GetComponentInParent<Projectile>();
  const glm::vec3 point = NearestPoint(*col, here);
  if (target) {
    // A target that refuses (spawn protection, a dead unit) gets no report; Init's routine removes us.
    if (!target->CheckCanTakeDamage(Obj().Layer())) return;
    invokeCbResult1(true, point);
    // What was struck decides the outcome: a target that is no projectile takes the full damage
    // with the flight direction, a projectile with isShield takes none, and one without it sets
    // off the blast.
    if (!struck) {
      target->TakeDamage(damage, glm::vec2(vel.x, vel.y), 0.0f);
    } else if (struck->isShield) {
      DestroysOtherProjectile(this);
    } else {
      Explosding(target);
    }
  } else {
    invokeCbResult1(false, point);
  }
  // The launch timer gives way to a fresh delay counted from the impact. With a LifeTime of 3 s
  // and a hit at 2 s, the object goes at 5 s instead of 3 s, which leaves time for the blast
  // tweens.
  StopRoutine(_cor);
  GetScene().Destroy(&Obj(), LifeTime);
}

// Damages the acceptable targets within explosionRadius except ctd, the projectile that was
// struck, and then animates the disc. Colliders that are passed over are reported as misses.
void Projectile::Explosding(CanTakeDamage* ctd) {
  exploding = false;
  currentRadius = explosionRadius;
  const glm::vec3 centre = Obj().Position();
  const int ownLayer = Obj().Layer();
  for (engine::Collider* c :
       engine::Physics2D::World().OverlapCircleAll(glm::vec2(centre), explosionRadius, layerTarget)) {
    CanTakeDamage* other = c->Obj().GetComponentInParent<CanTakeDamage>();
    const glm::vec3 point = NearestPoint(*c, centre);
    if (other && other != ctd && other->CheckCanTakeDamage(ownLayer)) {
      // The distance runs to the object's position, not to the nearest point of its collider,
      // which serves only for the report.
      const int dealt = weapons::DamageByDistance(damage, glm::distance(centre, c->Obj().Position()));
      invokeCbResult1(true, point);
      other->TakeDamage(dealt, glm::vec2(0.0f), 0.0f);
    } else {
      invokeCbResult1(false, point);
    }
  }
  if (engine::Object* disc = sprExplosion.Get()) {
    if (engine::Object* face = disc->Child(0)) {
      if (auto* sprite = face->GetComponent<engine::SpriteRenderer>()) {
        engine::Ref<engine::SpriteRenderer> fading(sprite);
        const float from = sprite->color.a;
        // The fade starts slowly and the growth starts fast: halfway through, a disc that began at
        // alpha 1 is still at about 0.94, yet has reached 75% of its radius. The sprite is held by
        // Ref because it may be gone before the tween ends.
        engine::Tweens::Float(this, from, 0.0f, explosionDuration, [fading](float a) {
          if (engine::SpriteRenderer* s = fading.Get()) s->color.a = a;
        }).Ease(engine::EaseKind::InQuart);
      }
    }
    engine::Ref<engine::Object> discRef(disc);
    engine::Tweens::Scale(disc, glm::vec3(explosionRadius), explosionDuration)
        .Ease(engine::EaseKind::OutQuad)
        .OnComplete([this, discRef] {
          exploding = false;
          currentRadius = 0.0f;
          if (engine::Object* shown = discRef.Get()) shown->SetActive(false);
        });
  }
  // Done after the overlap loop, which needs the layer the shot was fired on and so read it into
  // ownLayer beforehand.
  MoveToIgnoreLayer(Obj());
}

// Ends the given projectile with its effect but without damage or a report. Its timer is left
// running.
void Projectile::DestroysOtherProjectile(Projectile* _projectile) {
  if (!_projectile) return;
  _projectile->active = false;
  _projectile->PlayFX(nullptr);
  _projectile->StopFlight();
  if (engine::Object* disc = _projectile->sprExplosion.Get()) disc->SetActive(false);
  if (_projectile->isShaking) weapons::ShakeCamera(shakeDuration, shakeStreng);
}

void Projectile::PlayFX(engine::Collider* col) {
  if (engine::Object* fx = FXExplosion.Get()) {
    // The effect faces against the flight.
    float turn = 0.0f;
    if (canRotateFX) {
      glm::vec2 v(0.0f);
      if (engine::Rigidbody2D* body = rbBullet.Get()) v = body->Velocity();
      // A shot falling along (3, -3) has an angle of -45, so the effect turns by 45. Without a
      // body the vector stays zero and so does the turn.
      turn = -glm::degrees(std::atan2(v.y, v.x));
    }
    // An effect outside any scene is a template; one inside a scene is played where it stands, so
    // its rotation and parent are set by hand below.
    const bool copied = !fx->GetScene();
    engine::Object* parent = copied || setParentFX ? weapons::CurrentMapObject() : fx->Parent();
    engine::Object* played = weapons::PlayEffect(fx, Obj().Position(), turn, parent);
    if (!copied) {
      if (canRotateFX) played->SetRotation(turn);
      if (setParentFX) {
        // Moving the effect under the map object keeps it from vanishing with the projectile.
        played->SetParent(weapons::CurrentMapObject());
        played->SetRotation(0.0f);
      }
    }
  }
  PlaySFX(col);
}

void Projectile::PlaySFX(engine::Collider* col) {
  if (isPlaySFX) {
    if (!isRifleBullet) {
      weapons::PlayImpact(listSoundImpact);
    } else if (col && col->Obj().Layer() == engine::Layers::NameToLayer(kGroundLayer)) {
      weapons::PlayImpactRifleLand();
    } else {
      weapons::PlayImpactRifleMetal();
    }
    if (!subAudioClip.IsNone()) weapons::PlaySFX(subAudioClip);
  }
  // Outside the check on purpose: the flight loop has to end even for a projectile without impact
  // sounds.
  StopSubSoundFX();
}

// --- Plain kinds ---

void Bom::Oncolision(engine::Collider* col) { Projectile::Oncolision(col); }

void BulletSlow::Describe(engine::Fields& fields) {
  // The base call comes first so that the shared projectile settings are listed as well as the two
  // slow values.
  Projectile::Describe(fields);
  fields("slowDuration", slowDuration);
  fields("slowPercent", slowPercent);
}

void BulletSlow::Oncolision(engine::Collider* col) {
  Projectile::Oncolision(col);
  // The slow applies whatever the hit did: also to a tank that refused it, or one off screen.
  if (!col) return;
  if (BaseTank* tank = col->Obj().GetComponentInParent<BaseTank>()) tank->TakeSlow(slowDuration, slowPercent);
}
