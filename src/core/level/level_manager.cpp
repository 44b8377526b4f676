#include "core/level/level_manager.h"

#include "engine/core/component_types.h"

ENGINE_COMPONENT(Module);
ENGINE_COMPONENT(GroundGenerate);
ENGINE_COMPONENT(Parallax);
ENGINE_COMPONENT(TextureTiling);
ENGINE_COMPONENT(LevelManager);

void Module::Describe(engine::Fields& fields) { fields("startPoint", startPoint); }
void Module::Initialized() {}

void Parallax::Describe(engine::Fields& fields) {
  fields("parallaxEffect", parallaxEffect)("canMove", canMove)("fixedInCamera", fixedInCamera);
}
void Parallax::OnStart() {}
void Parallax::OnFrame() {}

void TextureTiling::Describe(engine::Fields& fields) { fields("speed", speed); }
void TextureTiling::OnStart() {}
void TextureTiling::OnFrame() {}

void LevelManager::Describe(engine::Fields& fields) {
  fields("levelDiffCtrl", levelDiffCtrl)("listBossDir", listBossDir);
  fields("listEnemyDir", listEnemyDir)("listPlaneEnemyDir", listPlaneEnemyDir)("backGround", backGround);
  fields("ground", ground)("groundCf", groundCf)("m_numOfLevelCommander", m_numOfLevelCommander);
}

void LevelManager::OnCreate() { Singleton::OnCreate(); }
void LevelManager::InitLevel(int32_t) {}
LevelData* LevelManager::getLevelData(int32_t) { return nullptr; }
void LevelManager::ChooseDiffLevel(GameMode, ELevelDiff) {}
bool LevelManager::PassLevelDiff() { return false; }
void LevelManager::GenerateModule() {}
Module* LevelManager::SpawnModule(int32_t, glm::vec3, int32_t) { return nullptr; }
void LevelManager::OnPlayerMove(glm::vec3) {}
void LevelManager::GenIdBackGround() {}
void LevelManager::GenerateBackGround() {}
void LevelManager::SetGroundSpriteShape(engine::Object&) {}
BaseEnemy* LevelManager::GetRandomEnemy(TypeEnemy, int32_t) { return nullptr; }
BaseEnemy* LevelManager::GetBoss(int32_t) { return nullptr; }
int32_t LevelManager::GetWaveCount() const { return 0; }
glm::vec3 LevelManager::GetSpawnPoint() { return glm::vec3(0.0f); }
void LevelManager::InitBattle(int32_t, Level) {}
void LevelManager::InitModeCommander() {}
int32_t LevelManager::RandomModuleIndex() { return 0; }
engine::Object* LevelManager::LoadTemplate(const std::string&) { return nullptr; }
