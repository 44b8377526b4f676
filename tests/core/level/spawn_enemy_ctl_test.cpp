// The wave spawner: how a plan becomes waves, the kind roll, difficulty scaling, release by time
// and by driving, the end of a battle and the survival repeat.

#include "core/camera/camera_controller.h"
#include "core/level/level_fixture.h"
#include "core/player/player_controller.h"
#include "data/config/config_stats.h"
#include "data/tables/game_tables.h"
#include "enemies/bosses/boss_base.h"
#include "engine/base/numbers.h"
#include "engine/physics/collider2d.h"

namespace {

class SpawnEnemyCtlTest : public LevelTest {
 protected:
  /// A plan of waves with these slot counts, each wave's mix as given.
  static Level Plan(const std::vector<int>& slots, std::vector<Level::TypeSpawn> mix = {{100, TypeEnemy::SMALL}}) {
    Level plan;
    for (int count : slots) {
      Level::WaveData wave;
      for (int i = 0; i < count; ++i) wave.listTank.push_back(TankStats{10 + i, 100 + i, 1.0f});
      wave.typeSpawns = mix;
      plan.listWave.push_back(wave);
    }
    return plan;
  }

  SpawnEnemyCtl* Spawner(GameMode mode) {
    LevelData* map = EmptyMap(mode);
    return map ? map->spawnEnemy.Get() : nullptr;
  }

  /// Every ground kind draws this probe; the player's tank is a probe too, so the spawner runs.
  void FillRegistry() {
    probe = Probe("Probe");
    for (TypeEnemy kind : {TypeEnemy::SMALL, TypeEnemy::MEDIUM, TypeEnemy::BIG})
      levels->dicEnemyTank[kind] = {engine::Ref<BaseTank>(probe), engine::Ref<BaseTank>(probe),
                                    engine::Ref<BaseTank>(probe)};
  }

  /// The enemies under the spawner, in release order.
  std::vector<ProbeTank*> Released(SpawnEnemyCtl& spawner) {
    return spawner.Obj().GetComponentsInChildren<ProbeTank>();
  }

