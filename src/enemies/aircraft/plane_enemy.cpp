/*
 * Runs the enemy bomber's flight as passes, using two routines. Each call of Initialized restarts
 * the life timer, and an exit from the view starts Respawn, which either calls Initialized again
 * or ends in Death. AfterDeath stops both routines and reports the kill.
 */
#include "enemies/aircraft/plane_enemy.h"

#include "core/level/level_data.h"
#include "core/level/level_manager.h"
#include "core/unit/player_death.h"
#include "engine/core/component_types.h"
#include "engine/core/object.h"
#include "engine/physics/collider2d.h"
#include "weapons/battle_links.h"

ENGINE_COMPONENT(PlaneEnemy);

namespace {

constexpr float kHealthShare = 0.25f;  // of the wave's health
constexpr int kLastExit = 2;           // exits that still bring a new pass
constexpr float kPassLimit = 20.0f;    // seconds a pass may last

}  // namespace

void PlaneEnemy::Describe(engine::Fields& fields) {
  PassingPlane::Describe(fields);
  fields("respawnTime", respawnTime)("planeDeath", planeDeath);
}

void PlaneEnemy::OnStart() { respawnCount = 0; }

void PlaneEnemy::InitializedStarts(int hp, int dmg) { TakeWaveStats(hp, dmg, kHealthShare); }

void PlaneEnemy::Initialized(glm::vec3 _posSpawn, bool _resetHealBar) {
  PassingPlane::Initialized(_posSpawn, _resetHealBar);
  // The earlier timer must go first, or it would end the new pass early. It also runs on through
  // the wait in Respawn, so the limit covers that too.
  StopRoutine(lifeRoutine);
  lifeRoutine = StartRoutine(LifeTimer());
}

engine::Routine PlaneEnemy::LifeTimer() {
  co_await engine::Seconds(kPassLimit);
  Death(true);
}

void PlaneEnemy::DeactivePlane() {
  // The deactive flag lets one exit start only one Respawn, however often this is called.
  if (isDeath || !dropDone || deactive) return;
  deactive = true;
  if (engine::Collider* body = ColBody.Get()) body->SetTrigger(true);
  respawnRoutine = StartRoutine(Respawn());
}

engine::Routine PlaneEnemy::Respawn() {
  co_await engine::Seconds(respawnTime);
  // The count is read before it is raised: exits 0 and 1 start the second and third pass, and 2
  // ends the flight.
  const int exits = respawnCount++;
  if (exits >= kLastExit) {
    Death(true);
    co_return;
  }
  LevelManager* levels = LevelManager::TryInstance();
  const LevelData* map = levels ? levels->currentMap.Get() : nullptr;
  Initialized(map ? map->pointSpawnPlane() : Obj().Position(), false);
}

void PlaneEnemy::AfterDeath(bool) {
  StopRoutine(respawnRoutine);
  StopRoutine(lifeRoutine);
  CountAsKilled(planeDeath.Get());
}
