#pragma once
// PlaneEnemy: the enemy bomber. It crosses the view, bombs the player's tank once a pass, and
// comes back from the entry point respawnTime seconds after it has left, three passes in all; a
// pass that lasts 20 s (the tank was never below it) ends its flight too. However it ends (shot
// down, after its third exit, by the timer) it counts as a killed enemy and leaves its drop, so
// a wave with a bomber always ends.

#include "enemies/aircraft/passing_plane.h"

class PlayerDeath;

class PlaneEnemy : public PassingPlane {
 public:
  void Describe(engine::Fields& fields) override;
  void OnStart() override;

  /// A quarter of the wave's health.
  void InitializedStarts(int hp, int dmg) override;
  /// Every pass: PassingPlane's set-up and a fresh 20 s life timer.
  void Initialized(glm::vec3 _posSpawn, bool _resetHealBar) override;
  /// Gone from the view: no longer solid, and the next pass (or the end) after respawnTime.
  void DeactivePlane();

  float respawnTime = 3.0f;  // seconds between an exit and the next pass
  int respawnCount = 0;      // exits already turned into a new pass
  engine::Ref<PlayerDeath> planeDeath;

 protected:
  void LeftView() override { DeactivePlane(); }
  void AfterDeath(bool _destroyOndeath) override;

 private:
  engine::Routine Respawn();
  engine::Routine LifeTimer();

  engine::RoutineHandle respawnRoutine;
  engine::RoutineHandle lifeRoutine;
};
