/*
 * Runs the waves of a battle from the level's plan to the win or the loss. Initialized must come
 * first: it turns the plan into waves with empty enemy slots, and PreloadBoss may then fill the
 * boss's slot early. OnFrame drives the states: it counts waveCD down, starts ReleaseWave for the
 * wave at nextWave, and afterwards compares the kill count with the slots released so far. When
 * that is reached, WaveComplete either arms the next wave or reports the win. The spawning helpers
 * place each newcomer relative to the player or the camera and scale its stats by difficulty.
 */
#include "core/level/spawn_enemy_ctl.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "ads/ads_helper.h"
#include "core/camera/camera_controller.h"
#include "core/flow/gameplay_ctrl.h"
#include "core/game_manager.h"
#include "core/level/level_data.h"
#include "core/level/level_manager.h"
#include "core/player/player_controller.h"
#include "core/unit/enemy_faces.h"
#include "data/config/config_stats.h"
#include "data/quests/quest_manager.h"
#include "data/tables/game_tables.h"
#include "engine/base/log.h"
#include "engine/base/numbers.h"
#include "engine/core/component_types.h"
#include "engine/core/scene.h"
#include "engine/core/template.h"
#include "engine/drawing/camera.h"
#include "engine/drawing/render_system.h"
#include "engine/drawing/skeleton_animation.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics_world.h"

ENGINE_COMPONENT(Warning);
ENGINE_COMPONENT(SpawnEnemyCtl);

namespace {

constexpr float kBossFightFirstWave = 0.5f;  // seconds before the boss of a boss fight
constexpr float kTutorialFirstWave = 0.45f;  // seconds before the first wave of level 1
constexpr float kAliveCheckEvery = 0.1f;     // seconds between two checks of living enemies
constexpr float kGroundProbe = 200.0f;       // length of the downward spawn ray
constexpr float kBossWaveReach = 1.75f;      // the boss drops this much farther out
constexpr float kBossFightReach = 3.0f;
constexpr float kDropHeight = 2.5f;  // enemies drop from this far above the ground
constexpr float kBossFightDropHeight = 2.0f;
constexpr float kWarningInset = 1.5f;    // world units left of the screen's right edge
constexpr float kWarningHeight = 0.75f;  // share of the screen's height
constexpr float kHealthyWin = 0.75f;     // share of health kept that counts for the daily quest
constexpr float kBossIntroOrtho = 6.0f;
constexpr float kBossIntroSeconds = 1.25f;
constexpr float kBossFightIntroSeconds = 1.5f;
constexpr int kBossesPerLevel = 4;  // a boss wave on every fourth adventure level
constexpr int kTutorialEnemy = 2;   // the small template the tutorial battle opens with
constexpr int kReferenceTank = 12;  // the roster model that sets the stats of bosses past the table
constexpr int kReferenceCycle = 50;
constexpr int kReferenceLevelStep = 4;
constexpr int kReferenceLevelBase = 85;
constexpr int kBossHpFactor = 30;
constexpr int kBossDmgDivisor = 60;
constexpr int kPlayerHpFactor = 3;
constexpr float kWaitingGap = 1.5f;  // world units kept clear between a new enemy and one standing in its spot
constexpr int kMostMovesAlong = 16;  // enough places for any wave to stand in one row

/// The horizontal extent of a unit's solid colliders, or nothing when it has none.
std::optional<std::pair<float, float>> SolidExtent(const engine::Object& unit) {
  std::optional<std::pair<float, float>> extent;
  for (const engine::Collider* collider : unit.GetComponentsInChildren<engine::Collider>()) {
    // Triggers block nobody, and a collider without a shape has no box to measure, so neither may
    // widen the extent.
    if (collider->IsTrigger() || !collider->HasShape()) continue;
    const engine::Bounds2D box = collider->Bounds();
    if (!extent)
      extent = std::make_pair(box.min.x, box.max.x);
    else
      extent = std::make_pair(std::min(extent->first, box.min.x), std::max(extent->second, box.max.x));
  }
  return extent;
}

bool Playing() {
  GameManager* game = GameManager::Instance();
  return game && game->gameState == GameState::PLAYING;
}

// Reads the manager without a null test, so it may be called only while a GameManager exists.
GameMode Mode() { return GameManager::Instance()->gameMode; }

bool IsAircraft(TypeEnemy kind) { return kind == TypeEnemy::PLANE || kind == TypeEnemy::AIRENEMY; }

/// Whether a template can enter the map's list of that kind.
bool FitsKind(const BaseEnemy& enemy, TypeEnemy kind) {
  // Aircraft lists need the aircraft face and the other lists need a BaseTank; a null cast here
  // means the unit could not be stored under that kind.
  return IsAircraft(kind) ? dynamic_cast<const AircraftFace*>(&enemy) != nullptr
                          : dynamic_cast<const BaseTank*>(&enemy) != nullptr;
}

/// The boss's template with its rigs read, so that neither loads in the tick the boss arrives.
BaseEnemy* LoadBoss(LevelManager& levels, int32_t bossLevel) {
  BaseEnemy* boss = levels.GetBoss(bossLevel);
  // A null boss makes this cast null as well, which skips the rigs. The loop calls Get for its
  // loading effect and drops the result.
  if (const auto* unit = dynamic_cast<const engine::Component*>(boss)) {
    for (const auto* rig : unit->Obj().GetComponentsInChildren<engine::SkeletonAnimation>(true)) rig->skeleton.Get();
  }
  return boss;
}

}  // namespace

