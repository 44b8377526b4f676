// Boss battles as the bot plays them, without drawing: the slowest single tick of each, the tick in
// which the boss arrives (made from its template and set up) included. A tick must stay under
// 8 ms so that a phone keeps its 60 frames a second through the boss's arrival.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>

#include "drive/driver.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kTicksAtMost = 60 * 400;  // a battle ends well before this
constexpr int kCheckEvery = 60;         // ticks between looks at the game state

const char* const kBattles[] = {"adventure 4", "adventure 8", "adventure 16", "boss 1"};

void BM_BossBattleSlowestTick(benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  const std::string battle = kBattles[state.range(0)];
  double slowest = 0.0, total = 0.0;
  int ticks = 0;
  for (auto _ : state) {
    std::string error;
    drive::DriverOptions options;
    options.seed = 5;
    options.assetRoots = {TREADLINE_BUILD_ASSETS, TREADLINE_ASSETS};
    std::unique_ptr<drive::Driver> driver = drive::Driver::Start(options, error);
    if (!driver) {
      state.SkipWithError(error.c_str());
      return;
    }
    for (const char* line : {"home", "set int tutorial_control 1", "tank 3 15 1"}) driver->Execute(line);
    driver->Execute("battle " + battle);
    driver->Execute("autoplay on");
    for (int i = 0; i < kTicksAtMost; ++i) {
      const Clock::time_point from = Clock::now();
      driver->RunTicks(1);
      const double ms = std::chrono::duration<double, std::milli>(Clock::now() - from).count();
      slowest = std::max(slowest, ms);
      total += ms;
      ++ticks;
      if (i % kCheckEvery != 0) continue;
      const std::optional<drive::Json> now = driver->Execute("state");
      if (now && now->at("gameState").at("state") == "GAMEOVER") break;
    }
  }
  state.counters["slowest_tick_ms"] = slowest;
  state.counters["mean_tick_ms"] = total / std::max(ticks, 1);
  state.SetLabel(battle);
}
BENCHMARK(BM_BossBattleSlowestTick)->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
