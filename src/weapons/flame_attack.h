#pragma once
// FlameAttack: a flame burst that a unit fires through its attack cycle like any other skill. One
// use lights the jets for `duration` seconds; the damage zone grows from nothing at jet 0 toward
// its full size and burns the first target found in it once per `tick`.
//
// The hold-fire flame thrower of a tank is another weapon (FlameGunAttack), driven by the tank
// every frame.

#include <glm/vec3.hpp>

#include <vector>

#include "engine/core/layers.h"
#include "engine/core/lifetime.h"
#include "weapons/base_attack.h"

namespace engine {
class ParticleSystem;
}

class FlameAttack : public BaseAttack {
 public:
  void Describe(engine::Fields& fields) override;
  void OnFrame() override;
  void OnShoot(int _damage, float _bulletSpeed, bool autoCalculateFireDir, engine::LayerMask _layerTarget) override;
  engine::Routine OnShootRoutine(int _damage, float _bulletSpeed, bool autoCalculateFireDir,
                                 engine::LayerMask _layerTarget) override;

  /// The muzzle flares, made against each jet's mirroring on the first burst.
  void PlayFX();
  void OnFlame(int _damage);
  /// One frame of the zone: grow, count the burst down, burn.
  void FlameGun();
  void StopFire();
  /// Shrinks the zone and forgets the burst time without touching the jets.
  void InitRay();

  std::vector<engine::Ref<engine::ParticleSystem>> FXFlame;  // the jets; jet 0 anchors the zone
  float duration = 0.0f;                                     // seconds of one burst
  float currentDuration = 0.0f;
  int damage = 0;
  float tick = 0.1f;  // seconds between two burns
  float timer = 0.0f;
  glm::vec3 offset{0.0f};  // full-size zone centre from jet 0
  float distanceX = 0.0f;
  float distanceY = 0.0f;
  glm::vec3 currentOffset{0.0f};
  float currentDistanceX = 0.0f;
  float currentDistanceY = 0.0f;
  engine::LayerMask layerFlameTarget;
  bool open = false;
  std::vector<engine::Ref<engine::ParticleSystem>> FXStartFlame;
};