void Warning::Describe(engine::Fields& fields) {
  fields("ObjWarning", ObjWarning)("flickCount", flickCount)("time", time);
}

void Warning::Flick() { StartRoutine(FlickRoutine(time)); }

// Each flick waits first and shows the marker afterwards: with flickCount 3 and 0.2 seconds it
// first appears at 0.2 and the routine ends at 1.2. The marker is fetched again after each wait,
// because it may have gone in the meantime.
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
  fields("timeNextWave", timeNextWave)("level", level)("searchCD", searchCD);
}

// Rebuilds the wave list for one battle. A null plan leaves the list empty, and OnFrame then finds
// no wave to release.
void SpawnEnemyCtl::Initialized(const Level* plan, int32_t lvl) {
  level = lvl;
  // The distance is static and outlives a battle; left over from the last one, it could open the
  // first wave before the player has moved.
  PlayerController::distanceMove = 0.0f;
  lastPlayerPoint = 0.0f;
  waves.clear();
  if (!plan) return;
  engine::Random& random = Rng();
  const GameMode mode = Mode();

  // A boss fight is a single wave. Its slot count comes from the plan's first wave, while its
  // stats come from the boss mode calculation and not from the plan.
  if (mode == GameMode::BOSSFIGHT) {
    waveCD = kBossFightFirstWave;
    Wave wave;
    wave.rate = random.Range(1.5f, 4.0f);
    if (!plan->listWave.empty()) {
      wave.typeSpawn = plan->listWave.front().typeSpawns;
      wave.enemy.resize(plan->listWave.front().listTank.size());
    }
    wave.listTank = {ConfigStats::CalculatorStatsBossMode(1)};
    waves.push_back(std::move(wave));
    return;
  }

  if (mode == GameMode::SURVIVAL) {
    posNextWave = random.Range(0.25f, 1.0f);
    // A limit of zero opens the first wave as soon as waveCD drops below zero, even if the player
    // has not moved.
    timeNextWave = 0.0f;
    waveCD = timeDelayFirstWave;
  } else if (lvl == 1) {
    waveCD = kTutorialFirstWave;
    posNextWave = 0.0f;
    timeNextWave = 0.0f;
  } else {
    waveCD = timeDelayFirstWave;
    // timeNextWave keeps the value it already has here, unlike in the two branches above.
    posNextWave = random.Range(0.1f, 0.3f);
  }

  for (const Level::WaveData& planned : plan->listWave) {
    Wave wave;
    wave.rate = random.Range(1.5f, 3.5f);
    wave.typeSpawn = planned.typeSpawns;
    wave.listTank = planned.listTank;
    // The slots stay empty until ReleaseWave draws a template for them. Their number matters at
    // once, as EnemiesAlive and GetEnemyCount count slots.
    wave.enemy.resize(planned.listTank.size());
    waves.push_back(std::move(wave));
  }
  // A slot filled in advance looks like a repeat to ReleaseWave, which then keeps this template
  // instead of drawing a random one.
  if (mode == GameMode::ADVENTURE && lvl == 1 && !waves.empty() && !waves.front().enemy.empty()) {
    if (LevelManager* levels = LevelManager::Instance())
      waves.front().enemy[0].Reset(levels->GetRandomEnemy(TypeEnemy::SMALL, kTutorialEnemy));
  }
  // Level 8 gets boss 2, for instance. The boss wave must stay the last in the list: PreloadBoss
  // takes it from the back and WaveComplete recognises it by its position.
  if (mode == GameMode::ADVENTURE && lvl % kBossesPerLevel == 0) {
    Wave boss;
    boss.enemy.resize(1);
    boss.listTank = {ConfigStats::CalculatorBossStats(lvl / kBossesPerLevel)};
    waves.push_back(std::move(boss));
  }
}

