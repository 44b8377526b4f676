#pragma once
// HomingMissle: a salvo of missiles that leave the launcher sideways, climb, and then chase a point
// that the attack keeps looking for near its muzzle. The attack steers every missile of a salvo
// itself, once a frame, from one routine that lives as long as any of its missiles.
//
// A missile flies along its own up axis: angle 0 points up, 90 left, 180 down, 270 right. Its
// template has no steering of its own (isAutoMove off) and its art points along +y; gunPoint sits
// behind shootOrigin, so that origin minus gun point gives the salvo's side.

#include <glm/vec3.hpp>

#include <vector>

#include "engine/core/layers.h"
#include "engine/core/lifetime.h"
#include "weapons/base_attack.h"

class HomingMissle : public BaseAttack {
 public:
  void Describe(engine::Fields& fields) override;
  /// Keeps the bullet layer and picks the layers of later searches; the attack's own layer stays.
  void Init(int dicMove, int bulletLayer, engine::LayerMask _layerTarget) override;
  engine::Routine OnShootRoutine(int _damage, float _bulletSpeed, bool autoCalculateFireDir,
                                 engine::LayerMask _layerTarget) override;

  /// Eases `cur` toward `target` (degrees), the short way across 0/360.
  float LerpFloatAngle(float cur, float target) const;
  /// The negated bearing from `fromTrans` to `toTrans`, in [-360, 0]; 0 without `fromTrans`.
  static float GetZangleFromTwoPosition(const engine::Object* fromTrans, glm::vec3 toTrans);
  static float Get360Angle(float angle);

  engine::Ref<engine::Object> dir;  // what the last successful search found
  float dirMaxDelta = 8.0f;         // largest turn of a chasing missile a frame, degrees
  engine::LayerMask layerDetect;

 private:
  struct Salvo {
    float lastSpawnTime = 0.0f;
    int bullCount = 0;
    std::vector<engine::Ref<Projectile>> allBull;
    glm::vec3 target{0.0f};
    glm::vec3 fireDir{0.0f};
    float t = 0.0f;
  };
  void Search(Salvo& salvo, engine::LayerMask layers);
  void Steer(Salvo& salvo);
};