  ProbeTank* probe = nullptr;
};

TEST_F(SpawnEnemyCtlTest, EveryFourthAdventureLevelEndsWithABossWave) {
  for (int32_t lvl : {8, 9}) {
    SpawnEnemyCtl* spawner = Spawner(GameMode::ADVENTURE);
    ASSERT_NE(spawner, nullptr);
    const Level plan = Plan({2, 3});
    spawner->Initialized(&plan, lvl);
    ASSERT_EQ(spawner->waves.size(), lvl == 8 ? 3u : 2u) << lvl;
    EXPECT_EQ(spawner->GetEnemyCount(), lvl == 8 ? 6 : 5);
    if (lvl == 8) {
      const SpawnEnemyCtl::Wave& boss = spawner->waves.back();
      EXPECT_EQ(boss.enemy.size(), 1u);
      EXPECT_TRUE(boss.typeSpawn.empty());
      ASSERT_EQ(boss.listTank.size(), 1u);
      EXPECT_EQ(boss.listTank[0].tankHp, ConfigStats::CalculatorBossStats(2).tankHp);
    }
    for (size_t w = 0; w < 2; ++w) {
      EXPECT_GE(spawner->waves[w].rate, 1.5f);
      EXPECT_LE(spawner->waves[w].rate, 3.5f);
    }
    EXPECT_GE(spawner->posNextWave, 0.1f);
    EXPECT_LE(spawner->posNextWave, 0.3f);
    EXPECT_FLOAT_EQ(spawner->waveCD, spawner->timeDelayFirstWave);
  }
}

TEST_F(SpawnEnemyCtlTest, TheTutorialBattleOpensAtOnceWithTheThirdSmallTemplate) {
  FillRegistry();
  ProbeTank* third = Probe("Third");
  levels->dicEnemyTank[TypeEnemy::SMALL][2] = engine::Ref<BaseTank>(third);
  SpawnEnemyCtl* spawner = Spawner(GameMode::ADVENTURE);
  const Level plan = Plan({1, 2});
  spawner->Initialized(&plan, 1);
  EXPECT_FLOAT_EQ(spawner->waveCD, 0.45f);
  EXPECT_FLOAT_EQ(spawner->posNextWave, 0.0f);
  EXPECT_EQ(spawner->waves[0].enemy[0].Get(), third);
  EXPECT_EQ(spawner->waves[1].enemy[0].Get(), nullptr);
}

TEST_F(SpawnEnemyCtlTest, KindRolls) {
  SpawnEnemyCtl* spawner = Spawner(GameMode::ADVENTURE);
  const std::vector<Level::TypeSpawn> smallOrPlane = {{60, TypeEnemy::SMALL}, {100, TypeEnemy::PLANE}};
  const std::vector<Level::TypeSpawn> mediumOrPlane = {{50, TypeEnemy::PLANE}, {100, TypeEnemy::MEDIUM}};
  int planes = 0;
  for (int i = 0; i < 300; ++i) {
    spawner->nextWave = 0;
    // The first wave never gets aircraft: a plane roll takes the next row, or SMALL past the last.
    EXPECT_EQ(spawner->GetRandomTypeEnemy(smallOrPlane, true), TypeEnemy::SMALL);
    EXPECT_NE(spawner->GetRandomTypeEnemy(mediumOrPlane, true), TypeEnemy::PLANE);
    spawner->nextWave = 1;
    planes += spawner->GetRandomTypeEnemy(smallOrPlane, true) == TypeEnemy::PLANE;
    // Once an aircraft is out, the rest of its wave is SMALL.
    EXPECT_EQ(spawner->GetRandomTypeEnemy(mediumOrPlane, false), TypeEnemy::SMALL);
  }
  EXPECT_GT(planes, 60);
  EXPECT_LT(planes, 180);
}

TEST_F(SpawnEnemyCtlTest, DifficultyScalesOnlyAdventureEnemies) {
  SpawnEnemyCtl* spawner = Spawner(GameMode::ADVENTURE);
  LevelDiff hard;
  hard.buffDameRate = 1.5f;
  hard.buffHpRate = 1.2f;
  levels->currentLeveDiff = &hard;
  int32_t dmg = 10, hp = 101;
  spawner->SetEnemyStartsDiff(dmg, hp);
  EXPECT_EQ(dmg, 15);
  EXPECT_EQ(hp, 121);
  manager->gameMode = GameMode::SURVIVAL;
  dmg = 10;
  hp = 101;
  spawner->SetEnemyStartsDiff(dmg, hp);
  EXPECT_EQ(dmg, 10);
  EXPECT_EQ(hp, 101);
  levels->currentLeveDiff = nullptr;
}

/// A battle of probes: the spawner runs against a probe player that never drives.
class SpawnerBattle : public SpawnEnemyCtlTest {
 protected:
  SpawnEnemyCtl* Begin(GameMode mode, const Level& plan, int32_t lvl) {
    FillRegistry();
    SpawnEnemyCtl* spawner = Spawner(mode);
    spawner->Initialized(&plan, lvl);
    // The player's tank only has to be there; it never drives.
    engine::Object* tank = scene.CreateObject("Player");
    tank->SetActive(false);
    player = tank->AddComponent<PlayerController>();
    spawner->playerController.Reset(player);
    manager->gameState = GameState::PLAYING;
    return spawner;
  }
  /// Counts every released enemy as killed.
  void KillAll(SpawnEnemyCtl& spawner) { gameplay->enemyKill = static_cast<int32_t>(Released(spawner).size()); }

  PlayerController* player = nullptr;
};

TEST_F(SpawnerBattle, AWaveReleasesOneEnemyEachRateAndWaitsAfterTheLast) {
  SpawnEnemyCtl* spawner = Begin(GameMode::ADVENTURE, Plan({3, 1}), 2);
  spawner->waves[0].rate = 2.0f;
  spawner->waveCD = 0.0f;
  spawner->timeNextWave = 0.0f;
  PlayerController::distanceMove = 1.0f;  // driven past the release distance
  scene.Tick();
  EXPECT_EQ(spawner->spawnState, SpawnState::Spawning);
  EXPECT_EQ(Released(*spawner).size(), 1u);
  RunSeconds(2.05);
  EXPECT_EQ(Released(*spawner).size(), 2u);
  RunSeconds(2.0);
  EXPECT_EQ(Released(*spawner).size(), 3u);
  EXPECT_EQ(spawner->spawnState, SpawnState::Spawning);
  RunSeconds(2.0);
  EXPECT_EQ(spawner->spawnState, SpawnState::Watting);
  // Each enemy got its slot's stats.
  const auto released = Released(*spawner);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(released[static_cast<size_t>(i)]->startDmg, 10 + i);
    EXPECT_EQ(released[static_cast<size_t>(i)]->startHp, 100 + i);
  }
  PlayerController::distanceMove = 0.0f;
}

