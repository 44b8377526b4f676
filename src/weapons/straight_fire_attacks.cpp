/*
 * Runs bursts as coroutines: a round spawns a bullet with SpawnBullet, then Projectile::Init gives
 * it heading, damage, speed and target layers, and the routine sleeps shootDelay before the next.
 * FireVector is asked again for each shot, so the heading is not fixed when the burst begins.
 * RapirFireAttack and TargetAttack also check before each shot whether their owner has died, and
 * end the burst if so. AutoAttackOnRange starts its own bursts from OnFrame, using the damage and
 * target layers that OnStart copied from its unit. RocketAttack can also spawn rockets outside a
 * burst, held still and without Init.
 */
#include "weapons/straight_fire_attacks.h"

#include "core/unit/base_tank.h"
#include "core/unit/enemy_faces.h"
#include "engine/core/component_types.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/template.h"
#include "engine/core/time.h"
#include "engine/drawing/particle_system.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody2d.h"
#include "weapons/attach_effect.h"
#include "weapons/battle_links.h"
#include "weapons/projectile.h"
#include "weapons/target_gun.h"

ENGINE_COMPONENT(RifleAttack);
ENGINE_COMPONENT(RocketAttack);
ENGINE_COMPONENT(FireballAttack);
ENGINE_COMPONENT(RapirFireAttack);
ENGINE_COMPONENT(AutoAttackOnRange);
ENGINE_COMPONENT(TargetAttack);

namespace {

// A rapid-fire shot with aim help leans back by this many units of x per unit of y.
constexpr float kAutoFireLean = 10.0f;
// The target marker stands this far above the spot where the shot lands.
constexpr float kWarningRaise = 0.5f;

// Takes the result of SpawnBullet unchecked: a null object and an object without a Projectile both
// give null. The callers then skip Init, and the burst keeps its rhythm.
Projectile* ProjectileOf(engine::Object* made) { return made ? made->GetComponent<Projectile>() : nullptr; }

}  // namespace

// --- RifleAttack: the ordinary gun ---

void RifleAttack::Describe(engine::Fields& fields) {
  BaseAttack::Describe(fields);
  fields("firstDelay", firstDelay);
  fields("playFXFirst", playFXFirst);
  fields("isShake", isShake);
  fields("streng", streng);
  fields("duration", duration);
}

// The direction flag is ignored here. With firstDelay 0.5, shootDelay 0.2 and bullTotal 3 the
// shots leave at about 0.5, 0.7 and 0.9 seconds, and the routine ends at about 1.1.
engine::Routine RifleAttack::OnShootRoutine(int _damage, float _bulletSpeed, bool, engine::LayerMask _layerTarget) {
  if (playFXFirst) PlaySubFX();
  co_await engine::Seconds(firstDelay);
  for (int i = 0; i < bullTotal; ++i) {
    ShakeCamera();
    engine::Object* made = SpawnBullet();
    // playFXFirst moves the effect to the start of the burst, ahead of firstDelay. The shots then
    // add just their sound, so the effect is not played a second time.
    if (!playFXFirst) {
      PlayFXFire();
    } else if (isPlaySound) {
      weapons::PlayShootFx(shootFx);
    }
    if (Projectile* projectile = ProjectileOf(made)) {
      projectile->Init(FireVector(), ShotDamage(_damage), _bulletSpeed, _layerTarget, bulletLayer, ReportForBullets());
    }
    co_await engine::Seconds(shootDelay);
  }
}

// Called once per shot, so a burst of five asks for five shakes.
void RifleAttack::ShakeCamera() {
  if (isShake) weapons::ShakeCamera(duration, streng);
}

// --- RocketAttack ---

void RocketAttack::Describe(engine::Fields& fields) {
  BaseAttack::Describe(fields);
  fields("PointSpawnRocket", PointSpawnRocket);
}

// There is no opening delay, so the first rocket leaves as soon as the routine runs.
engine::Routine RocketAttack::OnShootRoutine(int _damage, float _bulletSpeed, bool, engine::LayerMask _layerTarget) {
  for (int i = 0; i < bullTotal; ++i) {
    if (Projectile* projectile = ProjectileOf(SpawnBullet())) {
      projectile->Init(FireVector(), ShotDamage(_damage), _bulletSpeed, _layerTarget, bulletLayer, ReportForBullets());
    }
    co_await engine::Seconds(shootDelay);
  }
}

void RocketAttack::SpawnRocket() {
  // Forgets the references to an earlier set; the rockets themselves are not destroyed here.
  rocketList.clear();
  for (int i = 0; i < bullTotal; ++i) {
    Projectile* projectile = ProjectileOf(SpawnBullet());
    // A spawn without a Projectile leaves no gap, so rocketList can be shorter than bullTotal.
    if (!projectile) continue;
    rocketList.emplace_back(projectile);
    // A static body ignores gravity and velocity, which keeps the rocket in place. Init is not
    // called, so the rocket gets no heading, damage or targets here.
    if (engine::Rigidbody2D* body = projectile->rbBullet.Get()) body->SetBodyType(engine::RigidbodyType2D::Static);
  }
}

