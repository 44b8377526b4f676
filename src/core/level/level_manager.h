#pragma once
// LevelManager turns "play level n of this mode" into a running map. It seeds the battle's
// generator, takes the wave plan from the balancing values, loads the level's own map or else the
// mode's empty map with endless terrain made of modules, gives the ground and the sky the battle's
// theme, and keeps the terrain growing ahead of (and, when allowed, behind) the tank. It also
// keeps the battle-wide counters, the chosen difficulty and the registry of enemy and boss
// templates that the wave spawner draws from.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "core/level/scenery.h"
#include "data/game_mode.h"
#include "data/level/level.h"
#include "data/level/level_diff_group.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/template.h"
#include "engine/drawing/sprite_asset.h"
#include "framework/singleton.h"

class BaseEnemy;
class BasePlane;
class BaseTank;
class LevelData;

/// One piece of endless terrain: a spline ground whose second point and last-but-one point are
/// the joints where the neighbours meet it.
class Module : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  /// Reads the joints from the first spline in the module.
  void Initialized();

  int32_t startPoint = 1;  // index of the spline point that is the left joint
  glm::vec3 topLeft{0.0f};
  glm::vec3 topRight{0.0f};
};

/// Marks the ground object of a module; it has no behaviour of its own.
class GroundGenerate : public engine::Component {};

/// The look of the ground of one theme: the fill below the curve and the strip along it.
struct GroundLook {
  engine::Asset<engine::SpriteAsset> fill;
  engine::Asset<engine::SpriteAsset> edge;

  void Describe(engine::Fields& fields) { fields("fill", fill)("edge", edge); }
};

class LevelManager : public Singleton<LevelManager> {
 public:
  static constexpr int32_t LengthFistSpawn = 2;  // modules right of the start module
  static constexpr int32_t moduleStartLength = 1;
  static constexpr int32_t LengthSpawn = 1;  // modules added per extension

  LevelManager();
  /// A copy from the scene template takes the scene values and none of a battle's state.
  LevelManager(const LevelManager& other);
  void Describe(engine::Fields& fields) override;
  void OnCreate() override;

  void InitLevel(int32_t level);
  LevelData* getLevelData(int32_t currLvGame);
  void ChooseDiffLevel(GameMode mode, ELevelDiff diff);
  /// Records the difficulty just won; true when it is higher than the one stored.
  bool PassLevelDiff();

  void GenerateModule();
  Module* SpawnModule(int32_t idx, glm::vec3 point, int32_t dir);
  /// Extends the terrain ahead of (and behind) the tank; at most once every 3 seconds.
  void OnPlayerMove(glm::vec3 position);

  void GenIdBackGround();
  void GenerateBackGround();
  /// Gives every ground spline of the object the theme's look and rebuilds its collider.
  void SetGroundSpriteShape(engine::Object& module);

  /// A ground template of that kind (idEnemy -1: a random pick), or a boss or aircraft template.
  BaseEnemy* GetRandomEnemy(TypeEnemy enemyType, int32_t idEnemy);
  BaseEnemy* GetBoss(int32_t level);
  int32_t GetWaveCount() const;
  glm::vec3 GetSpawnPoint();

  int32_t GroundIdx() const { return groundIndex; }

  // Scene values.
  LevelDiffCtrl levelDiffCtrl;
  std::vector<engine::Ref<BaseTank>> listEnemy;
  // The small foes that bosses send out (suicide tanks, summoned units). They stand in no wave, as
  // they count no kill; they load with the content, so that the quiet tick that reads the boss
  // does not read them as well.
  std::vector<engine::Ref<BaseTank>> listMinion;
  std::vector<std::string> listBossDir;
  std::vector<std::string> listEnemyDir;
  std::vector<std::string> listPlaneEnemyDir;
  std::vector<engine::Ref<engine::Object>> backGround;
  std::vector<GroundLook> ground;
  std::vector<std::string> groundCf;  // "theme,lowest level,highest level"
  int32_t m_numOfLevelCommander = 1;

  // Battle state.
  LevelDiff* currentLeveDiff = nullptr;
  engine::Ref<LevelData> currentMap;
  std::shared_ptr<Level> level;  // the wave plan of the battle; none in commander mode
  int32_t levelIndex = 0;
  std::map<TypeEnemy, std::vector<engine::Ref<BaseTank>>> dicEnemyTank;
  std::map<TypeEnemy, std::vector<int32_t>> dicEnemy;
  std::vector<engine::Ref<BaseEnemy>> listCacheBoss;  // loaded on first use, one per row of listBossDir
  std::vector<engine::Ref<BaseEnemy>> listCachePlaneEnemy;
  std::vector<std::shared_ptr<engine::Template>> allModule;
  std::vector<engine::Ref<Module>> activeModule;
  float lastMoveCheck = 0.0f;  // game seconds of the last extension
  engine::Ref<engine::Object> curGround;
  int32_t groundIndex = 0;
  int32_t chestAmount = 0;
  float timePlayBoss = 0.0f;  // seconds left of a boss fight
  int32_t damageBossMode = 0;
  int32_t countLose = 0;
  std::map<GameMode, std::string> m_dicPathGameMode;
  std::map<GameMode, std::string> m_dicPathGameModeDf;

 private:
  /// Takes the enemy registry, the themes and the theme table from a content template, for a scene
  /// whose manager carries only its difficulty table.
  void UseContent(const std::string& path);
  /// Seeds the battle's generator from a fresh identifier and returns the seed.
  int32_t SeedBattle();
  void InitBattle(int32_t level, const std::function<Level()>& buildPlan);
  void InitModeCommander();
  int32_t RandomModuleIndex();
  /// listEnemy grouped by each template's kind, in list order.
  void GroupEnemyTemplates();
  BaseEnemy* EnemyOfTemplate(const engine::Ref<BaseTank>& tank) const;
  /// Hands the battle's wave plan to the drop list.
  void SetBattleDrops();
  /// Places the first module so that its left joint stays closed after the start module is gone.
  void KeepLeftWall();
  /// The enemy template of a "kind-path" row, loaded on first use into its cache slot.
  BaseEnemy* TemplateOfRow(const std::vector<std::string>& rows, std::vector<engine::Ref<BaseEnemy>>& cache,
                           int32_t row);

  std::vector<std::shared_ptr<engine::Template>> keptTemplates;  // keeps cached enemy templates alive
  engine::Ref<engine::Object> leftWall;
  glm::vec3 leftWallOffset{0.0f};  // from the first module's left joint to the wall
};
