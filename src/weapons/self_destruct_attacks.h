#pragma once
// Units that blow themselves up, and the boss skill that keeps summoning them.
//
// - SelfDestructAttack: on its fire command the unit either glows red where it stands or jumps onto
//   the player's tank behind a warning mark; then its bullet explodes on the spot and the unit dies.
//   The owner's death at any point stops the sequence.
// - SuicideTankAttack: keeps up to tankCount suicide mini-tanks alive, one every shootDelay, with
//   health and damage as shares of the boss's own. A boss with a gate opens it for each one: the
//   gate's clip plays on a track of its own and the tank rolls out at the clip's "Open" event.
// - HookAttack and RapidFire hold a place on templates and do nothing.

#include <glm/vec3.hpp>

#include <string>
#include <vector>

#include "engine/core/layers.h"
#include "engine/core/lifetime.h"
#include "engine/tween/tween.h"
#include "weapons/base_attack.h"

class BaseTank;

namespace engine {
class SpriteRenderer;
}

class SelfDestructAttack : public BaseAttack {
 public:
  void Describe(engine::Fields& fields) override;
  void OnStart() override;
  void OnFrame() override;
  void OnDisable() override;
  void OnShoot(int _damage, float _bulletSpeed, bool autoCalculateFireDir, engine::LayerMask _layerTarget) override;
  engine::Routine OnShootRoutine(int _damage, float _bulletSpeed, bool autoCalculateFireDir,
                                 engine::LayerMask _layerTarget) override;

  void StopAllAction();
  /// The blast: a bullet made at the muzzle that tests for its hit at once.
  void OnExplode(int _damage, engine::LayerMask _layerTarget);
  bool ownerIsDeath() const;
  void Death();
  /// The glow: every sprite of the owner turns red.
  void Hot();
  /// Stops the owner dead where it stands, for the jump.
  void StopMove();
  void ActiveWarning(glm::vec3 t);
  void JumpToTarget(int _damage, engine::LayerMask _layerTarget);
  void PlayFXChanneling();

  float firstDelay = 0.0f;   // seconds of warning
  float delayDeath = 0.25f;  // seconds of the jump, and from blast or jump to the death
  bool playFXFirst = false;
  bool warningFlick = false;
  engine::Ref<BaseTank> thisTank;
  std::vector<engine::Ref<engine::SpriteRenderer>> ListSprTank;
  std::vector<engine::Ref<engine::SpriteRenderer>> ListCurrentSpr;
  bool isJump = false;
  glm::vec3 targetJump{0.0f};
  engine::Ref<engine::Object> WarningPref;
  engine::Ref<engine::Object> _warning;
  engine::RoutineHandle corAttack;
  engine::TweenHandle sq_Jump;

 private:
  /// The tank part of whichever owner was found.
  BaseTank* OwnerTank() const;
  engine::Ref<BaseTank> ownerTank;
  std::vector<engine::TweenHandle> glows;
};

class SuicideTankAttack : public BaseAttack {
 public:
  void Describe(engine::Fields& fields) override;
  void OnStart() override;
  void OnShoot(int _damage, float _bulletSpeed, bool autoCalculateFireDir, engine::LayerMask _layerTarget) override;
  engine::Routine OnShootRoutine(int _damage, float _bulletSpeed, bool autoCalculateFireDir,
                                 engine::LayerMask _layerTarget) override;

  engine::Routine IE_SpawnTank();
  void SpawnTank();
  void AddToList(BaseTank* miniTank);
  /// Called by a mini-tank when it dies.
  void RemoveFromList(BaseTank* miniTank);
  bool CheckOwnerIsDeath() const;
  /// Mini-tanks alive now.
  int LiveCount();
  /// Starts the gate's clip; answers the seconds until it stands open (0 without a gate).
  float OpenGate();

  float firstDelay = 0.0f;
  float hpRate = 0.1f;
  int tankCount = 0;  // most mini-tanks alive at once
  std::vector<engine::Ref<BaseTank>> ListsMiniTank;
  engine::Ref<engine::Object> SuicideTank;  // the mini-tank template
  engine::Ref<engine::Object> PointSpawn;
  std::string gateClip;  // the owner's clip that opens its gate; none: the tanks just appear
  int gateTrack = 1;     // a track no attack uses, so that opening the gate cuts no attack's clip

 private:
  engine::Routine CloseGate(float seconds);
  engine::RoutineHandle closing;
};

class HookAttack : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  engine::Ref<engine::Object> hook;
};

class RapidFire : public engine::Component {};