// Needs the waves built by Initialized. It fills slot 0 of the boss wave, which ReleaseWave would
// otherwise do when the boss is due; a slot that is already filled is left as it is, so a second
// call does nothing.
void SpawnEnemyCtl::PreloadBoss() {
  LevelManager* levels = LevelManager::Instance();
  if (!levels || waves.empty()) return;
  const GameMode mode = Mode();
  Wave* boss = nullptr;
  int32_t bossLevel = 0;
  if (mode == GameMode::BOSSFIGHT) {
    boss = &waves.front();
    bossLevel = level;
  } else if (mode == GameMode::ADVENTURE && level % kBossesPerLevel == 0) {
    boss = &waves.back();
    bossLevel = level / kBossesPerLevel;
  }
  if (!boss || boss->enemy.empty() || boss->enemy[0].Get()) return;
  boss->enemy[0].Reset(LoadBoss(*levels, bossLevel));
}

void SpawnEnemyCtl::OnFrame() {
  if (!Playing() || !playerController.Get()) return;
  const float dt = GetTime().deltaTime;
  // The first battle's lessons hold their foe until the player has done as told, however long that takes.
  GameplayCtrl* gameplay = GameplayCtrl::Instance();
  // A stepTutorial of -1 means that no lesson is running. During a lesson the stand-still clock is
  // not updated at all, so the time spent in it does not count towards a loss.
  const bool lesson = GameManager::Instance()->stepTutorial != -1;
  if (gameplay && !lesson && standStill_.Update(Obj(), gameplay->enemyKill, dt)) {
    engine::Log::Info("no foe was harmed for {:.0f} s: the battle ends as lost", kStandStillSeconds);
    gameplay->OnGameLose();
    return;
  }
  // After a wave has been armed, control falls through to the release test below in the same
  // frame.
  if (spawnState == SpawnState::Watting) {
    if (EnemiesAlive()) return;
    // Once the battle is won, nothing more may be released.
    if (WaveComplete()) return;
  }
  if (waveCD <= 0.0f) {
    // waveCD stays at or below zero while the release routine runs, so without this test the same
    // wave would be started again.
    if (spawnState == SpawnState::Spawning) return;
    // Past zero, waveCD keeps falling and so measures the time waited. With timeNextWave at -6 the
    // wave opens when the player has covered posNextWave since lastPlayerPoint, or after about 6
    // seconds, whichever comes first.
    if (PlayerController::distanceMove > lastPlayerPoint + posNextWave || waveCD < timeNextWave) {
      if (nextWave >= 0 && static_cast<size_t>(nextWave) < waves.size()) {
        releaseHandle = StartRoutine(ReleaseWave(nextWave));
      }
      return;
    }
  }
  waveCD -= dt;
}

