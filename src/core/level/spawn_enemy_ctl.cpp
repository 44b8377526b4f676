#include "core/level/spawn_enemy_ctl.h"

#include "engine/core/component_types.h"

ENGINE_COMPONENT(Warning);
ENGINE_COMPONENT(SpawnEnemyCtl);

void Warning::Describe(engine::Fields& fields) {
  fields("ObjWarning", ObjWarning)("flickCount", flickCount)("time", time);
}

void Warning::Flick() { StartRoutine(FlickRoutine(time)); }

engine::Routine Warning::FlickRoutine(float seconds) {
  for (int32_t i = 0; i < flickCount; ++i) {
    co_await engine::Seconds(seconds);
    if (engine::Object* marker = ObjWarning.Get()) marker->SetActive(true);
    co_await engine::Seconds(seconds);
    if (engine::Object* marker = ObjWarning.Get()) marker->SetActive(false);
  }
}

void SpawnEnemyCtl::Wave::Describe(engine::Fields& fields) {
  fields("enemy", enemy)("listTank", listTank)("rate", rate);
}

void SpawnEnemyCtl::Describe(engine::Fields& fields) {
  fields("offsetSpawnEnemy", offsetSpawnEnemy)("layerGround", layerGround)("offsetSpawnPlane", offsetSpawnPlane);
  fields("waves", waves)("timeDelayFirstWave", timeDelayFirstWave)("waveCD", waveCD)("posNextWave", posNextWave);
  fields("timeNextWave", timeNextWave)("level", level);
}

void SpawnEnemyCtl::OnFrame() {}
void SpawnEnemyCtl::Initialized(const Level*, int32_t) {}
glm::vec3 SpawnEnemyCtl::spawnPoint() { return glm::vec3(0.0f); }
glm::vec3 SpawnEnemyCtl::pointSpawnPlane() const { return glm::vec3(0.0f); }
glm::vec3 SpawnEnemyCtl::pointSpawnWarning() const { return glm::vec3(0.0f); }
int32_t SpawnEnemyCtl::GetEnemyCount() const {
  int32_t total = 0;
  for (const Wave& wave : waves) total += static_cast<int32_t>(wave.enemy.size());
  return total;
}
BaseEnemy* SpawnEnemyCtl::SpawnEnemy(const BaseEnemy&, TypeEnemy) { return nullptr; }
TypeEnemy SpawnEnemyCtl::GetRandomTypeEnemy(const std::vector<Level::TypeSpawn>&, bool) { return TypeEnemy::SMALL; }
void SpawnEnemyCtl::SetEnemyStartsDiff(int32_t&, int32_t&) const {}
bool SpawnEnemyCtl::EnemiesAlive() { return false; }
void SpawnEnemyCtl::WaveComplete() {}
engine::Routine SpawnEnemyCtl::ReleaseWave(int32_t) { co_return; }
void SpawnEnemyCtl::BossBaseStats(int32_t, const Wave&, int32_t&, int32_t&) const {}
