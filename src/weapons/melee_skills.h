#pragma once
// Close-range skills: claws, stings, scythes, pincers, a hydraulic press, a goring horn and a ram
// spike. They hurt what is within a short reach of the owner instead of firing bullets.
//
// Most of them drive the owner's sub-skill switch: while a target is in the skill's detection circle
// the skill sets the owner's ready2UseSubSkills, so that its next attack is sub-skill 0 (this skill);
// the skill then closes its detection, opens a strike window and reopens detection after the
// sub-skill's delay.
//
// The claw, the sting and the pincers are for foes: whatever they touch, the blow lands on the
// game's player tank, fetched at every blow. The scythes and the ram spike are tank weapons that
// serve either side. A blow hits with TakeDamage and a direction of (0, 0).

#include <glm/vec3.hpp>

#include <vector>

#include "engine/core/layers.h"
#include "engine/core/lifetime.h"
#include "weapons/base_attack.h"

class BaseTank;
class CanTakeDamage;
class PlayerController;

namespace engine {
class Collider;
}

/// A boss's claw: an armed strike slashes the first time something is in the circle.
class ClawSlashAttack : public BaseAttack {
 public:
  void Describe(engine::Fields& fields) override;
  void OnStart() override;
  void OnFrame() override;
  engine::Routine OnShootRoutine(int _damage, float _bulletSpeed, bool autoCalculateFireDir,
                                 engine::LayerMask _layerTarget) override;

  void Initialized();
  engine::Collider* Hit(glm::vec3 centre, float radius, engine::LayerMask mask) const;
  /// Throws a slash effect from the skill's area toward the point.
  void PlayFXClaw(glm::vec3 t);
  void Sendamage(glm::vec3 point);

  engine::Ref<engine::Object> FXSlash;  // the slash effect template
  glm::vec3 offsetDetect{0.0f};
  float detectRadius = 1.0f;
  engine::LayerMask LayerSlash;
  bool detectDone = false;
  glm::vec3 offsetFX{0.0f};
  glm::vec3 areaFX{0.0f};
  bool onSlash = false;
  int damage = 0;
  float timeCD = 0.0f;  // the owner's sub-skill delay, seconds
  glm::vec3 start{0.0f};
  glm::vec3 end{0.0f};
};

/// A boss's two stings: tip 1 strikes once a use, tip 2 at every fresh touch.
class StingAttack : public BaseAttack {
 public:
  void Describe(engine::Fields& fields) override;
  void OnStart() override;
  void OnStep() override;
  void OnShoot(int _damage, float _bulletSpeed, bool autoCalculateFireDir, engine::LayerMask _layerTarget) override;
  engine::Routine OnShootRoutine(int _damage, float _bulletSpeed, bool autoCalculateFireDir,
                                 engine::LayerMask _layerTarget) override;

  void Initialized();
  void ActiveGlow();
  void DeactiveGlow();
  engine::Collider* Hit(glm::vec3 centre, float radius) const;
  void Sendamage(glm::vec3 point);

  glm::vec3 offsetDetect{0.0f};
  float detectRadius = 2.0f;
  engine::LayerMask LayerSting;
  engine::Ref<engine::Object> Sting1;
  engine::Ref<engine::Object> Sting2;
  float stingRadius = 1.0f;
  int damage = 0;
  bool sting1Done = false;
  bool sting2Done = false;
  bool detectDone = false;
  engine::Ref<engine::Object> GlowSting1;
  engine::Ref<engine::Object> GlowSting2;
  float timeCD = 0.0f;
};

/// A tank's scythes: the blade cuts what it touches during the window, again at each fresh touch.
class ScythesAttack : public BaseAttack {
 public:
  void Describe(engine::Fields& fields) override;
  /// A commander unit cuts the other side: its blades look for what the unit aims at.
  void Init(int dicMove, int bulletLayer, engine::LayerMask _layerTarget) override;
  void OnStart() override;
  void OnStep() override;
  void OnShoot(int _damage, float _bulletSpeed, bool autoCalculateFireDir, engine::LayerMask _layerTarget) override;
  engine::Routine OnShootRoutine(int _damage, float _bulletSpeed, bool autoCalculateFireDir,
                                 engine::LayerMask _layerTarget) override;

