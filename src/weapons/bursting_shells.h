#pragma once
// Shells that break up when they go off: the mine, the cluster shell and the summoning shell.
//
// A mine lands on the ground, counts down with pins that light one by one, then blows up over an
// area (damage ÷ distance) and throws out mini bullets; a contact mine also goes off when a live
// unit of the side it targets touches it. A cluster shell bursts on a timer or on a hit and throws
// out mini bullets. A summoning shell bursts where it lands and lets out ground units. Mini
// bullets are plain projectiles started with the short Init and launched by their velocity.

#include <algorithm>
#include <vector>

#include "weapons/projectile.h"

class Mine : public Projectile {
 public:
  void Describe(engine::Fields& fields) override;
  void OnTriggerEnter(engine::Collider& col) override;

  void Init(glm::vec3 _direc, int _damage, float _bulletSpeed, engine::LayerMask _layerTarget, int myLayer,
            ProjectileReport cbResult1) override;
  void Init(int _damage, engine::LayerMask _layerTarget, int myLayer, ProjectileReport cbResult1) override;
  /// Goes off once armed (by the countdown or a touching unit); does nothing before.
  void Oncolision(engine::Collider* col) override;

  /// The side whose units set off a contact mine: the player's when it targets them, else the foes'.
  void SetLayerExplosion();
  /// Starts the countdown; the landing starts it too.
  void DelayExplosion();
  engine::Routine IE_TickDelay();

  float timeDelay = 0.0f;  // the whole countdown after landing, seconds
  int tickCount = 4;
  int count = 0;
  float timer = 0.0f;
  std::vector<engine::Ref<engine::SpriteRenderer>> sprPin;  // lit one per tick
  engine::Ref<engine::SpriteRenderer> subSpr;               // hidden on landing
  bool activeMine = false;
  bool canDelay = true;  // false: a touching unit sets it off at once
  engine::Ref<engine::Object> miniBullet;
  int miniBulletNum = 3;
  float speedMini = 5.0f;  // upward speed factor of the mini bullets
  float range = 5.0f;      // their horizontal spread
  float miniDameRate = 0.1f;
  int explodeType = 0;  // 1: every mini bullet spreads wider than the one before
  engine::LayerMask layerExplosion;
};

class BulletsHatch : public Projectile {
 public:
  void Describe(engine::Fields& fields) override;
  void OnEnable() override;
  void Oncolision(engine::Collider* col) override;

  void Explode();

  float range = 2.5f;        // horizontal spread of the mini bullets
  float power = 3.5f;        // their upward speed factor
  float timeExplode = 0.0f;  // the burst timer, seconds
  int explodeType = 0;
  float miniDameRate = 0.0f;
  engine::Ref<engine::Object> miniBullet;
  int miniBulletNum = 5;
};

class SummonBullet : public Projectile {
 public:
  void Describe(engine::Fields& fields) override;
  void OnCollisionEnter(const engine::Collision& collision) override;

  /// Bursts once; a shell that burst on a target lets out no units.
  void Explode(bool spawnUnit);
  void SpawnSummonUnit();

  std::vector<engine::Ref<engine::Object>> summonUnit;  // unit templates to pick from
  int miniBulletNum = 5;                                // units per burst
};

namespace weapons {
/// Throws `count` mini bullets from `parent`: each made from the template at the parent's pose
/// under the parent's own parent, started with the short Init for `share` of the parent's damage
/// and given a velocity of (random in [-r, r], random in `lift` × `upward`), r = `spread`, or
/// `spread` × i for the i-th bullet when `widening`.
void ThrowMiniBullets(Projectile& parent, const engine::Object* prototype, int count, float share, float spread,
                      bool widening, glm::vec2 lift, float upward, bool takeParentLayer);
}  // namespace weapons
