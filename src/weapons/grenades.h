#pragma once
// Grenades and fireballs: projectiles that fly as plain rigid bodies, react to physical contacts
// instead of the per-frame hit box, and blow up over an area on the physics step after their
// explosion is armed. Damage falls off as damage ÷ distance from the blast.
//
// A grenade stops on the first thing of its target layers it touches (a sticky one holds on to
// it), waits out its fuse and explodes. A fireball grows from a small launch size, rolls along
// the ground and explodes on a target, or five seconds after launch, whichever comes first.

#include "weapons/projectile.h"

namespace engine {
struct Collision;
}

class Grenade : public Projectile {
 public:
  void Describe(engine::Fields& fields) override;
  void OnFrame() override {}
  void OnStep() override;
  void OnCollisionEnter(const engine::Collision& collision) override;

  void Init(glm::vec3 _direc, int _damage, float _bulletSpeed, engine::LayerMask _layerTarget, int myLayer,
            ProjectileReport cbResult1) override;
  using Projectile::Init;
  void Oncolision(engine::Collider*) override {}

  void Move();
  void StopMove(const engine::Collision& contact);
  engine::Routine IE_DelayExplosion();
  void OnExplosion();
  void Exploding();

  engine::Ref<engine::SpriteRenderer> sprNade;
  float delayExPlosion = 0.0f;               // fuse, seconds from the contact
  engine::Ref<engine::Object> FX_Explosion;  // played when the fuse starts
  engine::Ref<engine::Object> FX_Missle;     // the trail, stopped when the grenade sticks
  bool sticky = false;
};

class FireBall : public Projectile {
 public:
  void Describe(engine::Fields& fields) override;
  void OnFrame() override;
  void OnStep() override;
  void OnCollisionEnter(const engine::Collision& collision) override;

  void Init(glm::vec3 _direc, int _damage, float _bulletSpeed, engine::LayerMask _layerTarget, int myLayer,
            ProjectileReport cbResult1) override;
  using Projectile::Init;
  void Oncolision(engine::Collider*) override {}

  /// Arms the explosion, once in the ball's life: by a target contact or by the timer.
  void OnExplosion();
  void Exploding();

  engine::Ref<engine::Rigidbody2D> rbFireBall;
  float force = 10.0f;  // rolling speed; Init sets it to the bullet speed
  float dir = -1.0f;    // rolling direction, -1 towards negative x
  engine::Ref<engine::SpriteRenderer> sprNade;
  engine::Ref<engine::Object> FX_Explosion;  // template copied at the explosion
  engine::Ref<engine::Object> FXLava;        // the burning trail, lit at the first ground contact
  float startedScale = 0.1f;

 private:
  bool hasExploded = false;  // the timer that follows a contact explosion must not arm a second one
};