  /// Picks the slash look of the evolution level last given; before any level, keeps the one it has.
  void ChangeSlashFx();
  void Initialized();
  void ActiveGlow();
  void DeactiveGlow();
  void Sendamage(CanTakeDamage& target);
  engine::Collider* Hit(glm::vec3 centre, float radius) const;
  bool targetIsDeath(engine::Collider& collider) const;

  float firstDelay = 0.0f;
  glm::vec3 offsetDetect{0.0f};
  float detectRadius = 2.0f;
  engine::LayerMask LayerScythes;
  engine::Ref<engine::Object> Scythes;  // the blade
  float scythesRadius = 1.0f;
  int damage = 0;
  engine::Ref<PlayerController> player;
  bool scythesDone = false;
  bool detectDone = false;
  engine::Ref<engine::Object> GlowScythes;
  std::vector<engine::Ref<engine::Object>> VFXSlashs;  // slash looks by evolution level
  engine::Ref<engine::Object> Slash;
  float timeCD = 0.0f;

 private:
  BaseTank* Owner() const;
};

/// A boss's pincers: one pinch stuns the player's tank for stunTime.
class Pincers : public BaseAttack {
 public:
  void Describe(engine::Fields& fields) override;
  void OnStep() override;
  void OnDisable() override;
  engine::Routine OnShootRoutine(int _damage, float _bulletSpeed, bool autoCalculateFireDir,
                                 engine::LayerMask _layerTarget) override;

  void InitPincers();
  void OnCrab();
  void Stuning();

  float firstsDelay = 0.0f;
  float stunTime = 1.0f;  // seconds
  float timer = 0.0f;
  engine::Ref<engine::Object> ThisCrab;
  glm::vec3 sizeDetect{0.0f};
  glm::vec3 offsetDetect{0.0f};
  engine::LayerMask layerTarget;
  bool activeCrab = false;
  bool stuning = false;
  engine::Ref<PlayerController> player;
};

/// A press that hurts everything in its circle at every physics step of a short window.
class HydraulicAttack : public BaseAttack {
 public:
  void Describe(engine::Fields& fields) override;
  void OnStep() override;
  engine::Routine OnShootRoutine(int _damage, float _bulletSpeed, bool autoCalculateFireDir,
                                 engine::LayerMask _layerTarget) override;

  void SendDamage(CanTakeDamage& target, engine::Collider& collider);
  void PlaySubFx();

  glm::vec3 offsetDetect{0.0f};
  float detectRadius = 3.0f;
  int damage = 0;
  engine::LayerMask layerTarget;
  float duration = 0.067f;  // seconds of the window
  bool activeHydraulic = false;
};

/// A charge with a horn: the horn itself (Gore) hurts on contact; the skill is the wind-up.
class GoreAttack : public BaseAttack {
 public:
  void Describe(engine::Fields& fields) override;
  engine::Routine OnShootRoutine(int _damage, float _bulletSpeed, bool autoCalculateFireDir,
                                 engine::LayerMask _layerTarget) override;

  float firstDelay = 0.0f;
  bool playFXFirst = false;
};

/// The horn on a boss's body: every new contact with a target hurts and throws it back.
class Gore : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  void OnCollisionEnter(const engine::Collision& collision) override;

  engine::LayerMask layerTarget;
  engine::Ref<BaseTank> baseTank;  // the owner, whose damage the horn deals
  float damageRate = 1.0f;
};

/// A ram spike: 200 damage at a contact, at most once every 0.35 s, whatever the owner's stats.
class Countersink : public BaseAttack {
 public:
  void Describe(engine::Fields& fields) override;
  void Init(int dicMove, int bulletLayer, engine::LayerMask _layerTarget) override;
  void OnCollisionEnter(const engine::Collision& collision) override;
  void OnTriggerEnter(engine::Collider& other) override;

  float lastTimeAttack = 0.0f;

 private:
  void Ram(engine::Collider& other, bool knockBack);
};
