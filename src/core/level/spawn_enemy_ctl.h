#pragma once
// SpawnEnemyCtl: the wave spawner of a level map. It turns the battle's wave plan into waves,
// releases each one when the player has driven right long enough or waited long enough, rolls
// every enemy's kind from the wave's mix, takes its template from the level manager, drops it
// near the player (aircraft ahead of the camera), hands it its health and damage, notices when a
// wave is dead and declares the battle won after the last one. Every fourth adventure level ends
// with a boss wave; in a boss fight the one wave is the boss. Survival repeats its last wave for
// ever.

#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>

#include "core/level/base_enemy.h"
#include "core/level/stand_still.h"
#include "data/level/level.h"
#include "data/roster/tank_stats.h"
#include "engine/core/component.h"
#include "engine/core/layers.h"
#include "engine/core/object.h"

class PlayerController;

ENGINE_ENUM(SpawnState, int32_t, Spawning = 0, Watting = 1, Counting = 2)

/// The marker of an incoming aircraft: it flickers a few times where the aircraft will come in.
class Warning : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

  /// Shows and hides the marker flickCount times, `time` seconds each way.
  void Flick();

  engine::Ref<engine::Object> ObjWarning;
  int32_t flickCount = 3;
  float time = 0.1f;  // seconds the marker stays shown, and hidden, per flicker

 private:
  engine::Routine FlickRoutine(float seconds);
};

class SpawnEnemyCtl : public engine::Component {
 public:
  /// One wave: its enemy slots (an empty slot gets a rolled template when it is released), its
  /// enemy mix, the stats of each slot and the pause between two releases.
  struct Wave {
    std::vector<engine::Ref<BaseEnemy>> enemy;
    std::vector<Level::TypeSpawn> typeSpawn;
    std::vector<TankStats> listTank;
    float rate = 0.0f;  // seconds between two releases within the wave

    void Describe(engine::Fields& fields);
  };

  void Describe(engine::Fields& fields) override;
  void OnFrame() override;

  /// Builds the waves from the battle's plan. A map loaded with ready-made waves is never given it.
  virtual void Initialized(const Level* plan, int32_t lvl);
  /// Fills the boss wave's slot with the battle's boss, its template and rigs read, so that neither
  /// loads in the tick the boss arrives. Nothing for a battle without a boss or with the slot filled.
  void PreloadBoss();
  /// Where the next ground enemy is dropped: a probe down onto the ground ahead of the tank.
  virtual glm::vec3 spawnPoint();

  /// Where aircraft come in: the camera rig plus offsetSpawnPlane.
  glm::vec3 pointSpawnPlane() const;
  /// The right edge of the screen, three quarters up, a little inside: the aircraft warning.
  glm::vec3 pointSpawnWarning() const;
  /// The number of enemy slots of all waves.
  int32_t GetEnemyCount() const;

  /// Makes the enemy under this spawner, enters it into the map's lists and puts it in place.
  BaseEnemy* SpawnEnemy(const BaseEnemy& enemyTemplate, TypeEnemy kind);
  /// Rolls a kind from a wave's mix; the first wave never gets aircraft, and once an aircraft is
  /// out the rest of its wave are SMALL.
  TypeEnemy GetRandomTypeEnemy(const std::vector<Level::TypeSpawn>& rows, bool isSpawnPlan);
  /// Scales an adventure enemy's numbers by the chosen difficulty.
  void SetEnemyStartsDiff(int32_t& dmg, int32_t& hp) const;

  engine::Ref<PlayerController> playerController;
  glm::vec3 offsetSpawnEnemy{12.0f, 6.0f, 0.0f};  // from the tank to where the ground probe starts
  engine::LayerMask layerGround;
  glm::vec3 offsetSpawnPlane{25.0f, 7.0f, 0.0f};
  std::vector<Wave> waves;
  int32_t nextWave = 0;
  float timeDelayFirstWave = 2.0f;  // seconds
  float waveCD = 0.0f;              // seconds; a wave goes out only at 0 or below
  SpawnState spawnState = SpawnState::Counting;
  bool isBossWave = false;
  float lastPlayerPoint = 0.0f;  // the forward-drive clock when the last wave was cleared
  float posNextWave = 0.0f;      // seconds of driving right that release the next wave
  float timeNextWave = 0.0f;     // <= 0: the next wave also goes once waveCD falls below it
  int32_t level = 0;
  float searchCD = 1.0f;  // seconds to the next check of living enemies

 protected:
  /// True while the released enemies of the waves so far are not all dead.
  bool EnemiesAlive();
  /// Moves on to the next wave; true when that was the last and the battle is won.
  bool WaveComplete();
  engine::Routine ReleaseWave(int32_t waveIndex);
  void BossBaseStats(int32_t bossLevel, const Wave& wave, int32_t& hp, int32_t& dmg) const;
  /// Moves a newly dropped ground enemy along to the right until it lands clear of the enemies
  /// already standing there; where nobody stands it stays where it was dropped.
  void StandClearOfWaiting(engine::Object& newcomer);

  engine::RoutineHandle releaseHandle;

 private:
  StandStill standStill_;
};
