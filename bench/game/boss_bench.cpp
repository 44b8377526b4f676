// The slowest tick of every boss battle, nothing drawn: each boss fight from 1 to 16, and the
// adventure level that ends with each boss template the game ships (level 4N for boss N), played
// by the bot from the tap to the end screen. Every tick is timed on its own, from the first one
// after the battle starts; the boss's first appearance (the ticks that make it and play its intro)
// is reported on its own as well. No tick may take over 8 ms.
//
// The bot's tank is far stronger than the boss, so that every level gets through its waves. Once
// the boss is out the bot holds its fire for a while, so that the boss runs all of its attacks (its
// gate, summons and beams as well) before it goes down; the slowest tick from then on is reported
// as boss_worst_ms.

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "bench_battle.h"
#include "core/game_manager.h"
#include "core/level/level_data.h"
#include "core/level/level_manager.h"
#include "core/level/spawn_enemy_ctl.h"
#include "engine/core/scene.h"
#include "screens/ui_manager.h"

namespace {

constexpr uint32_t kSeed = 11;
constexpr const char* kTank = "tank 4 150 1";
constexpr int kBossFights = 16;
constexpr int kLevelsPerBoss = 4;           // every fourth adventure level ends with a boss
constexpr double kLongestBattle = 300.0;    // game seconds; a battle still going then is cut off
constexpr double kAppearanceSeconds = 2.0;  // after the boss is made: its drop and intro
constexpr double kBossAloneSeconds = 40.0;  // after the boss is made, the bot holds its fire
constexpr double kTickSeconds = 1.0 / 60.0;

// The battle is over and its end screen shows: the win or lose screen, or the boss fight's own.
bool EndShows() {
  GameManager* game = GameManager::Instance();
  UIManager* ui = UIManager::Instance();
  if (!game || !ui || game->gameState != GameState::GAMEOVER) return false;
  for (UIName screen : {UIName::WIN, UIName::LOSE, UIName::BOSSMODE}) {
    if (UIBase* shown = ui->GetUI(screen); shown && shown->IsActiveAndEnabled()) return true;
  }
  return false;
}

// The boss wave has been released: its boss is made, whatever class it is.
bool BossIsOut() {
  LevelManager* levels = LevelManager::Instance();
  LevelData* map = levels ? levels->currentMap.Get() : nullptr;
  const SpawnEnemyCtl* spawner = map ? map->spawnEnemy.Get() : nullptr;
  return spawner && spawner->isBossWave && spawner->spawnState == SpawnState::Watting;
}

/// Plays `battle` with the bot and reports its slowest ticks.
void BM_BossBattle(benchmark::State& state, const std::string& battle) {
  for (auto _ : state) {
    std::string error;
    std::unique_ptr<drive::Driver> driver = benchbattle::StartDriver(kSeed, error);
    for (const std::string& line : std::vector<std::string>{"home", "set int tutorial_control 1", kTank}) {
      if (!driver || !benchbattle::Run(*driver, line, error)) break;
    }
    // The battle command does what the tap on the battle button does within its tick.
    const benchbattle::Clock::time_point tap = benchbattle::Clock::now();
    if (error.empty()) benchbattle::Run(*driver, battle, error);
    const double tapMs = std::chrono::duration<double, std::milli>(benchbattle::Clock::now() - tap).count();
    if (error.empty()) benchbattle::Run(*driver, "autoplay on", error);
    if (!error.empty()) {
      state.SkipWithError(error.c_str());
      return;
    }
    driver->GetScene().MakeCurrent();
    const int64_t limit = static_cast<int64_t>(kLongestBattle / kTickSeconds);
    const int64_t appearanceTicks = static_cast<int64_t>(kAppearanceSeconds / kTickSeconds);
    double worst = 0.0, worstAppearance = 0.0, worstBoss = 0.0, total = 0.0, first = 0.0;
    int64_t tick = 0, worstAt = 0, bossAt = -1;
    const int64_t aloneTicks = static_cast<int64_t>(kBossAloneSeconds / kTickSeconds);
    for (; tick < limit && !EndShows(); ++tick) {
      if (bossAt >= 0 && tick - bossAt == aloneTicks && !benchbattle::Run(*driver, "autoplay on", error)) break;
      const double ms = benchbattle::TimedTick(*driver);
      total += ms;
      if (tick == 0) first = ms;
      if (ms > worst) {
        worst = ms;
        worstAt = tick;
      }
      if (bossAt < 0 && BossIsOut()) {
        bossAt = tick;
        if (!benchbattle::Run(*driver, "autoplay off", error)) break;
      }
      if (bossAt >= 0 && tick - bossAt < appearanceTicks) worstAppearance = std::max(worstAppearance, ms);
      if (bossAt >= 0) worstBoss = std::max(worstBoss, ms);
    }
    if (!error.empty()) {
      state.SkipWithError(error.c_str());
      return;
    }
    state.counters["worst_tick_ms"] = worst;
    state.counters["first_tick_ms"] = first;
    state.counters["tap_ms"] = tapMs;
    state.counters["worst_at_s"] = static_cast<double>(worstAt) * kTickSeconds;
    state.counters["appearance_ms"] = worstAppearance;
    state.counters["boss_worst_ms"] = worstBoss;
    state.counters["boss_at_s"] = bossAt < 0 ? -1.0 : static_cast<double>(bossAt) * kTickSeconds;
    state.counters["mean_tick_ms"] = tick > 0 ? total / static_cast<double>(tick) : 0.0;
    state.SetLabel(
        fmt::format("{} after {:.1f} s", EndShows() ? "ended" : "cut off", static_cast<double>(tick) * kTickSeconds));
    if (bossAt < 0) state.SkipWithError("no boss came out");
  }
}

/// The number N of the highest boss template Boss_1 … Boss_N present without a gap.
int BossTemplates() {
  const std::filesystem::path folder = std::filesystem::path(TREADLINE_ASSETS) / "templates/Units/Bosses";
  int count = 0;
  while (std::filesystem::exists(folder / fmt::format("Boss_{}.json", count + 1))) ++count;
  return count;
}

const bool registered = [] {
  // Run once to see that it runs, the first of each kind stands for all.
  const int fights = benchbattle::Iterations(kBossFights);
  const int bosses = std::min(benchbattle::Iterations(BossTemplates()), BossTemplates());
  for (int level = 1; level <= fights; ++level) {
    benchmark::RegisterBenchmark(fmt::format("BM_BossBattle/boss/{}", level).c_str(), BM_BossBattle,
                                 fmt::format("battle boss {}", level))
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
  }
  for (int boss = 1; boss <= bosses; ++boss) {
    benchmark::RegisterBenchmark(fmt::format("BM_BossBattle/adventure/{}", kLevelsPerBoss * boss).c_str(),
                                 BM_BossBattle, fmt::format("battle adventure {}", kLevelsPerBoss * boss))
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
  }
  return true;
}();

}  // namespace
