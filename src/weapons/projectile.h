#pragma once
// Projectile: the base of everything a weapon fires (bullets, shells, missiles, grenades, mines).
//
// A projectile flies on its own 2D body, looks for a hit once a frame with one box overlap on its
// target layers, damages what it strikes through CanTakeDamage, plays its impact effect and sounds,
// reports every hit and miss to its owner, and destroys itself LifeTime seconds after Init (or
// after the impact). It is a CanTakeDamage itself: a bullet may shoot it down when it allows it
// (canDestroysByOther), and one marked isShield swallows the bullets that strike it.
//
// An ordinary bullet does direct damage only. An area explosion happens when a bullet strikes
// another projectile that lets itself be hit: every other damageable collider in explosionRadius
// takes damage ÷ distance.

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "core/unit/can_take_damage.h"
#include "engine/audio/audio.h"
#include "engine/core/component.h"
#include "engine/core/layers.h"
#include "engine/core/lifetime.h"
#include "engine/core/routine.h"
#include "weapons/base_attack.h"

class BaseTank;

namespace engine {
class Collider;
class Object;
class ParticleSystem;
class Rigidbody2D;
class SpriteRenderer;
}  // namespace engine

class Projectile : public engine::Component, public CanTakeDamage {
 public:
  Projectile() = default;
  Projectile(const Projectile& other);

  void Describe(engine::Fields& fields) override;
  void OnFrame() override;
  void OnDisable() override;

  // The damage interface: a projectile struck by another one is shot down. The check answers
  // canDestroysByOther; subclasses may override it.
  bool CheckCanTakeDamage(int fromLayer) override;
  void TakeDamage(int _damage, glm::vec2 _direc, float _knockBack) override;
  void TakeDamgeFlame(int _damage) override;

  /// The full start, for projectiles fired along a vector: flies at speed × direction.
  virtual void Init(glm::vec3 _direc, int _damage, float _bulletSpeed, engine::LayerMask _layerTarget, int myLayer,
                    ProjectileReport cbResult1);
  /// The short start, for projectiles that the caller launches itself. Outside commander battles
  /// the callback is not kept, so such a projectile reports to nobody.
  virtual void Init(int _damage, engine::LayerMask _layerTarget, int myLayer, ProjectileReport cbResult1);
  /// The per-frame hit test, one box overlap.
  virtual void Colision();
  /// The impact on a collider found by the hit test.
  virtual void Oncolision(engine::Collider* col);
  /// The impact effect; col is null when the projectile was shot down.
  virtual void PlayFX(engine::Collider* col);
  virtual void PlaySFX(engine::Collider* col);

  void Moving();
  void Moving(glm::vec3 dirmove);
  void invokeCbResult1(bool isOnTarget, glm::vec3 tf);
  void PlaySubSoundFX();
  void StopSubSoundFX();
  engine::Routine IE_WaitDestroy();
  /// The area explosion; ctd is the directly struck target, which takes no share of it.
  void Explosding(CanTakeDamage* ctd);
  /// Ends a bullet quietly, as a shield does with what strikes it.
  void DestroysOtherProjectile(Projectile* _projectile);

  const std::string& nameProjectile() const { return m_nameProjectile; }
  const ProjectileReport& GetCbResult1() const { return cbResult1; }
  void SetCbResult1(ProjectileReport report) { cbResult1 = std::move(report); }

  std::string m_nameProjectile;
  engine::Ref<engine::SpriteRenderer> sprBullet;
  engine::Ref<BaseTank> shooter;  // the unit whose weapon made it; none for shots that no unit fired
  float LifeTime = 4.0f;          // seconds from Init to destruction; also from an impact to destruction
  bool isAutoMove = true;
  glm::vec3 sizeDetect{0.0f};  // hit box size (x, y)
  glm::vec3 offset{0.0f};      // hit box centre from the position (x, y)
  engine::Ref<engine::Rigidbody2D> rbBullet;
  engine::LayerMask layerTarget;
  float speed = 0.0f;
  glm::vec3 vel{0.0f};  // the direction given to Init, not normalised
  int damage = 0;
  bool active = false;
  bool canRotateFX = true;
  float angle = 0.0f;  // degrees; flight angle and hit box rotation
  bool setParentFX = false;
  engine::Ref<engine::Object> sprExplosion;
  engine::Ref<engine::Object> FXExplosion;  // the impact effect: a child, or a template copied at the impact
  float explosionRadius = 1.0f;
  float currentRadius = 0.0f;
  bool exploding = false;
  float explosionDuration = 0.25f;  // seconds
  float knockBackConst = 60.0f;
  bool isShaking = true;
  float shakeDuration = 0.25f;  // seconds
  float shakeStreng = 0.25f;
  bool canDestroysByOther = false;
  engine::Ref<engine::Object> MissleBullet;
  engine::RoutineHandle _cor;
  engine::SoundClip subAudioSource;  // the flight sound, looped from Init to the impact
  bool isPlaySubSfx = false;
  engine::SoundClip subAudioClip;  // an extra impact sound
  bool isRifleBullet = false;
  bool isPlaySFX = true;
  std::vector<int> listSoundImpact;
  ProjectileReport cbResult1;
  bool isShield = false;

 protected:
  /// Body static, collider off, bullet and disc hidden: the common end of a flight.
  void StopFlight();
  /// The side of a short start, and of grenades and poison: in commander battles the projectile
  /// takes its owner's bullet layer and reports to it; elsewhere it keeps its template's layer and
  /// reports to nobody.
  void JoinSide(int myLayer, ProjectileReport report);
  /// Live with this damage against these targets, no blast under way and the blast disc shrunk away.
  void Arm(int _damage, engine::LayerMask _layerTarget);
  /// Live, no blast under way and the blast disc shrunk away.
  void Rearm();

 private:
  std::shared_ptr<engine::SoundLoop> flightLoop;                 // runtime only; copies start silent
  float appliedAngle = std::numeric_limits<float>::quiet_NaN();  // the flight angle last given to the object
};

/// A bomb: behaves as the base projectile.
class Bom : public Projectile {
 public:
  void Oncolision(engine::Collider* col) override;
};

/// The missile of the air strike.
class MissleAirStrike : public Projectile {};

/// A bullet that also slows the tank it strikes, whether the tank takes the damage or not.
class BulletSlow : public Projectile {
 public:
  void Describe(engine::Fields& fields) override;
  void Oncolision(engine::Collider* col) override;

  float slowDuration = 1.0f;  // seconds
  float slowPercent = 20.0f;
};