// --- FireballAttack ---

void FireballAttack::Describe(engine::Fields& fields) {
  BaseAttack::Describe(fields);
  fields("firstDelay", firstDelay);
}

engine::Routine FireballAttack::OnShootRoutine(int _damage, float, bool, engine::LayerMask _layerTarget) {
  co_await engine::Seconds(firstDelay);
  for (int i = 0; i < bullTotal; ++i) {
    engine::Object* made = SpawnBullet();
    PlayFXFire();
    // A fireball flies at the attack's own speed, whatever the owner's bullets do.
    if (Projectile* projectile = ProjectileOf(made)) {
      projectile->Init(FireVector(), ShotDamage(_damage), speed, _layerTarget, bulletLayer, ReportForBullets());
    }
    co_await engine::Seconds(shootDelay);
  }
}

// --- RapirFireAttack: a jittered rapid-fire stream ---

void RapirFireAttack::Describe(engine::Fields& fields) {
  BaseAttack::Describe(fields);
  fields("RandomPos", RandomPos);
  fields("firstDelay", firstDelay);
  fields("randomDir", randomDir);
  fields("multipleRandomMin", multipleRandomMin);
  fields("multipleRandomMax", multipleRandomMax);
  fields("setSFX", setSFX);
}

// Looks up the parents on each call, a tank before an aircraft. An attack under neither counts as
// having a living owner, so its burst runs to the end.
bool RapirFireAttack::CheckOwnerIsDeath() const {
  if (BaseTank* tank = Obj().GetComponentInParent<BaseTank>()) return tank->isDeath;
  if (const AircraftFace* plane = Obj().GetComponentInParent<AircraftFace>()) return plane->IsShotDown();
  return false;
}

engine::Routine RapirFireAttack::OnShootRoutine(int _damage, float _bulletSpeed, bool autoCalculateFireDir,
                                                engine::LayerMask _layerTarget) {
  co_await engine::Seconds(firstDelay);
  // Only every (bullTotal / 2)-th bullet sounds its impact, so a stream does not drown the battle.
  const int soundEvery = bullTotal / 2;
  for (int i = 0; i < bullTotal; ++i) {
    // Asked after the wait and before the spawn, so an owner that dies between two shots fires no
    // further bullet.
    if (CheckOwnerIsDeath()) co_return;
    engine::Object* made = SpawnBullet();
    PlayFXFire();
    glm::vec3 v = FireVector();
    // A level heading is unchanged. An upward (1, 0.05) becomes (0.5, 0.05), while a downward (1,
    // -0.05) becomes (1.5, -0.05).
    if (autoCalculateFireDir) v.x = v.x - kAutoFireLean * v.y;
    // One factor scales the whole vector, so its length varies but its angle, lean included, does
    // not.
    if (randomDir) v *= Rng().Range(multipleRandomMin, multipleRandomMax);
    if (made) {
      const glm::vec3 p = made->Position();
      // Just the height is jittered: with RandomPos 1 a bullet spawned at y = 2 ends up between 1
      // and 3. The depth is set to 0.
      made->SetPosition(glm::vec3(p.x, p.y + Rng().Range(-RandomPos, RandomPos), 0.0f));
      made->SetActive(true);
    }
    if (Projectile* projectile = ProjectileOf(made)) {
      // With bullTotal 10 the step is 5 and bullets 0 and 5 sound; with 5 the step is 2 and
      // bullets 0, 2 and 4 do. A single bullet gives step 0, which is tested first because a
      // remainder by zero is undefined.
      if (setSFX) projectile->isPlaySFX = soundEvery == 0 ? i == 0 : i % soundEvery == 0;
      projectile->Init(v, ShotDamage(_damage), _bulletSpeed, _layerTarget, bulletLayer, ReportForBullets());
    }
    co_await engine::Seconds(shootDelay);
  }
}

// --- AutoAttackOnRange: fires by itself when something comes near ---

void AutoAttackOnRange::Describe(engine::Fields& fields) {
  BaseAttack::Describe(fields);
  fields("firstDelay", firstDelay);
  fields("offsetDetect", offsetDetect);
  fields("detectRadius", detectRadius);
  fields("layerDetect", layerDetect);
  fields("timeCD", timeCD);
  fields("canDetect", canDetect);
}

void AutoAttackOnRange::OnStart() {
  // The values are copied once, so a later change to the unit's damage or targets does not reach
  // this attack from here. Without a parent tank the damage keeps its earlier value, 0 by default.
  if (BaseTank* unit = Obj().GetComponentInParent<BaseTank>()) {
    damage = unit->damage;
    layerTarget = unit->layerTarget;
  }
}

