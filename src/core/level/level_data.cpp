#include "core/level/level_data.h"

#include "core/level/spawn_enemy_ctl.h"

#include "engine/core/component_types.h"

ENGINE_COMPONENT(LevelData);

void LevelData::Describe(engine::Fields& fields) {
  fields("spawnEnemy", spawnEnemy)("PointSpawn", PointSpawn)("offsetRevive", offsetRevive);
  fields("layerGround", layerGround)("planeHealer", planeHealer);
}

void LevelData::OnFrame() {}
void LevelData::OnDestroy() {}
void LevelData::InitLevel() {}
void LevelData::InitPlayer(glm::vec3, float) {}
PlayerController* LevelData::GetPlayerCtrl(const DataTankInfor&) { return nullptr; }
void LevelData::RemovePlayerCtrl(PlayerController*) {}
void LevelData::InitDrone(PlayerController&) {}
void LevelData::AddToList(BaseEnemy*, TypeEnemy) {}
void LevelData::RemoveToList(BaseEnemy*, TypeEnemy) {}
void LevelData::GenAdMix(glm::vec3) {}
void LevelData::AdMixPosChange(float) {}
void LevelData::SpawnBoostItem() {}
glm::vec3 LevelData::pointSpawnPlane() const { return glm::vec3(0.0f); }
glm::vec3 LevelData::pointSpawnWarning() const { return glm::vec3(0.0f); }
glm::vec3 LevelData::GetSpawnPoint() { return glm::vec3(0.0f); }
int32_t LevelData::GetWaveCount() const { return 0; }
bool LevelData::IsWaveBoss() const { return false; }
void LevelData::InitSpawn(const Level*, int32_t) {}
engine::Routine LevelData::SetUp() { co_return; }
