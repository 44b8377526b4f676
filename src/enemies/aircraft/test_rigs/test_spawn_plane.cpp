/*
 * Turns three named messages into timed spawns from three lists. Each spawn method starts one
 * routine per list entry, and the routine waits, looks up its template and creates the copy as a
 * child of this object. Aircraft and tanks have separate routines because their entry points and
 * set-up calls differ.
 */
#include "enemies/aircraft/test_rigs/test_spawn_plane.h"

#include "core/game_manager.h"
#include "core/level/level_data.h"
#include "core/level/level_manager.h"
#include "core/unit/base_tank.h"
#include "enemies/aircraft/base_plane.h"
#include "engine/core/component_types.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/template.h"
#include "weapons/battle_links.h"

ENGINE_COMPONENT(Test_SpawnPlane);

namespace {
constexpr float kSpawnEvery = 4.0f;  // seconds between two entries of a list
}

void Test_SpawnPlane::Describe(engine::Fields& fields) {
  fields("PrefPlane", PrefPlane)("PointSpawn", PointSpawn)("Boss", Boss)("PointSpawn2", PointSpawn2);
  fields("baseTank", baseTank);
}

void Test_SpawnPlane::OnCreate() {
  // The names must match the messages sent to this object; the message text is ignored.
  OnMessage("SpawnPlane", [this](const std::string&) { SpawnPlane(); });
  OnMessage("SpawnBoss", [this](const std::string&) { SpawnBoss(); });
  OnMessage("SpawnEnemy", [this](const std::string&) { SpawnEnemy(); });
}

void Test_SpawnPlane::OnStart() {
  if (GameManager* game = GameManager::TryInstance()) game->gameState = GameState::PLAYING;
}

void Test_SpawnPlane::SpawnPlane() {
  // Every routine starts now with its own wait: entries 0, 1 and 2 arrive after 0, 4 and 8
  // seconds. A second message starts another full series beside the first.
  for (size_t i = 0; i < PrefPlane.size(); ++i) StartRoutine(PlaneAfter(kSpawnEvery * static_cast<float>(i), i));
}

void Test_SpawnPlane::SpawnBoss() {
  for (size_t i = 0; i < Boss.size(); ++i) StartRoutine(TankAfter(kSpawnEvery * static_cast<float>(i), Boss, i));
}

void Test_SpawnPlane::SpawnEnemy() {
  for (size_t i = 0; i < baseTank.size(); ++i)
    StartRoutine(TankAfter(kSpawnEvery * static_cast<float>(i), baseTank, i));
}

engine::Routine Test_SpawnPlane::PlaneAfter(float seconds, size_t index) {
  co_await engine::Seconds(seconds);
  // The list is read after the wait, so it must not become shorter while routines are pending. An
  // empty entry spawns nothing but keeps its place in the timing.
  const BasePlane* prototype = PrefPlane[index].Get();
  if (!prototype) co_return;
  // Where the view is now, not where it was when the list was started.
  LevelManager* levels = LevelManager::TryInstance();
  const LevelData* map = levels ? levels->currentMap.Get() : nullptr;
  // Without a current map the aircraft starts from this object's own position.
  const glm::vec3 at = map ? map->pointSpawnPlane() : Obj().Position();
  BasePlane* plane = engine::Instantiate(*prototype, at, 0.0f, ObjPtr());
  if (plane) plane->Initialized(at, true);
}

// The list is held by reference across the wait, so it must outlive the routine. Both callers pass
// a member of this component, not a temporary.
engine::Routine Test_SpawnPlane::TankAfter(float seconds, const std::vector<engine::Ref<BaseTank>>& list,
                                           size_t index) {
  co_await engine::Seconds(seconds);
  const BaseTank* prototype = list[index].Get();
  if (!prototype) co_return;
  // PointSpawn2 is read after the wait, so moving it affects tanks still to come; without it they
  // appear at this object.
  const glm::vec3 at = PointSpawn2 ? PointSpawn2->Position() : Obj().Position();
  if (BaseTank* tank = engine::Instantiate(*prototype, at, 0.0f, ObjPtr())) tank->Initialized();
}
