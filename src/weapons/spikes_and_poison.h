#pragma once
// Projectiles that leave a damaging field behind: spike seeds and the spikes they raise, poison
// seeds and their clouds, and the sticking poison dart.
//
// A spike seed that touches a target damages it and raises a group of spikes from the ground below.
// A group either raises several spike triggers at random tilts, each of which hurts whatever
// enters it, or is one growing spike that hurts by itself; it stands a while, fades and vanishes.
// A poison seed damages what it touches and leaves clouds on the ground below, each of which burns
// one target in its box at a fixed tick. A dart sticks to the first target it touches and poisons
// it in a fixed number of ticks. Seeds and spikes act on trigger contacts, not on the hit box.

#include "weapons/battle_links.h"
#include "weapons/projectile.h"

#include "engine/anim/ease.h"

class Spike;

class SpikeAttack : public Projectile {
 public:
  void Describe(engine::Fields& fields) override;
  void OnTriggerEnter(engine::Collider& col) override;
  void Oncolision(engine::Collider*) override {}

  /// Raises a spike group on the ground within 20 units below the seed; none without ground.
  void SpawnSpike();

  engine::Ref<engine::Object> PrebSpike;  // the Spike template
  int spikeNum = 2;                       // spike triggers per group
};

class Spike : public Projectile {
 public:
  void Describe(engine::Fields& fields) override;
  void OnFrame() override {}
  void OnTriggerEnter(engine::Collider& col) override;
  void Oncolision(engine::Collider*) override {}
  bool CheckCanTakeDamage(int fromLayer) override;

  /// Starts the group with damgeRate × the given damage (truncated) against the target layers.
  void Initialized(float damge, int _spikeNum, engine::LayerMask _layerTarget, int _bulletLayer,
                   ProjectileReport report);
  void InitSpike();
  void PlayFX(engine::Collider* col) override;

  engine::Ref<engine::Object> spikeTrigger;  // the SpikeTrigger template; none for a single spike
  float damgeRate = 1.0f;
  float duration = 1.0f;  // seconds a grown spike stands before it fades
  float delay = 0.0f;     // seconds before a spike grows
  float heightMin = 1.0f;
  float heightMax = 1.0f;
  float scaleDuration = 0.2f;  // seconds of growth
  engine::EaseKind ease = engine::EaseKind::OutBack;
  int spikeNum = 1;
  bool impulse = false;  // a single spike without triggers

 private:
  void Grow(engine::Object& spike, bool endsGroup);
  bool ending = false;
};

class SpikeTrigger : public Projectile {
 public:
  void OnFrame() override {}
  void OnTriggerEnter(engine::Collider& col) override;
  bool CheckCanTakeDamage(int fromLayer) override;
  void Init(int _damage, engine::LayerMask _layerTarget, int myLayer, ProjectileReport cbResult1) override;
  using Projectile::Init;
  /// A spark at the point where the collider entered.
  void PlayFX(engine::Collider* col) override;
};

class PoisonAttack : public Projectile {
 public:
  void Describe(engine::Fields& fields) override;
  void OnTriggerEnter(engine::Collider& col) override;
  void Oncolision(engine::Collider*) override {}

  void Init(glm::vec3 _direc, int _damage, float _bulletSpeed, engine::LayerMask _layerTarget, int myLayer,
            ProjectileReport cbResult1) override;
  void Init(int _damage, engine::LayerMask _layerTarget, int myLayer, ProjectileReport cbResult1) override;
  void SpawnPoison();

  engine::Ref<engine::Object> PrefPoison;  // the Poison template
  int spikeNum = 2;                        // clouds per burst
  engine::LayerMask layerPoison;           // what the clouds burn
};

class Poison : public Projectile {
 public:
  void Describe(engine::Fields& fields) override;
  void OnFrame() override;

  void Initialized(int _damage, engine::LayerMask _layerTarget, int myLayer, ProjectileReport report);
  /// One tick on one target in the box; with none there, the tick stays due.
  void SendDamage();
  void StopFX();

  glm::vec3 sizeBox{1.0f};  // damage box (x, y), centred at the position plus offset
  float damageRate = 0.1f;  // share of the damage per tick
  float duration = 5.0f;    // seconds the cloud lasts
  float tick = 0.05f;       // seconds between ticks
  float timer = 0.0f;
  bool ready2SendDamage = true;
  engine::Ref<engine::Object> FxImapct;
};

class StickPoison : public Projectile {
 public:
  void Describe(engine::Fields& fields) override;
  void OnFrame() override;
  void OnCollisionEnter(const engine::Collision& collision) override;
  void Oncolision(engine::Collider*) override {}

  void Init(glm::vec3 _direc, int _damage, float _bulletSpeed, engine::LayerMask _layerTarget, int myLayer,
            ProjectileReport cbResult1) override;
  using Projectile::Init;
  void Move();
  void StopMove(const engine::Collision& contact);
  void SendDamage();
  void DeactivePoison();

  float damageRate = 1.0f;  // share of the damage dealt over all ticks
  float duration = 9.0f;    // seconds over which the ticks are spread
  int damageNum = 3;
  int damagePerNum = 0;
  int currentDamageNum = 0;
  float time = 0.0f;  // seconds per tick
  weapons::HeldTarget target;
  float timer = 0.0f;
  engine::Ref<engine::Rigidbody2D> rbNade;
  engine::Ref<engine::SpriteRenderer> sprNade;
  engine::Ref<engine::Object> FX_Explosion;
  engine::Ref<engine::Object> FX_Missle;  // the trail
};
