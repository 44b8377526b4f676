#pragma once
// BaseAttack: the base of every weapon skill that a unit's attack slot fires, and the AttackFace
// that the slot holds (core/unit/attack_face.h).
//
// An attack object sits on a child of its owner's template (a tank, boss, aircraft or drone) and
// holds what every kind of attack shares: the bullet templates per evolution level, the muzzle
// points, the burst size, the damage rate, the timing, the shot sound and muzzle effects, the
// bullet layer and the owner's hit report. The owner arms it (Init, InitCB) and fires it once per
// use of the skill (ChangeLvBullet, then OnShoot). A kind writes its burst as OnShootRoutine from
// the helpers here, and overrides OnShoot only for what must happen before the burst starts.
// Bullets are made fresh from the template for every shot and placed under the current level map;
// they end by their own logic.
//
// The fire vector is gunPoint minus shootOrigin and is not normalised: its length scales the
// bullet's speed.

#include <glm/vec3.hpp>

#include <vector>

#include "core/unit/attack_face.h"
#include "engine/core/layers.h"
#include "engine/core/lifetime.h"
#include "engine/core/routine.h"

namespace engine {
class Object;
class ParticleSystem;
}  // namespace engine

class BaseTank;
class Projectile;

class BaseAttack : public AttackFace {
 public:
  /// The weapon behind an attack slot's face; null without one.
  static BaseAttack* Of(AttackFace* face);

  void Describe(engine::Fields& fields) override;
  void OnDisable() override;

  // The five operations that kinds override, in this order.
  /// Stores the bullet layer and moves the attack's own object to it; the base ignores the facing
  /// (+1 or -1) and the target layers.
  void Init(int dicMove, int bulletLayer, engine::LayerMask _layerTarget) override;
  void InitCB(ProjectileReport cbResult1) override;
  /// One use of the skill: starts the burst as a routine on the attack object and returns at once.
  void OnShoot(int _damage, float _bulletSpeed, bool autoCalculateFireDir, engine::LayerMask _layerTarget) override;
  /// The burst of one use; the base fires nothing.
  virtual engine::Routine OnShootRoutine(int _damage, float _bulletSpeed, bool autoCalculateFireDir,
                                         engine::LayerMask _layerTarget);
  /// The attack's damage weight, dameRate × bullTotal.
  float TotalRateDame() override;

  /// Where shots leave: shootOrigin, or the attack's own object without one. Never null.
  engine::Object* Muzzle() const;
  /// A new bullet at the muzzle's pose, under the current level map (the scene root without one).
  engine::Object* SpawnBullet();
  /// subFX at the muzzle, following it: a kind's charge-up or channelling look.
  void PlaySubFX();
  /// The muzzle flash: the kept effect (made from a random fireFx entry the first time), subFX and
  /// the shot sound.
  void PlayFXFire();
  void PlaySoundFirst();
  /// Chooses the bullet template for a 1-based evolution level.
  void ChangeLvBullet(int _evLevel) override;
  void invokeCbResult1(bool isOnTarget, glm::vec3 tf);

  const ProjectileReport& GetCbProjectile() const { return cbProjectile; }
  void SetCbProjectile(ProjectileReport report) { cbProjectile = std::move(report); }

  /// gunPoint minus shootOrigin, not normalised; zero when either point is unset.
  glm::vec3 FireVector() const override;
  bool IsNearSkill() const override { return isNearSkill; }
  /// target_Barrel when hasTargetBarrel is set.
  engine::Object* TargetBarrel() const override;
  /// dameRate × the owner's damage, truncated toward zero.
  int ShotDamage(int _damage) const;
  /// The owner's report as a bullet carries it: bullets outlive their gun, so a bullet still in
  /// flight once the gun and its owner are gone reports to nobody. Empty without a report.
  ProjectileReport ReportForBullets();

  engine::Ref<BaseTank> bossBase;                           // the boss whose skill this is
  engine::Ref<engine::Object> bullet;                       // the bullet template fired now
  std::vector<engine::Ref<engine::Object>> PrebBulletEvol;  // bullet template per evolution level
  int evLevel = 0;
  engine::Ref<engine::Object> gunPoint;
  engine::Ref<engine::Object> shootOrigin;
  std::vector<engine::Ref<engine::Object>> fireFx;  // muzzle-effect templates to pick from
  int bullTotal = 1;
  float dameRate = 1.0f;
  float shootDelay = 0.0f;  // seconds between the bullets of one use
  float speed = 0.0f;       // own bullet speed, for mixes and kinds that launch by force
  int shootFx = 0;          // shot sound index
  bool isPlaySound = true;
  bool isPlaySoundFirst = false;
  bool hasTargetBarrel = false;
  engine::Ref<engine::Object> target_Barrel;
  bool isNearSkill = false;
  ProjectileReport cbProjectile;
  int bulletLayer = 0;
  engine::Ref<engine::ParticleSystem> FXFire;  // made at the first muzzle flash and kept
  engine::Ref<engine::Object> subFX;           // an extra effect at every muzzle flash; a scene object or a template
};

/// Several attacks fired together as one skill, in array order.
class MixAttack : public BaseAttack {
 public:
  void Describe(engine::Fields& fields) override;
  void Init(int dicMove, int bulletLayer, engine::LayerMask _layerTarget) override;
  void InitCB(ProjectileReport cbResult1) override;
  void OnShoot(int _damage, float _bulletSpeed, bool autoCalculateFireDir, engine::LayerMask _layerTarget) override;
  float TotalRateDame() override;

  /// Fires every attack of the mix in this frame, each at its own bullet speed and without aim help.
  void OnMixAttack(int _damage, engine::LayerMask _layerTarget);

  std::vector<engine::Ref<BaseAttack>> baseAttacks;
};

/// A developer prototype: a burst with a random vertical spread and no muzzle effect.
class Test_Attack1 : public BaseAttack {
 public:
  void Describe(engine::Fields& fields) override;
  engine::Routine OnShootRoutine(int _damage, float _bulletSpeed, bool autoCalculateFireDir,
                                 engine::LayerMask _layerTarget) override;

  float RandomPos = 1.0f;  // half-height of the random vertical offset, world units
};