void AutoAttackOnRange::Init(int dicMove, int layer, engine::LayerMask _layerTarget) {
  // The layers given here go to the base; a burst started by OnFrame uses the layerTarget member
  // instead.
  BaseAttack::Init(dicMove, layer, _layerTarget);
}

void AutoAttackOnRange::OnFrame() {
  if (canDetect) {
    // The offset is added along the world axes and is not mirrored with the owner's facing.
    const glm::vec3 p = Obj().Position();
    const glm::vec2 centre(p.x + offsetDetect.x, p.y + offsetDetect.y);
    if (engine::Physics2D::World().OverlapCircle(centre, detectRadius, layerDetect)) {
      // Cleared before firing, so something that stays in the circle does not start a new burst on
      // every frame.
      canDetect = false;
      OnShoot(damage, speed, false, layerTarget);
    }
    return;
  }
  // The cooldown runs from the detection, not from the end of the burst.
  if (timer <= timeCD) {
    timer += GetTime().deltaTime;
    // The comparison is strict: with timeCD 1.5 and frames of 0.5 seconds the timer passes 0.5,
    // 1.0 and 1.5 and rearms at 2.0. The circle is tested again on the following frame.
    if (timer > timeCD) {
      canDetect = true;
      timer = 0.0f;
    }
  }
}

engine::Routine AutoAttackOnRange::OnShootRoutine(int _damage, float _bulletSpeed, bool,
                                                  engine::LayerMask _layerTarget) {
  co_await engine::Seconds(firstDelay);
  for (int i = 0; i < bullTotal; ++i) {
    engine::Object* made = SpawnBullet();
    // The muzzle position is read for each shot, so the bullets follow an owner that moves.
    // Without a shootOrigin the bullet stays where SpawnBullet put it.
    if (made && shootOrigin.Get()) made->SetPosition(shootOrigin->Position());
    if (isPlaySound) weapons::PlayShootFx(shootFx);
    if (Projectile* projectile = ProjectileOf(made)) {
      projectile->Init(FireVector(), ShotDamage(_damage), _bulletSpeed, _layerTarget, bulletLayer, ReportForBullets());
    }
    co_await engine::Seconds(shootDelay);
  }
}

// --- TargetAttack: fires along a ballistic aimer and marks the spot ---

void TargetAttack::Describe(engine::Fields& fields) {
  BaseAttack::Describe(fields);
  fields("firstDelay", firstDelay);
  fields("playFXFirst", playFXFirst);
  fields("_Trajectory2", _Trajectory2);
  fields("WarningPref", WarningPref);
  fields("warningDuration", warningDuration);
}

// The owner is looked up once, and CheckOwnerIsDeath reads this reference. If there is no parent
// tank, the owner counts as alive.
void TargetAttack::OnStart() { thisEnemy.Reset(Obj().GetComponentInParent<BaseTank>()); }

bool TargetAttack::CheckOwnerIsDeath() const {
  const BaseTank* owner = thisEnemy.Get();
  return owner && owner->isDeath;
}

void TargetAttack::ActiveWarning(engine::Object* target) {
  engine::Object* prototype = WarningPref.Get();
  // Without a marker prefab or a target the shot goes on unmarked.
  if (!prototype || !target) return;
  const glm::vec3 at = target->Position() + glm::vec3(0.0f, kWarningRaise, 0.0f);
  engine::Object* marker = engine::Instantiate(*prototype, at, 0.0f, weapons::CurrentMapObject());
  marker->SetActive(true);
  // Holds the latest marker; those of earlier shots in the burst are no longer reachable through
  // it.
  _warning.Reset(marker);
}

engine::Routine TargetAttack::OnShootRoutine(int _damage, float, bool, engine::LayerMask _layerTarget) {
  if (playFXFirst) PlaySubFX();
  co_await engine::Seconds(firstDelay);
  for (int i = 0; i < bullTotal; ++i) {
    if (CheckOwnerIsDeath()) co_return;
    engine::Object* made = SpawnBullet();
    TargetGun* aimer = _Trajectory2.Get();
    // The target point is read for each shot, so the marks of one burst can lie at different
    // places.
    if (aimer) ActiveWarning(aimer->TargetPoint.Get());
    if (!playFXFirst) {
      PlayFXFire();
    } else if (isPlaySound) {
      weapons::PlayShootFx(shootFx);
    }
    // The aimer's launch speed is folded into the direction; the projectile's own factor is 1.
    const float launch = aimer ? aimer->speed : 1.0f;
    if (Projectile* projectile = ProjectileOf(made)) {
      // With a FireVector of (0.8, 0.6) and a launch speed of 10, Init receives (8, 6) and the
      // factor 1. Without an aimer the vector goes in unscaled.
      projectile->Init(FireVector() * launch, ShotDamage(_damage), 1.0f, _layerTarget, bulletLayer, ReportForBullets());
    }
    co_await engine::Seconds(shootDelay);
  }
}