// Compares the battle's total kills with the slots of the waves up to nextWave. With waves of 3
// and 2 slots and nextWave at 1, the fifth kill ends the wait.
bool SpawnEnemyCtl::EnemiesAlive() {
  searchCD -= GetTime().deltaTime;
  // Between two checks the answer is "still alive", which merely keeps the caller waiting; a
  // wave's end can be noticed up to a tenth of a second late.
  if (searchCD > 0.0f) return true;
  searchCD = kAliveCheckEvery;
  int32_t released = 0;
  for (int32_t i = 0; i <= nextWave && static_cast<size_t>(i) < waves.size(); ++i)
    released += static_cast<int32_t>(waves[static_cast<size_t>(i)].enemy.size());
  GameplayCtrl* gameplay = GameplayCtrl::Instance();
  // Without a GameplayCtrl there is no kill count, and the wave is taken as over.
  return gameplay && gameplay->enemyKill < released;
}

// Returns true when the battle has been won and false when spawning goes on. The state and waveCD
// are reset first, so that the wait for the next wave is measured from this moment.
bool SpawnEnemyCtl::WaveComplete() {
  spawnState = SpawnState::Counting;
  waveCD = 0.0f;
  const GameMode mode = Mode();
  engine::Random& random = Rng();
  // The size is cast to a signed number before the subtraction, so an empty list gives -1 instead
  // of wrapping round to a huge value.
  if (nextWave + 1 <= static_cast<int32_t>(waves.size()) - 1) {
    nextWave += 1;
    // The distance for the next wave is measured from where the player is now, not from the start
    // of the battle.
    lastPlayerPoint = PlayerController::distanceMove;
    if (mode == GameMode::SURVIVAL) {
      posNextWave = random.Range(0.25f, 0.75f);
      timeNextWave = -random.Range(4.0f, 8.0f);
    } else {
      posNextWave = random.Range(0.5f, 1.5f);
      // Outside survival the time limit is so long, 100 seconds, that in practice the player's
      // advance opens the next wave.
      timeNextWave = -100.0f;
    }
    // Worked out afresh for each wave that is armed. Boss fights do not pass through here before
    // their wave, so ReleaseWave sets the flag for them.
    isBossWave = mode == GameMode::ADVENTURE && nextWave == static_cast<int32_t>(waves.size()) - 1 &&
                 level % kBossesPerLevel == 0;
    return false;
  }
  // Survival reports no win here: nextWave stays on the last wave, which is released again once
  // its distance or time condition holds.
  if (mode == GameMode::SURVIVAL) return false;
  if (mode == GameMode::ADVENTURE) {
    if (PlayerController* player = playerController.Get(); player && player->maxHealth > 0) {
      // The casts keep the fraction, and the test above rules out a zero divisor. 75 of 100 health
      // gives exactly 0.75 and still counts.
      const float kept = static_cast<float>(player->currentHealth) / static_cast<float>(player->maxHealth);
      if (kept >= kHealthyWin) QuestManager::AddDailyQuestProgress(DailyQuestType::COMPLETE75HP, 1);
    }
  }
  if (GameplayCtrl* gameplay = GameplayCtrl::Instance()) gameplay->OnGameWin();
  return true;
}

