#pragma once
// What the weapons and the wave spawner ask of the enemy units, which stand above them: each enemy
// class that they treat in its own way shows one of these faces, and they find it on a unit as a
// component of that kind (GetComponentInParent, or a cast from the unit's BaseTank or BaseEnemy),
// exactly where they would find the class itself.

#include <string_view>

#include <glm/vec3.hpp>

#include "data/level/level.h"
#include "engine/core/layers.h"

namespace engine {
class TrackEntry;
}
class AttackFace;
class BaseTank;

/// An aircraft (BasePlane): sent off from a point, going down once shot down. The level map keeps
/// the living ones in its list of aircraft, and the player's air strike sends one.
class AircraftFace {
 public:
  virtual ~AircraftFace() = default;
  /// Sets off from _posSpawn; with _resetHealBar its health bar starts full.
  virtual void Initialized(glm::vec3 _posSpawn, bool _resetHealBar) = 0;
  virtual bool IsShotDown() const = 0;
  virtual int Health() const = 0;
  /// Health falls by _damage; the bar moves over _t1 seconds and the trailing bar over t2.
  virtual void UpdateHealth(int _damage, float _t1, float t2) = 0;
};

/// A boss (BossBase), which stands its ground against a ram.
class BossFace {
 public:
  virtual ~BossFace() = default;
  /// Seconds of the boss's own intro; 0 for none.
  virtual float IntroDuration() const = 0;
};

/// An enemy tank of the waves and the units made from it (SingleEnemy).
class WaveTankFace {
 public:
  virtual ~WaveTankFace() = default;
  /// The kind of enemy the waves know it as.
  virtual TypeEnemy WaveKind() const = 0;
  /// The first enemy of the first level while the tutorial runs.
  virtual void MarkTutorialEnemy() = 0;
};

/// A unit let out by a summoning shell, which takes shares of its summoner's numbers and leaps at
/// the player's tank (BaseSummonerUnit).
class SummonedFace {
 public:
  virtual ~SummonedFace() = default;
  /// Takes its shares of the summoner (none: its template's numbers) and sets out.
  virtual void SummonedBy(BaseTank* summoner) = 0;
  /// The life time stands still while the unit waits to jump.
  virtual void HoldLifeTime(bool hold) = 0;
  virtual void ActiveCollison(bool _value) = 0;
  virtual engine::TrackEntry* PlayAnimWithName(std::string_view _name, bool _loop, float _timeScale, int _track,
                                               bool _playAfter) = 0;
};

/// The little suicide tank that a boss skill sends out (TankSuicide).
class SuicideFace {
 public:
  virtual ~SuicideFace() = default;
  /// The sending skill (a SuicideTankAttack), health and damage.
  virtual void InitSuicideFrom(AttackFace* skill, int _hp, int _dmg) = 0;
};

/// A support drone (BaseDroneNew), which the level map makes beside the player's tank: its damage
/// and place, and what its guns look for.
class DroneFace {
 public:
  virtual ~DroneFace() = default;
  /// Starts the drone: its damage, and its place (-1 alone, 0 left, 1 right of the tank).
  virtual void Initialized(int _damage, int _dronePos) = 0;
  virtual engine::LayerMask DetectLayers() const = 0;
};
