#pragma once
// Strikes that hurt by contact rather than by a bullet's impact: the latching fist, the ground
// smash, the shock wave and the bouncing body.
//
// A fist explodes where it lands on the ground; on a tank it latches on and rains a series of
// punching hands on it, each dealing a share of the damage. A smash strikes the first target in
// its box once in its short life. A shock wave is a ring that grows and, once grown, pushes back
// and hurts everything within the radius of its pulse. The bouncing body hurts the player's tank
// on contact and shakes the camera when it lands.

#include "engine/anim/ease.h"
#include "engine/core/component.h"
#include "weapons/projectile.h"

class PlayerController;

class LuffyPunch : public Projectile {
 public:
  void Describe(engine::Fields& fields) override;
  void OnTriggerEnter(engine::Collider& col) override;
  /// The ground blast, once the fist has landed; a flying fist does not strike through its box.
  void Oncolision(engine::Collider* col) override;

  void StopMove();
  void TargetCollision(engine::Collider& col);
  engine::Routine IE_Damage(engine::Ref<PlayerController> tank);
  engine::Routine IE_Damage2(engine::Ref<PlayerController> tank);
  void HitAnim(engine::Ref<PlayerController> tank);
  void SendDamage(PlayerController* tank);
  void GroundColission();

  engine::LayerMask layerTargetPunch;  // what the fist latches on to
  int hitNum = 10;
  int currentHit = 0;
  float delayHit = 0.1f;                // seconds between punches
  engine::Ref<engine::Object> ObjHand;  // the hand template
  engine::Ref<engine::Object> pointSpawn;
  bool activeHand = false;
  engine::Ref<engine::Object> subFX;  // the punch's impact effect template

 private:
  bool burst = false;
};

class GorillaSmash : public Projectile {
 public:
  void OnFrame() override;
  void Init(int _damage, engine::LayerMask _layerTarget, int myLayer, ProjectileReport cbResult1) override;
  using Projectile::Init;
  void Colision() override;
  void Oncolision(engine::Collider* col) override;
  void PlayFX(engine::Collider* col) override;
};

class ShockWave : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  void OnFrame() override;

  void Initialized(int _shockWaveDamage, float _shockWaveRadius, float _shockWaveDuration, engine::EaseKind _easeWave);
  void OnShockWave();
  void Anim();

  engine::Ref<engine::SpriteRenderer> sprWave;
  int shockWaveDamage = 0;
  float shockWaveRadius = 0.0f;
  float shockWaveDuration = 0.0f;  // seconds of growth
  engine::EaseKind easeWave = engine::EaseKind::OutQuad;
  bool explosion = false;      // a pulse is due
  float currentRadius = 0.0f;  // radius of the pulse
  engine::LayerMask layerTarget;
};

class BounceDamage : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  void OnTriggerEnter(engine::Collider& col) override;

  void Init(int _damage) { damage = _damage; }
  void SendDamage(engine::Collider& col);

  engine::LayerMask layerTarget;
  int damage = 0;
};