// Releases one wave over several frames. An ordinary wave sends one enemy per slot with a pause
// after each; a boss wave sends slot 0 and stops. The state stays Spawning throughout, which holds
// back both the kill check and a further release.
engine::Routine SpawnEnemyCtl::ReleaseWave(int32_t waveIndex) {
  const GameMode mode = Mode();
  if (mode == GameMode::BOSSFIGHT) isBossWave = true;
  spawnState = SpawnState::Spawning;
  bool planeAllowed = true;
  LevelManager* levels = LevelManager::Instance();
  // This reference is held across the waits, so the wave list must not be cleared or grown while
  // the routine runs.
  Wave& wave = waves[static_cast<size_t>(waveIndex)];

  for (size_t i = 0; i < wave.enemy.size(); ++i) {
    if (!isBossWave) {
      TypeEnemy kind = GetRandomTypeEnemy(wave.typeSpawn, planeAllowed);
      // A game without aircraft templates sends a small tank where an aircraft was rolled.
      if (kind == TypeEnemy::PLANE && levels && levels->dicEnemy[TypeEnemy::PLANE].empty()) kind = TypeEnemy::SMALL;
      // Must be read before the slot is filled on the next line, or each first release would look
      // like a repeat.
      const bool repeat = wave.enemy[i].Get() != nullptr;
      if (!repeat && levels) wave.enemy[i].Reset(levels->GetRandomEnemy(kind, -1));
      BaseEnemy* enemyTemplate = wave.enemy[i].Get();
      // A repeated survival wave keeps its templates but rolls its kinds afresh; an aircraft roll on
      // a tank (or the reverse) would enter an empty entry into the map's lists, so it is left out.
      if (enemyTemplate && (!repeat || FitsKind(*enemyTemplate, kind))) {
        if (BaseEnemy* enemy = SpawnEnemy(*enemyTemplate, kind)) {
          if (i == 0 && mode == GameMode::ADVENTURE && level == 1) {
            const int32_t step = GameManager::Instance()->stepTutorial;
            auto* tank = dynamic_cast<WaveTankFace*>(enemy);
            if (tank && step >= 0 && step <= 2) tank->MarkTutorialEnemy();
          }
          // A slot without a stats row gets zero damage and zero health instead of reading past
          // the end of the list.
          int32_t dmg = i < wave.listTank.size() ? wave.listTank[i].tankDmg : 0;
          int32_t hp = i < wave.listTank.size() ? wave.listTank[i].tankHp : 0;
          // Mind the order of the two integers: this call takes damage first and changes both in
          // place, while InitializedStarts takes health first.
          SetEnemyStartsDiff(dmg, hp);
          enemy->InitializedStarts(hp, dmg);
        }
      }
      // One aircraft per wave: once the flag is off, GetRandomTypeEnemy matches no row and the
      // remaining rolls give SMALL.
      if (kind == TypeEnemy::PLANE) planeAllowed = false;
      // The pause also follows the last enemy and a slot that spawned nothing. Three slots at a
      // rate of 2 seconds keep the state at Spawning for 6 seconds.
      co_await engine::Seconds(wave.rate);
      continue;
    }

    // The boss wave: only slot 0, and the boss level is known whether or not the slot is filled.
    int32_t bossLevel = mode == GameMode::BOSSFIGHT ? level : level / kBossesPerLevel;
    // PreloadBoss has normally filled this slot already; otherwise the template is loaded now, in
    // the middle of play.
    if (!wave.enemy[0].Get() && levels) wave.enemy[0].Reset(levels->GetBoss(bossLevel));
    AdsHelper::hideBanner(0);
    BaseEnemy* bossTemplate = wave.enemy[0].Get();
    BaseEnemy* spawned = bossTemplate ? SpawnEnemy(*bossTemplate, TypeEnemy::BOSS) : nullptr;
    auto* boss = dynamic_cast<BossFace*>(spawned);
    auto* bossTank = dynamic_cast<BaseTank*>(spawned);
    // Stats and the camera's entrance need both sides of the unit: the boss face for the length of
    // its intro and the tank for the object to look at.
    if (boss && bossTank) {
      int32_t hp = 0;
      int32_t dmg = 0;
      BossBaseStats(bossLevel, wave, hp, dmg);
      SetEnemyStartsDiff(dmg, hp);
      const float hpRate = ConfigStats::GetBossHpRate(bossLevel);
      const float dmgRate = ConfigStats::GetBossDamageRate(bossLevel);
      engine::Log::Debug("stats_boss_hp_{}_hpRate_{}_dmg_{}_dmgRate_{}", hp, hpRate, dmg, dmgRate);
      if (LevelDiff* diff = levels ? levels->currentLeveDiff : nullptr)
        engine::Log::Debug("stats_boss_hpRateBuff_{}_dmgRate_{}", diff->buffHpRate, diff->buffDameRate);
      // The boss rates apply on top of the difficulty rates, and each step cuts off the fraction:
      // health 1001 with a difficulty rate of 1.5 becomes 1501, and a boss rate of 1.1 then makes
      // it 1651.
      spawned->InitializedStarts(engine::TruncToInt(hpRate * static_cast<float>(hp)),
                                 engine::TruncToInt(dmgRate * static_cast<float>(dmg)));
      if (CameraController* camera = CameraController::Instance()) {
        camera->IntroBoss(bossTank->ObjPtr(), kBossIntroOrtho,
                          mode == GameMode::BOSSFIGHT ? kBossFightIntroSeconds : kBossIntroSeconds,
                          boss->IntroDuration());
      }
    }
    break;
  }
  // From here on the kill count decides when this wave is over.
  spawnState = SpawnState::Watting;
}

