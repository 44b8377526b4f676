#pragma once
// The attacks that fire a burst straight along the owner's barrel: the ordinary gun (RifleAttack),
// rockets, fireballs, a jittered rapid-fire stream, a gun that fires by itself when something comes
// near, and a gun that follows a ballistic aimer and marks where the shot will land.
//
// Nothing stops a burst that still runs, so a second use during a burst fires a second one beside
// it. A burst waits shootDelay after every shot, the last one included.

#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/layers.h"
#include "engine/core/lifetime.h"
#include "weapons/base_attack.h"

class BaseTank;
class Projectile;
class TargetGun;

namespace engine {
class Object;
}

class RifleAttack : public BaseAttack {
 public:
  void Describe(engine::Fields& fields) override;
  engine::Routine OnShootRoutine(int _damage, float _bulletSpeed, bool autoCalculateFireDir,
                                 engine::LayerMask _layerTarget) override;

  void ShakeCamera();

  float firstDelay = 0.0f;  // seconds before the first shot
  bool playFXFirst = false;
  bool isShake = false;
  float streng = 0.25f;
  float duration = 0.25f;  // seconds
};

class RocketAttack : public BaseAttack {
 public:
  void Describe(engine::Fields& fields) override;
  engine::Routine OnShootRoutine(int _damage, float _bulletSpeed, bool autoCalculateFireDir,
                                 engine::LayerMask _layerTarget) override;

  /// Lays out a row of rockets held still; for an animation event of the owner.
  void SpawnRocket();

  engine::Ref<engine::Object> PointSpawnRocket;
  std::vector<engine::Ref<Projectile>> rocketList;
};

class FireballAttack : public BaseAttack {
 public:
  void Describe(engine::Fields& fields) override;
  engine::Routine OnShootRoutine(int _damage, float _bulletSpeed, bool autoCalculateFireDir,
                                 engine::LayerMask _layerTarget) override;

  float firstDelay = 0.0f;
};

class RapirFireAttack : public BaseAttack {
 public:
  void Describe(engine::Fields& fields) override;
  engine::Routine OnShootRoutine(int _damage, float _bulletSpeed, bool autoCalculateFireDir,
                                 engine::LayerMask _layerTarget) override;

  bool CheckOwnerIsDeath() const;

  float RandomPos = 1.0f;  // half-height of the random vertical offset, world units
  float firstDelay = 0.0f;
  bool randomDir = false;
  float multipleRandomMin = 0.9f;
  float multipleRandomMax = 1.1f;
  bool setSFX = false;  // only some bullets of a burst sound their impact
};

class AutoAttackOnRange : public BaseAttack {
 public:
  void Describe(engine::Fields& fields) override;
  void OnStart() override;
  void OnFrame() override;
  void Init(int dicMove, int bulletLayer, engine::LayerMask _layerTarget) override;
  engine::Routine OnShootRoutine(int _damage, float _bulletSpeed, bool autoCalculateFireDir,
                                 engine::LayerMask _layerTarget) override;

  float firstDelay = 0.0f;
  glm::vec3 offsetDetect{0.0f};
  float detectRadius = 3.0f;
  engine::LayerMask layerDetect;
  float timeCD = 1.5f;  // seconds of cooldown after a detection
  float timer = 0.0f;
  bool canDetect = true;
  int damage = 0;
  engine::LayerMask layerTarget;
};

class TargetAttack : public BaseAttack {
 public:
  void Describe(engine::Fields& fields) override;
  void OnStart() override;
  engine::Routine OnShootRoutine(int _damage, float _bulletSpeed, bool autoCalculateFireDir,
                                 engine::LayerMask _layerTarget) override;

  bool CheckOwnerIsDeath() const;
  /// Shows the ground marker half a unit above the target.
  void ActiveWarning(engine::Object* target);

  float firstDelay = 0.0f;
  bool playFXFirst = false;
  engine::Ref<TargetGun> _Trajectory2;
  engine::Ref<engine::Object> WarningPref;
  float warningDuration = 3.0f;
  engine::Ref<engine::Object> _warning;
  engine::Ref<BaseTank> thisEnemy;
};
