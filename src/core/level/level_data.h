#pragma once
// LevelData: the root of a level map. Everything of one battle lives under it: the terrain
// modules, the background, the player's tank and drones, the enemies of its wave spawner and the
// billboards. It places the player at the start and after a revive, keeps the revive point on
// the ground under the tank, and keeps the lists of living enemies and aircraft that targeting
// searches. The commander map derives from it.

#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>

#include "data/level/level.h"
#include "engine/core/component.h"
#include "engine/core/layers.h"
#include "engine/core/object.h"

class AircraftFace;
class BaseEnemy;
class BaseTank;
class PlayerController;
class SpawnEnemyCtl;
class SupplyPlaneFace;
struct DataTankInfor;

class LevelData : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  void OnFrame() override;
  void OnDestroy() override;

  /// Starts the map's set-up: the player, the background, the enemy count and the billboards.
  virtual void InitLevel();
  /// Puts a fresh tank of the current model at spawnPoint with hpRate of its health (1: full),
  /// replacing the old one after a revive.
  virtual void InitPlayer(glm::vec3 spawnPoint, float hpRate);
  /// The unit made for a deck entry; none on an ordinary map.
  virtual PlayerController* GetPlayerCtrl(const DataTankInfor& tankInfor);
  virtual void RemovePlayerCtrl(PlayerController* player);

  /// Makes the player's equipped support drones.
  void InitDrone(PlayerController& player);
  /// Enters an enemy into ListEnemy, or into ListPlane for aircraft; one of the wrong class enters
  /// as an empty entry.
  void AddToList(BaseEnemy* enemy, TypeEnemy kind);
  void RemoveToList(BaseEnemy* enemy, TypeEnemy kind);
  /// Places the in-battle billboards beside the ground near sPoint.
  void GenAdMix(glm::vec3 sPoint);
  /// Moves every billboard by a sixth of the tank's x motion dx.
  void AdMixPosChange(float dx);
  /// Sends a supply plane, unless one is still out or a repair kit lies on the map.
  void SpawnBoostItem();

  glm::vec3 pointSpawnPlane() const;
  glm::vec3 pointSpawnWarning() const;
  glm::vec3 GetSpawnPoint();
  int32_t GetWaveCount() const;
  bool IsWaveBoss() const;
  void InitSpawn(const Level* plan, int32_t lvl);

  engine::Ref<PlayerController> Player;
  engine::Ref<SpawnEnemyCtl> spawnEnemy;
  engine::Ref<engine::Object> PointSpawn;
  glm::vec3 offsetRevive{0.0f, 10.0f, 0.0f};  // from the tank to where the revive probe starts
  engine::LayerMask layerGround;
  std::vector<engine::Ref<BaseTank>> ListEnemy;
  std::vector<engine::Ref<AircraftFace>> ListPlane;
  engine::Ref<SupplyPlaneFace> planeHealer;  // the supply plane's template (a PlaneHealer)
  engine::Ref<engine::Object> lastBoostItem;
  std::vector<engine::Ref<engine::Object>> baseAdCanvasObjects;
  glm::vec3 revivePoint{0.0f};
  int32_t seed = 0;

 protected:
  engine::Routine SetUp();
};