// Picks the boss's base stats from one of three sources: the stats table while it has a row for
// that boss, the wave's own entry in a boss fight, or else values derived from a reference tank.
// If the reference tank is absent, hp and dmg keep what the caller put in them.
void SpawnEnemyCtl::BossBaseStats(int32_t bossLevel, const Wave& wave, int32_t& hp, int32_t& dmg) const {
  auto& tables = data::tables::GameTables::Get();
  const auto& rows = tables.bossStats.bossStatsDatas;
  const GameMode mode = Mode();
  // Boss levels start at 1 and rows at 0, so boss 1 reads row 0 and a table of 10 rows serves
  // bosses 1 to 10.
  if (bossLevel >= 1 && static_cast<int32_t>(rows.size()) >= bossLevel && mode != GameMode::BOSSFIGHT) {
    hp = rows[static_cast<size_t>(bossLevel - 1)].heath;
    dmg = rows[static_cast<size_t>(bossLevel - 1)].damage;
    return;
  }
  if (mode == GameMode::BOSSFIGHT) {
    hp = wave.listTank.empty() ? 0 : wave.listTank.front().tankHp;
    dmg = wave.listTank.empty() ? 0 : wave.listTank.front().tankDmg;
    return;
  }
  const auto& roster = tables.tanks.playerTank;
  if (static_cast<size_t>(kReferenceTank) >= roster.size()) {
    engine::Log::Error("SpawnEnemyCtl: the roster has no reference tank for boss level {}", bossLevel);
    return;
  }
  const Tank& reference = roster[static_cast<size_t>(kReferenceTank)];
  // The integer division gives two neighbouring bosses the same level: with levelStart 1, bosses 6
  // and 7 both get 1 + 4 * 3 + 85 = 98. The step part grows to 96 at boss 49 and starts again from
  // 0 at boss 50.
  const int lv = reference.levelStart + kReferenceLevelStep * ((bossLevel % kReferenceCycle) / 2) + kReferenceLevelBase;
  const int playerHp = reference.stats.CalculatorHp(lv, reference.rality) + kPlayerHpFactor * reference.stats.tankHp;
  const int playerDmg =
      reference.stats.CalculatorDmg(lv, reference.rality) + reference.stats.tankDmg * (reference.evolveLevel() - 1);
  // The stats cross over: the boss's health comes from the tank's damage and its damage from the
  // tank's health. Damage 200 and health 3000 give a boss 6000 health and 50 damage, before any
  // rates.
  hp = playerDmg * kBossHpFactor;
  dmg = playerHp / kBossDmgDivisor;
  engine::Log::Debug("stats_player_hp_{}_dmg_{}stats_boss_hp_{}_dmg_{}_lvTank_{}", playerHp, playerDmg, hp, dmg, lv);
}

// Makes a copy of the template, enters it into the current map's list and puts it in place.
// Returns null when the template is no component, when no copy is made, or when the copy's own
// object carries no BaseEnemy, so callers must test the result.
BaseEnemy* SpawnEnemyCtl::SpawnEnemy(const BaseEnemy& enemyTemplate, TypeEnemy kind) {
  const auto* component = dynamic_cast<const engine::Component*>(&enemyTemplate);
  if (!component) return nullptr;
  engine::Object* made = engine::Instantiate(component->Obj(), ObjPtr());
  if (!made) return nullptr;
  BaseEnemy* enemy = nullptr;
  for (const auto& c : made->Components()) {
    if ((enemy = engine::ComponentAs<BaseEnemy>(c.get()))) break;
  }
  if (!enemy) return nullptr;
  if (LevelManager* levels = LevelManager::Instance()) {
    if (LevelData* map = levels->currentMap.Get()) map->AddToList(enemy, kind);
  }
  made->SetPosition(kind == TypeEnemy::PLANE ? pointSpawnPlane() : spawnPoint());
  // Aircraft are placed relative to the camera and take no part in the row on the ground.
  if (!IsAircraft(kind)) StandClearOfWaiting(*made);
  return enemy;
}