TEST_F(SpawnerBattle, TheNextWaveComesAfterDrivingOrAHundredSeconds) {
  SpawnEnemyCtl* spawner = Begin(GameMode::ADVENTURE, Plan({1, 1}), 2);
  PlayerController::distanceMove = 1.0f;
  spawner->waveCD = 0.0f;
  RunSeconds(4.0);
  ASSERT_EQ(Released(*spawner).size(), 1u);
  KillAll(*spawner);
  RunSeconds(0.5);
  EXPECT_EQ(spawner->nextWave, 1);
  EXPECT_FLOAT_EQ(spawner->lastPlayerPoint, 1.0f);
  EXPECT_GE(spawner->posNextWave, 0.5f);
  EXPECT_LE(spawner->posNextWave, 1.5f);
  EXPECT_FLOAT_EQ(spawner->timeNextWave, -100.0f);
  // Without driving: 99 seconds are not enough, 100 are.
  RunSeconds(98.0);
  EXPECT_EQ(Released(*spawner).size(), 1u);
  RunSeconds(2.0);
  EXPECT_EQ(Released(*spawner).size(), 2u);
  PlayerController::distanceMove = 0.0f;
}

TEST_F(SpawnerBattle, TheLastClearedWaveWinsOnceAndReleasesNothingMore) {
  SpawnEnemyCtl* spawner = Begin(GameMode::ADVENTURE, Plan({1}), 2);
  PlayerController::distanceMove = 1.0f;
  spawner->waveCD = 0.0f;
  RunSeconds(4.0);
  ASSERT_EQ(Released(*spawner).size(), 1u);
  KillAll(*spawner);
  // The win comes on the frame the alive check runs, and the same frame releases nothing.
  for (int i = 0; i < 120 && manager->gameState == GameState::PLAYING; ++i) scene.Tick();
  EXPECT_EQ(manager->gameState, GameState::GAMEOVER);
  EXPECT_EQ(spawner->spawnState, SpawnState::Counting);
  EXPECT_EQ(Released(*spawner).size(), 1u);
  PlayerController::distanceMove = 0.0f;
}

TEST_F(SpawnerBattle, AClearedBossWaveWinsWithoutASecondBoss) {
  // The boss slot already holds its template, as after the boss went out.
  SpawnEnemyCtl* spawner = Begin(GameMode::ADVENTURE, Plan({1}), 4);
  ASSERT_EQ(spawner->waves.size(), 2u);
  spawner->waves[1].enemy[0].Reset(Probe("Boss"));
  spawner->nextWave = 1;
  spawner->isBossWave = true;
  spawner->spawnState = SpawnState::Watting;
  gameplay->enemyKill = spawner->GetEnemyCount();
  spawner->searchCD = 0.0f;
  PlayerController::distanceMove = 5.0f;  // far past any release rule
  scene.Tick();
  PlayerController::distanceMove = 0.0f;
  EXPECT_EQ(manager->gameState, GameState::GAMEOVER);
  EXPECT_TRUE(Released(*spawner).empty());
}

TEST_F(SpawnerBattle, SurvivalRepeatsItsLastWaveAndLeavesOutKindsThatDoNotFit) {
  // The last wave has been out once: its slots hold ground templates. Its repeats roll aircraft
  // for half their first slots, which a ground template cannot be.
  SpawnEnemyCtl* spawner =
      Begin(GameMode::SURVIVAL, Plan({1, 3}, {{50, TypeEnemy::SMALL}, {100, TypeEnemy::PLANE}}), 1);
  for (auto& slot : spawner->waves[1].enemy) slot.Reset(probe);
  levels->dicEnemy[TypeEnemy::PLANE] = {0};  // the game has aircraft, so a plane roll stays one
  spawner->waves[1].rate = 0.1f;
  spawner->nextWave = 1;
  spawner->waveCD = 0.0f;
  PlayerController::distanceMove = 5.0f;
  int passes = 0;
  SpawnState last = spawner->spawnState;
  for (int tick = 0; tick < 60 * 20; ++tick) {
    // The first pass was all killed long ago; the kill count only grows past the slot total.
    gameplay->enemyKill = spawner->GetEnemyCount() + static_cast<int32_t>(Released(*spawner).size());
    scene.Tick();
    if (spawner->spawnState == SpawnState::Spawning && last != SpawnState::Spawning) ++passes;
    last = spawner->spawnState;
  }
  EXPECT_EQ(spawner->nextWave, 1);
  const size_t released = Released(*spawner).size();
  ASSERT_GT(passes, 10);
  // Two or three of each pass's three enemies: an aircraft roll on the first slot is left out.
  EXPECT_GE(released, static_cast<size_t>((passes - 1) * 2));
  EXPECT_LT(released, static_cast<size_t>(passes * 3));
  LevelData* map = levels->currentMap.Get();
  EXPECT_TRUE(map->ListPlane.empty());
  EXPECT_EQ(map->ListEnemy.size(), released);
  for (const auto& tank : map->ListEnemy) EXPECT_NE(tank.Get(), nullptr);
  EXPECT_EQ(manager->gameState, GameState::PLAYING);
  PlayerController::distanceMove = 0.0f;
}

