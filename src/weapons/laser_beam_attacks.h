#pragma once
// Beams in place of bullets: a line from the muzzle to what a ray strikes, with a spark at its far
// end, that burns what it touches at a fixed tick through TakeDamgeFlame.
//
// - LaserBeamAttack1: after a charge-up, a beam along the barrel for laserDuration seconds with a
//   looping hum; it widens with the evolution of the player's current tank.
// - LaserFixedDir: the same beam, silent, not widened, and reaching only maxLen.
// - LaserBeamAttack: a beam that sweeps once across the player's tank, per physics step. For foes
//   only: it aims at the game's player tank.
//
// A beam ticks at most once per `tick` seconds of contact: the frame that burns adds no time, and
// frames without contact neither add time nor reset the clock.

#include <glm/vec3.hpp>

#include <memory>

#include "engine/core/layers.h"
#include "engine/core/lifetime.h"
#include "weapons/base_attack.h"

namespace engine {
class LineRenderer;
class SoundLoop;
}  // namespace engine

class PlayerController;

class LaserBeamAttack1 : public BaseAttack {
 public:
  LaserBeamAttack1() = default;
  LaserBeamAttack1(const LaserBeamAttack1& other);

  void Describe(engine::Fields& fields) override;
  void OnStart() override;
  void OnFrame() override;
  void OnDisable() override;
  void OnDestroy() override;
  engine::Routine OnShootRoutine(int _damage, float _bulletSpeed, bool autoCalculateFireDir,
                                 engine::LayerMask _layerTarget) override;

  /// One frame of the beam; nothing while it is off.
  virtual void LaserBeam();
  void DeactiveLaser();
  void PlaySfx();
  void StopSfx();

  /// The developer's key (keypad 6) that lights every beam at the ground; off in the game.
  static bool developerKeys;

  float firstDelay = 0.0f;
  engine::Ref<engine::LineRenderer> lineRenderer;
  bool activeLaser = false;
  engine::Ref<engine::Object> PrefFXEndLaser;
  engine::Ref<engine::Object> FXChannelling;
  float channellingDuration = 0.0f;  // seconds
  engine::Ref<engine::Object> fxEndLaser;
  glm::vec3 directionLaser{0.0f};
  glm::vec3 beamEnd{0.0f};
  engine::LayerMask layerLaserTarget;
  float timer = 0.0f;
  float tick = 0.1f;  // seconds of contact between two burns
  int damage = 0;
  float timerLaser = 0.0f;
  float laserDuration = 2.0f;  // seconds
  float maxLen = 100.0f;       // world units

 protected:
  /// Adds the frame time toward the next burn, or burns and starts over.
  void Tick(engine::Collider& struck);
  bool hasSound = true;
  bool widens = true;
  bool limitedReach = false;

 private:
  std::shared_ptr<engine::SoundLoop> soundFx;  // runtime only
};

class LaserFixedDir : public LaserBeamAttack1 {
 public:
  LaserFixedDir();
};

/// An empty component kept for the templates that name it.
class LaserFixedDirAttack : public engine::Component {};

class LaserBeamAttack : public BaseAttack {
 public:
  void Describe(engine::Fields& fields) override;
  void OnStep() override;
  engine::Routine OnShootRoutine(int _damage, float _bulletSpeed, bool autoCalculateFireDir,
                                 engine::LayerMask _layerTarget) override;

  /// Starts a sweep across the player's tank; none without one.
  void InitLaser(int _damage);
  /// One physics step of the sweep.
  void LaserBeam();
  void DeactiveLaser();

  float firstDelay = 0.0f;
  bool playFXFirst = false;
  engine::Ref<engine::Object> TargetLaser;
  glm::vec3 TargetEndLaser{0.0f};
  engine::Ref<engine::Object> CurrentTargetLaser;
  float LaserFar = 10.0f;  // length of the sweep, world units
  float smooth = 0.15f;    // aim point travel a physics step, world units
  engine::Ref<engine::LineRenderer> LrLaser;
  engine::LayerMask layerLaserTarget;
  engine::Ref<engine::Object> FXEndLaser;
  engine::Ref<PlayerController> player;
  glm::vec3 directionLaser{0.0f};
  glm::vec3 beamEnd{0.0f};
  float tick = 0.1f;
  float timer = 0.0f;
  int damage = 0;
  bool activeLaser = false;
};