// Moves a newcomer to the right until it overlaps no living tank in the map's list, gap included,
// then finds the ground under its new place. It expects the newcomer to stand at its drop point
// already.
void SpawnEnemyCtl::StandClearOfWaiting(engine::Object& newcomer) {
  LevelManager* levels = LevelManager::Instance();
  LevelData* map = levels ? levels->currentMap.Get() : nullptr;
  if (!map) return;
  auto& world = engine::Physics2D::World();
  world.Sync();  // the newcomer's shapes, so that its width is known
  const auto own = SolidExtent(newcomer);
  // Without solid colliders the newcomer has no width to compare and stays where it was dropped.
  if (!own) return;
  const glm::vec3 dropped = newcomer.Position();
  // Enemies that wait (the first battle's lessons, a queue behind a stopped tank) stand where the
  // next one would drop: it goes to the right of them instead, so that a wave stands in a row.
  float x = dropped.x;
  for (int move = 0; move < kMostMovesAlong; ++move) {
    std::optional<float> pastBlocker;
    for (const auto& waiting : map->ListEnemy) {
      const BaseTank* tank = waiting.Get();
      // The newcomer is already in this list, since SpawnEnemy adds it before placing it; compared
      // with itself it would always be in its own way.
      if (!tank || tank->isDeath || &tank->Obj() == &newcomer) continue;
      const auto other = SolidExtent(tank->Obj());
      if (!other) continue;
      // The extent was measured at the drop point, so it is shifted by the distance x has moved
      // since; the unit itself is not moved during the search.
      const float left = x + (own->first - dropped.x);
      const float right = x + (own->second - dropped.x);
      if (right + kWaitingGap <= other->first || left - kWaitingGap >= other->second) continue;
      // Dropped at x 10 and reaching from 9 to 11, a newcomer that meets a tank from 9.5 to 12
      // goes to 12 + 1.5 + 1 = 14.5. Its left edge is then at 13.5, exactly the gap away.
      const float clear = other->second + kWaitingGap + (dropped.x - own->first);
      // Takes the farthest of the blockers found, so one move clears them together. The new place
      // may touch yet another tank, hence the outer loop.
      pastBlocker = pastBlocker ? std::max(*pastBlocker, clear) : clear;
    }
    if (!pastBlocker) break;
    x = *pastBlocker;
  }
  // The exact comparison is sound, because x is still an untouched copy of dropped.x if nothing
  // was in the way.
  if (x == dropped.x) return;
  // The same probe as the spawn point's, from the new place along the row.
  PlayerController* player = playerController.Get();
  const glm::vec3 tank = player ? player->Obj().Position() : Obj().Position();
  const float reach = isBossWave ? kBossWaveReach : 1.0f;
  // The ray starts at a height taken from the player's tank, not from the newcomer, to match the
  // start height in spawnPoint.
  const float probeY = tank.y + offsetSpawnEnemy.y * (Mode() == GameMode::BOSSFIGHT ? kBossFightReach : reach);
  const engine::RaycastHit2D hit = world.Raycast({x, probeY}, {0.0f, -1.0f}, kGroundProbe, layerGround);
  const float lift = Mode() == GameMode::BOSSFIGHT ? kBossFightDropHeight : kDropHeight;
  // If the ray finds no ground, the newcomer keeps its old height and only its x changes.
  newcomer.SetPosition(hit.collider ? glm::vec3(hit.point.x, hit.point.y + lift, 0.0f)
                                    : glm::vec3(x, dropped.y, dropped.z));
}

