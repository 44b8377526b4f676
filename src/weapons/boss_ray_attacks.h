#pragma once
// Three skills of big foes that act through rays and zones instead of bullets.
//
// - LaserAttack, the eye laser: an eye sweeps its sight cone back and forth, locks onto what it saw
//   last, turns to it, narrows the cone to a line and fires a beam that burns tanks at a tick.
// - KamehaAttack, the energy beam: after a wind-up a rotated box ahead of the owner is live for
//   laserDuration; the attack's damage is shared out evenly over the ticks of that time.
// - HypnosisAttack, the hypnosis rays: three rays grow out of the owner; one touch and the player's
//   tank drives reversed for timeCurse seconds.
//
// All three are for foes: they aim at the game's player tank, or burn tanks only.

#include <glm/vec3.hpp>

#include "engine/core/layers.h"
#include "engine/core/lifetime.h"
#include "engine/physics/physics_types.h"
#include "engine/tween/tween.h"
#include "weapons/base_attack.h"

namespace engine {
class LineRenderer;
class ParticleSystem;
class SpriteRenderer;
}  // namespace engine

class PlayerController;

class LaserAttack : public BaseAttack {
 public:
  void Describe(engine::Fields& fields) override;
  void OnStart() override;
  void OnFrame() override;
  void OnDisable() override;
  void OnShoot(int _damage, float _bulletSpeed, bool autoCalculateFireDir, engine::LayerMask _layerTarget) override;
  engine::Routine OnShootRoutine(int _damage, float _bulletSpeed, bool autoCalculateFireDir,
                                 engine::LayerMask _layerTarget) override;

  void PlayFX();
  /// Starts a patrol unless a cycle runs.
  void Patrol();
  void InitBeam();
  engine::Routine IE_Patrol();
  /// One frame of a running cycle.
  void ActiveLaser();
  /// The cone's ray at `offsetAngle` degrees from the eye's heading, patrolFar long.
  glm::vec3 point(float offsetAngle) const;
  void Channelling();
  void LaserBeam();
  void DeactiveLaser();

  engine::Ref<engine::Object> Eye;
  engine::Ref<engine::SpriteRenderer> imgEye;  // the sight cone, a radial fill
  float laserDuration = 3.0f;                  // seconds
  float laserDelay = 3.0f;                     // seconds of patrol before the lock
  engine::Ref<engine::LineRenderer> LrLaser;
  bool activeLaser = false;
  engine::LayerMask layerLaserTarget;
  engine::LayerMask layerLaserPatrol;
  bool patrolDone = false;
  bool channeling = false;
  float angle = 30.0f;      // cone opening, degrees
  float patrolFar = 15.0f;  // cone length, world units
  float tick = 0.1f;
  float damage = 0.0f;
  float timer = 0.0f;
  glm::vec3 target{-1.0f, 0.0f, 0.0f};
  glm::vec3 direcBeam{0.0f};
  engine::Ref<engine::Object> FXEndLaser;
  engine::Ref<engine::ParticleSystem> FXStartLaser;
  engine::TweenHandle tw_Patrol;
  glm::vec3 beamEnd{0.0f};
  float laserLenght = 40.0f;
  float timerLaser = 0.0f;

 private:
  engine::TweenHandle tw_Turn;
};

class KamehaAttack : public BaseAttack {
 public:
  void Describe(engine::Fields& fields) override;
  void OnStep() override;
  void Init(int dicMove, int bulletLayer, engine::LayerMask _layerTarget) override;
  void OnShoot(int _damage, float _bulletSpeed, bool autoCalculateFireDir, engine::LayerMask _layerTarget) override;
  engine::Routine OnShootRoutine(int _damage, float _bulletSpeed, bool autoCalculateFireDir,
                                 engine::LayerMask _layerTarget) override;

  /// Aims at the player's layer alone when the owner's targets include it.
  void SetLayerExplosion();
  /// One physics step of the live box.
  void ActiveLaser();

  engine::Ref<engine::Object> RootLaser;  // origin and heading of the box
  glm::vec3 sizeDetect{0.0f};
  glm::vec3 offsetDetect{0.0f};
  float firstDelay = 0.0f;
  float laserDuration = 0.0f;  // seconds
  engine::LayerMask LayerTarget;
  int damage = 0;
  bool isActive = false;
  float tick = 0.2f;
  float timer = 0.0f;
  int damagePerTick = 0;
};

class HypnosisAttack : public BaseAttack {
 public:
  void Describe(engine::Fields& fields) override;
  void OnStart() override;
  void OnFrame() override;
  void OnDisable() override;
  void OnShoot(int _damage, float _bulletSpeed, bool autoCalculateFireDir, engine::LayerMask _layerTarget) override;
  engine::Routine OnShootRoutine(int _damage, float _bulletSpeed, bool autoCalculateFireDir,
                                 engine::LayerMask _layerTarget) override;

  void PlayFXChanneling();
  engine::RaycastHit2D Hit(glm::vec3 origin, glm::vec3 end) const;
  void OnHypnosis();
  void EndHypnosis();

  engine::Ref<PlayerController> player;
  bool takeHypnosis = false;
  bool onSkill = false;
  float timeCurse = 5.0f;  // seconds
  float timer = 0.0f;
  float firstDelay = 1.0f;
  engine::Ref<engine::Object> FXChanneling;
  engine::Ref<engine::Object> MidlePoint;
  engine::Ref<engine::Object> TopPoint;
  engine::Ref<engine::Object> BotPoint;
  float distance = 1.0f;  // full ray length
  float smooth = 0.1f;
  float currentDistance = 0.0f;
  engine::LayerMask layerHynosis;

 private:
  PlayerController* Player();
};
