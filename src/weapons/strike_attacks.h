#pragma once
// Attacks that strike a place rather than firing along the barrel.
//
// - CannonBarrageAttack: a row of shells that fall from high above onto the player's tank, each
//   announced by a marker on the ground. For foes only: it aims at the game's player tank.
// - ChaosMeteorAttack: meteors that appear at random points of a box near the owner and fly in one
//   fixed direction.
// - GorillaSmashAttack: one smash at the muzzle.
// - HozGorillaSmashAttack: a row of smashes on the ground ahead of the owner.
// - Electrical_ImpulsesAttack: electric pulses raised on the gun, a bigger one per evolution level.

#include <glm/vec3.hpp>

#include <vector>

#include "engine/core/layers.h"
#include "engine/core/lifetime.h"
#include "weapons/base_attack.h"

class PlayerController;
class Spike;

class CannonBarrageAttack : public BaseAttack {
 public:
  void Describe(engine::Fields& fields) override;
  engine::Routine OnShootRoutine(int _damage, float _bulletSpeed, bool autoCalculateFireDir,
                                 engine::LayerMask _layerTarget) override;

  /// Where the player's tank stands now; false without one.
  bool Target(glm::vec3& at);
  glm::vec3 ThisTarget(glm::vec3 _target, int _index) const;
  glm::vec3 ThisOriginal(glm::vec3 _thisTarget) const;
  /// The ground below a point within 100, or the point itself over a gap.
  glm::vec3 Hit(glm::vec3 _rayPoint) const;
  void ActiveWarning(glm::vec3 _target);
  void SpawnBulletCannon(glm::vec3 _startPos, int _damage, float _bulletSpeed, engine::LayerMask _layerTarget);

  float firstDelay = 0.0f;
  float distanceBtwBullet = 5.0f;  // world units between two shells
  engine::Ref<engine::Object> WarningPref;
  bool warningFirst = true;  // all markers before the first shell, or each just before its shell
  engine::Ref<PlayerController> player;

 private:
  float markerLife = 0.0f;  // seconds a marker of the running barrage stays
};

class ChaosMeteorAttack : public BaseAttack {
 public:
  void Describe(engine::Fields& fields) override;
  engine::Routine OnShootRoutine(int _damage, float _bulletSpeed, bool autoCalculateFireDir,
                                 engine::LayerMask _layerTarget) override;

  glm::vec3 offsetSpawn{0.0f};  // centre of the spawn box from the owner
  glm::vec3 direction{0.0f};    // every meteor's flight; its length scales the speed
  glm::vec3 boxSpawn{0.0f};     // width and height of the spawn box
};

class GorillaSmashAttack : public BaseAttack {
 public:
  engine::Routine OnShootRoutine(int _damage, float _bulletSpeed, bool autoCalculateFireDir,
                                 engine::LayerMask _layerTarget) override;
};

class HozGorillaSmashAttack : public BaseAttack {
 public:
  void Describe(engine::Fields& fields) override;
  void Init(int dicMove, int bulletLayer, engine::LayerMask _layerTarget) override;
  engine::Routine OnShootRoutine(int _damage, float _bulletSpeed, bool autoCalculateFireDir,
                                 engine::LayerMask _layerTarget) override;

  float offsetX = 0.0f;  // spacing of the smashes
  float firstX = 0.0f;   // distance of the first one
  float firstDelay = 0.0f;
  int dicMove = 1;  // the owner's facing
};

class Electrical_ImpulsesAttack : public BaseAttack {
 public:
  void Describe(engine::Fields& fields) override;
  void OnShoot(int _damage, float _bulletSpeed, bool autoCalculateFireDir, engine::LayerMask _layerTarget) override;
  engine::Routine OnShootRoutine(int _damage, float _bulletSpeed, bool autoCalculateFireDir,
                                 engine::LayerMask _layerTarget) override;

  /// Picks the pulse of the evolution level last given.
  void ChangeLvImplse();
  void PlaySoundFX();

  engine::Ref<Spike> prefImpulse;
  std::vector<engine::Ref<Spike>> prefImpulseEvLv;
  float firstDelay = 0.0f;
};
