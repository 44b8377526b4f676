// A crowd of enemy tanks fighting the player's side in a real battle: the shipped foe templates in
// turn, each with its AI, weapons, bullets, effects and health bar, against the bot's tank and its
// two drones. The wave spawner is stopped so that the crowd is the battle; it stands in a row ahead
// of the player (and behind it, where the ground ahead is too short) and drives at it. One iteration is one tick (a
// physics step and a frame, nothing drawn); the counters give the Box2D step's share of it, and each larger crowd the
// ratio of its tick to the next smaller one's. Cost should grow no faster than the crowd: 100 tanks may cost at most 12
// times what 10 do, 200 at most 2.2 times what 100 do, and a tick of 200 at most 2.5 times its Box2D step.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "bench_battle.h"
#include "core/level/level_data.h"
#include "core/level/level_manager.h"
#include "core/level/spawn_enemy_ctl.h"
#include "core/player/player_controller.h"
#include "enemies/single_enemy.h"
#include "engine/core/scene.h"
#include "engine/physics/physics_world.h"

namespace {

constexpr uint32_t kSeed = 7;
constexpr const char* kSetUp[] = {
    "home",      "set int tutorial_control 1", "tank 4 100 1", "drone 1 0",
    "drone 2 1", "battle adventure 30",        "autoplay on",  "wait 1",
};
constexpr float kFirstGap = 14.0f;      // world units from the player to the first of the crowd
constexpr float kSpacing = 4.5f;        // world units between two of the crowd: wider than the biggest hull
constexpr float kProbeUp = 40.0f;       // the ground probe starts this far above the player
constexpr float kProbeLength = 200.0f;  // and reaches this far down
constexpr float kDropHeight = 2.5f;     // the crowd lands from this far above the ground, as waves do
// The foes take this many times the wave's health, so that the crowd is still whole when the clock
// stops: a crowd that the player thins out would measure a smaller one.
constexpr int kToughness = 50;
constexpr int kSettleTicks = 180;  // the crowd lands and closes in before the clock runs
constexpr int kTimedTicks = 600;
constexpr int kSmallCrowd = 10;
constexpr int kLargeCrowd = 100;
constexpr int kHugeCrowd = 200;

// The lowest tick time of each crowd size seen so far, for the ratio of the large to the small.
std::map<int, double>& LowestMsPerTick() {
  static std::map<int, double> lowest;
  return lowest;
}

/// Places `count` enemy tanks in a row ahead of the player (behind it once the ground ahead ends), the level's foe
/// templates in turn, with the first wave's numbers; stops the wave spawner. Returns an error, empty when all stand.
std::string PlaceCrowd(int count) {
  LevelManager* levels = LevelManager::Instance();
  LevelData* map = levels ? levels->currentMap.Get() : nullptr;
  SpawnEnemyCtl* spawner = map ? map->spawnEnemy.Get() : nullptr;
  PlayerController* player = map ? map->Player.Get() : nullptr;
  if (!spawner || !player || levels->listEnemy.empty() || !levels->level || levels->level->listWave.empty() ||
      levels->level->listWave.front().listTank.empty())
    return "the battle has no map, spawner, player, foe templates or wave plan";
  spawner->SetEnabled(false);
  TankStats stats = levels->level->listWave.front().listTank.front();
  spawner->SetEnemyStartsDiff(stats.tankDmg, stats.tankHp);
  const engine::LayerMask ground = spawner->layerGround;
  const glm::vec3 start = player->Obj().Position();
  // Ahead of the player while the ground reaches, then behind it.
  int ahead = 0, behind = 0;
  bool groundAhead = true;
  for (int i = 0; i < count; ++i) {
    const auto* foe =
        dynamic_cast<SingleEnemy*>(levels->listEnemy[static_cast<size_t>(i) % levels->listEnemy.size()].Get());
    if (!foe) return "a foe template is not an enemy tank";
    engine::RaycastHit2D hit;
    if (groundAhead) {
      const float x = start.x + kFirstGap + kSpacing * static_cast<float>(ahead);
      hit = engine::Physics2D::World().Raycast({x, start.y + kProbeUp}, {0.0f, -1.0f}, kProbeLength, ground);
      groundAhead = static_cast<bool>(hit.collider);
      if (groundAhead) ++ahead;
    }
    if (!groundAhead) {
      const float x = start.x - kFirstGap - kSpacing * static_cast<float>(behind++);
      hit = engine::Physics2D::World().Raycast({x, start.y + kProbeUp}, {0.0f, -1.0f}, kProbeLength, ground);
      if (!hit.collider) return "the terrain does not reach the end of the crowd";
    }
    BaseEnemy* made = spawner->SpawnEnemy(*foe, foe->typeEnemy);
    auto* tank = dynamic_cast<SingleEnemy*>(made);
    if (!tank) return "a foe could not be placed";
    tank->Obj().SetPosition(glm::vec3(hit.point.x, hit.point.y + kDropHeight, 0.0f));
    tank->InitializedStarts(kToughness * stats.tankHp, stats.tankDmg);
  }
  return {};
}

int LivingFoes() {
  LevelManager* levels = LevelManager::Instance();
  LevelData* map = levels ? levels->currentMap.Get() : nullptr;
  if (!map) return 0;
  return static_cast<int>(std::count_if(map->ListEnemy.begin(), map->ListEnemy.end(),
                                        [](const auto& tank) { return tank.Get() && !tank->isDeath; }));
}

void BM_Crowd(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  std::string error;
  std::unique_ptr<drive::Driver> driver = benchbattle::StartDriver(kSeed, error);
  for (const char* line : kSetUp) {
    if (!driver || !benchbattle::Run(*driver, line, error)) break;
  }
  if (error.empty()) {
    driver->GetScene().MakeCurrent();
    error = PlaceCrowd(count);
  }
  if (!error.empty()) {
    state.SkipWithError(error.c_str());
    return;
  }
  driver->RunTicks(kSettleTicks);
  const int standing = LivingFoes();
  const engine::PhysicsWorld& world = driver->GetScene().System<engine::PhysicsWorld>();
  double tickMs = 0.0, stepMs = 0.0;
  for (auto _ : state) {
    const double ms = benchbattle::TimedTick(*driver);
    state.SetIterationTime(ms / 1000.0);
    tickMs += ms;
    stepMs += static_cast<double>(world.LastBox2DStepMs());
  }
  const double ticks = static_cast<double>(state.iterations());
  const double msPerTick = tickMs / ticks;
  state.counters["box2d_ms"] = stepMs / ticks;
  state.counters["tick_per_box2d"] = tickMs / stepMs;
  state.counters["foes_at_start"] = standing;
  state.counters["foes_at_end"] = LivingFoes();
  auto& lowest = LowestMsPerTick();
  const auto known = lowest.find(count);
  if (known == lowest.end() || msPerTick < known->second) lowest[count] = msPerTick;
  if (count == kLargeCrowd && lowest.contains(kSmallCrowd))
    state.counters["ratio_to_10"] = msPerTick / lowest[kSmallCrowd];
  if (count == kHugeCrowd && lowest.contains(kLargeCrowd))
    state.counters["ratio_to_100"] = msPerTick / lowest[kLargeCrowd];
}
BENCHMARK(BM_Crowd)
    ->Arg(kSmallCrowd)
    ->Arg(kLargeCrowd)
    ->Arg(kHugeCrowd)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(benchbattle::Iterations(kTimedTicks))
    // Run with --benchmark_repetitions=N: on a shared machine the lowest of the runs is the figure.
    ->ComputeStatistics("min",
                        [](const std::vector<double>& runs) { return *std::min_element(runs.begin(), runs.end()); });

}  // namespace
