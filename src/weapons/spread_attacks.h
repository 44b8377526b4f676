#pragma once

#include <functional>
// Attacks that spread their bullets instead of firing them along one line: fans, random cones,
// volleys from several muzzles and bullets on a sine wave.
//
// A fan of n bullets uses the indices k = -(n / 2) … n - (n / 2) - 1 (so an even fan has one more
// bullet below the barrel than above it); bullet k flies along gunPoint + up × (m × k) minus
// shootOrigin, m being the spread step. A random cone opens along shootOrigin's right axis: the
// start and end of each bullet's heading are drawn on the same side of the axis.

#include <vector>

#include "weapons/base_attack.h"

class Projectile;

namespace spread {
/// Rounds to `digits` decimal places, an exact half going to the even neighbour.
float Round(float value, int digits);
/// The fan indices of a volley of n, in rising order.
std::vector<int> FanIndices(int n);
}  // namespace spread

/// Shared by the fan-firing kinds: the spread step and the fan direction of an index.
class FanAttack : public BaseAttack {
 public:
  void Describe(engine::Fields& fields) override;

  /// The spread step of the next bullet: multipleDirect, or a random share of it rounded to 3 places.
  float NextStep();
  glm::vec3 FanDirection(int k, float step) const;
  float Round(float value, int digits) const { return spread::Round(value, digits); }
  /// One volley: a bullet for each place of the fan, at once, each handed to `aim` with its
  /// direction to set it off.
  void FireFan(const std::function<void(engine::Object& made, glm::vec3 direction)>& aim);

  float multipleDirect = 0.2f;
  float currentMultiple = 0.0f;
  bool randomDirec = false;
};

class ConeAttack : public FanAttack {
 public:
  void Describe(engine::Fields& fields) override;
  void OnShoot(int _damage, float _bulletSpeed, bool autoCalculateFireDir, engine::LayerMask _layerTarget) override;
  engine::Routine OnShootRoutine(int _damage, float _bulletSpeed, bool autoCalculateFireDir,
                                 engine::LayerMask _layerTarget) override;

  engine::Routine IE_Cone_1(int _damage, float _bulletSpeed, engine::LayerMask _layerTarget);
  engine::Routine IE_Cone_2(int _damage, float _bulletSpeed, engine::LayerMask _layerTarget);
  glm::vec3 RandomDir();

  bool isCone1 = true;  // a fan volley; clear: a stream of randomly aimed bullets
  float firstDelay = 0.0f;
  float multipleAngle = 1.0f;  // how far the far end of the cone opens beyond its start
  float multipleY = 1.0f;      // half-height of the cone at its start
  glm::vec3 top{0.0f};
  glm::vec3 bot{0.0f};
};

class ConeHommingMissleAttack : public FanAttack {
 public:
  void Describe(engine::Fields& fields) override;
  engine::Routine OnShootRoutine(int _damage, float _bulletSpeed, bool autoCalculateFireDir,
                                 engine::LayerMask _layerTarget) override;

  float firstDelay = 0.0f;
};

class GrenadeAttack : public FanAttack {
 public:
  void Describe(engine::Fields& fields) override;
  void OnShoot(int _damage, float _bulletSpeed, bool autoCalculateFireDir, engine::LayerMask _layerTarget) override;
  engine::Routine OnShootRoutine(int _damage, float _bulletSpeed, bool autoCalculateFireDir,
                                 engine::LayerMask _layerTarget) override;

  float firstDelay = 0.0f;
  float RandomPos = 1.0f;
  bool randomDir = false;  // scale each throw by a random factor
  float multipleRandomMin = 0.9f;
  float multipleRandomMax = 1.1f;
  bool isCone = false;
};

class PoisonStickAttack : public FanAttack {
 public:
  void Describe(engine::Fields& fields) override;
  void OnShoot(int _damage, float _bulletSpeed, bool autoCalculateFireDir, engine::LayerMask _layerTarget) override;
  engine::Routine OnShootRoutine(int _damage, float _bulletSpeed, bool autoCalculateFireDir,
                                 engine::LayerMask _layerTarget) override;

  bool isCone = false;
};

class DartAttack : public BaseAttack {
 public:
  void Describe(engine::Fields& fields) override;
  engine::Routine OnShootRoutine(int _damage, float _bulletSpeed, bool autoCalculateFireDir,
                                 engine::LayerMask _layerTarget) override;

  glm::vec3 RandomDir();
  /// Stops the long effect, unless its boss has gone on to its third skill, which keeps it.
  void StopSubVFX();
  void ShakeCamera();

  float firstDelay = 0.0f;
  float multipleAngle = 1.0f;
  float multipleY = 1.0f;
  glm::vec3 top{0.0f};
  glm::vec3 bot{0.0f};
  bool isShake = false;
  float duration = 0.25f;  // seconds of each dart's camera shake
  float streng = 0.25f;
  engine::Ref<engine::Object> a;
};

class PointsAttack : public BaseAttack {
 public:
  void Describe(engine::Fields& fields) override;
  engine::Routine OnShootRoutine(int _damage, float _bulletSpeed, bool autoCalculateFireDir,
                                 engine::LayerMask _layerTarget) override;

  float firstDelay = 0.0f;
  std::vector<engine::Ref<engine::Object>> PointsSpawnBullet;  // the muzzles, in firing order
  glm::vec3 dir{0.0f};
  float multipleSpeed = 0.0f;  // speed added per muzzle index
};

class SinceWave : public BaseAttack {
 public:
  void Describe(engine::Fields& fields) override;
  void OnStart() override;
  engine::Routine OnShootRoutine(int _damage, float _bulletSpeed, bool autoCalculateFireDir,
                                 engine::LayerMask _layerTarget) override;

  float frequency = 20.0f;  // radians a second
  float magnitude = 0.5f;   // amplitude of the wave's velocity
  glm::vec3 axis{0.0f, 1.0f, 0.0f};
};