// A boss slot that already holds its template (a map made with its waves) still gets the numbers
// of its boss level, not those of boss level 0.
TEST_F(SpawnerBattle, AReadyMadeBossGetsTheStatsOfItsBossLevel) {
  SpawnEnemyCtl* spawner = Begin(GameMode::ADVENTURE, Plan({1}), 8);
  std::vector<std::string> errors;
  auto bossTemplate = engine::Template::Parse(R"({ "BossBase": {} })", "Boss", errors);
  ASSERT_TRUE(errors.empty());
  templates.push_back(bossTemplate);
  spawner->waves[1].enemy[0].Reset(bossTemplate->Root()->GetComponent<BossBase>());
  scene.CreateObject("CameraRig")->AddComponent<CameraController>();  // the boss's intro asks for it
  spawner->nextWave = 1;
  spawner->isBossWave = true;
  spawner->waveCD = 0.0f;
  spawner->timeNextWave = 0.0f;
  PlayerController::distanceMove = 5.0f;
  scene.Tick();
  PlayerController::distanceMove = 0.0f;
  const auto bosses = spawner->Obj().GetComponentsInChildren<BossBase>();
  ASSERT_EQ(bosses.size(), 1u);
  const auto& rows = data::tables::GameTables::Get().bossStats.bossStatsDatas;
  ASSERT_GE(rows.size(), 2u);
  EXPECT_EQ(bosses[0]->maxHealth,
            engine::TruncToInt(ConfigStats::GetBossHpRate(2) * static_cast<float>(rows[1].heath)));
  EXPECT_EQ(bosses[0]->damage,
            engine::TruncToInt(ConfigStats::GetBossDamageRate(2) * static_cast<float>(rows[1].damage)));
}

// Enemies that wait (as in the first battle's lessons) stand where the next one drops: each new
// one lands on the ground to the right of those already there, and the wave stands in a row.
TEST_F(SpawnerBattle, WaitingEnemiesStandInARowOnTheGround) {
  SpawnEnemyCtl* spawner = Begin(GameMode::ADVENTURE, Plan({4}), 2);
  engine::Object* ground = scene.CreateObject("Ground");
  ground->SetLayer(engine::Layers::NameToLayer("Ground"));
  ground->SetPosition(glm::vec2(40.0f, -1.0f));
  ground->AddComponent<engine::BoxCollider2D>()->SetSize({200.0f, 2.0f});
  std::vector<std::string> errors;
  auto solid = engine::Template::Parse(
      R"({ "ProbeTank": {}, "Rigidbody2D": {}, "BoxCollider2D": { "size": [4, 1.5] } })", "Solid", errors);
  ASSERT_TRUE(errors.empty());
  templates.push_back(solid);
  for (TypeEnemy kind : {TypeEnemy::SMALL, TypeEnemy::MEDIUM, TypeEnemy::BIG})
    for (auto& entry : levels->dicEnemyTank[kind]) entry.Reset(solid->Root()->GetComponent<ProbeTank>());
  spawner->waves[0].rate = 0.5f;
  spawner->waveCD = 0.0f;
  spawner->timeNextWave = 0.0f;
  PlayerController::distanceMove = 1.0f;
  RunSeconds(4.0);
  PlayerController::distanceMove = 0.0f;

  const auto released = Released(*spawner);
  ASSERT_EQ(released.size(), 4u);
  // The first drops where the ground probe says; nobody stood there.
  const glm::vec3 probe = spawner->offsetSpawnEnemy;
  EXPECT_NEAR(released[0]->Obj().Position().x, probe.x, 0.05f);
  for (size_t i = 0; i < released.size(); ++i) {
    SCOPED_TRACE(i);
    const engine::Bounds2D box = released[i]->Obj().GetComponent<engine::BoxCollider2D>()->Bounds();
    EXPECT_NEAR(box.min.y, 0.0f, 0.05f);  // resting on the ground, not on another enemy
    if (i == 0) continue;
    const engine::Bounds2D before = released[i - 1]->Obj().GetComponent<engine::BoxCollider2D>()->Bounds();
    EXPECT_GE(box.min.x, before.max.x + 1.0f);  // a clear gap, to the right of the one before
    EXPECT_LE(box.min.x, before.max.x + 2.0f);
  }
}

TEST_F(SpawnerBattle, NothingRunsOutsideThePlayingState) {
  SpawnEnemyCtl* spawner = Begin(GameMode::ADVENTURE, Plan({1}), 2);
  manager->gameState = GameState::PAUSE;
  const float countdown = spawner->waveCD;
  RunSeconds(5.0);
  EXPECT_FLOAT_EQ(spawner->waveCD, countdown);
  EXPECT_TRUE(Released(*spawner).empty());
}

}  // namespace