// One roll is tested against the rows in order, so the rates are running limits and should rise
// from row to row. With SMALL at 60 and PLANE at 100, a roll of 40 gives SMALL and one of 75 gives
// PLANE. If no row is accepted, the result is SMALL.
TypeEnemy SpawnEnemyCtl::GetRandomTypeEnemy(const std::vector<Level::TypeSpawn>& rows, bool isSpawnPlan) {
  const int roll = Rng().Range(0, 100);
  for (const Level::TypeSpawn& row : rows) {
    if (roll >= row.rate) continue;
    // The first wave passes over aircraft rows and looks on: in the example above, a roll of 75
    // then ends as SMALL.
    if (nextWave == 0) {
      if (isSpawnPlan && row.type != TypeEnemy::PLANE) return row.type;
    } else if (isSpawnPlan) {
      return row.type;
    }
  }
  return TypeEnemy::SMALL;
}

// Scales both values in place, in adventure mode alone; elsewhere, or with no difficulty chosen,
// they stay as they are. The fraction is cut off: damage 13 at a rate of 1.2 becomes 15.
void SpawnEnemyCtl::SetEnemyStartsDiff(int32_t& dmg, int32_t& hp) const {
  if (Mode() != GameMode::ADVENTURE) return;
  LevelManager* levels = LevelManager::Instance();
  const LevelDiff* diff = levels ? levels->currentLeveDiff : nullptr;
  if (!diff) return;
  dmg = engine::TruncToInt(diff->buffDameRate * static_cast<float>(dmg));
  hp = engine::TruncToInt(diff->buffHpRate * static_cast<float>(hp));
}

glm::vec3 SpawnEnemyCtl::spawnPoint() {
  PlayerController* player = playerController.Get();
  const glm::vec3 tank = player ? player->Obj().Position() : Obj().Position();
  const bool bossFight = Mode() == GameMode::BOSSFIGHT;
  // The boss fight is tested first because ReleaseWave sets isBossWave for it too, and its reach
  // is the longer one.
  const float reach = bossFight ? kBossFightReach : (isBossWave ? kBossWaveReach : 1.0f);
  // The reach stretches height as well as distance: an offset of (10, 4) at 1.75 starts the ray
  // 17.5 to the right and 7 above the tank. Ground found at y 1 then puts the enemy at y 3.5.
  const glm::vec2 from = glm::vec2(tank) + glm::vec2(offsetSpawnEnemy) * reach;
  const engine::RaycastHit2D hit = engine::Physics2D::World().Raycast(from, {0.0f, -1.0f}, kGroundProbe, layerGround);
  if (bossFight) {
    if (hit.collider) return glm::vec3(hit.point + glm::vec2(0.0f, kBossFightDropHeight), 0.0f);
    return glm::vec3(from, tank.z);
  }
  if (hit.collider) return glm::vec3(hit.point + glm::vec2(0.0f, kDropHeight), 0.0f);
  // With no ground below, the enemy appears in the air at twice the offset from the tank, whatever
  // the reach.
  return tank + offsetSpawnEnemy * 2.0f;
}

glm::vec3 SpawnEnemyCtl::pointSpawnPlane() const {
  CameraController* rig = CameraController::Instance();
  // Without a camera rig the offset counts from the world's origin.
  const glm::vec3 at = rig ? rig->Obj().Position() : glm::vec3(0.0f);
  return at + offsetSpawnPlane;
}

glm::vec3 SpawnEnemyCtl::pointSpawnWarning() const {
  engine::Camera* camera = engine::Camera::Main(GetScene());
  auto* render = GetScene().FindSystem<engine::RenderSystem>();
  if (!camera || !render) return glm::vec3(0.0f);
  const glm::ivec2 screen = render->ScreenSize();
  // Converted anew at each call, so the point follows the camera's motion and zoom and the size of
  // the screen.
  const glm::vec2 edge = camera->ScreenToWorld(
      glm::vec2(static_cast<float>(screen.x), kWarningHeight * static_cast<float>(screen.y)), screen);
  return glm::vec3(edge.x - kWarningInset, edge.y, 0.0f);
}

// Counts the slots of all waves, including those still to come and the boss's: waves of 3 and 2
// with a boss give 6.
int32_t SpawnEnemyCtl::GetEnemyCount() const {
  int32_t total = 0;
  for (const Wave& wave : waves) total += static_cast<int32_t>(wave.enemy.size());
  return total;
}
