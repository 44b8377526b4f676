// Whole battles as the bot plays them, without drawing: how many times faster than real time a
// first-level battle runs on one core, and how long a battle takes to start from the tap.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>

#include "bench_battle.h"
#include "drive/driver.h"

namespace {

using Clock = std::chrono::steady_clock;

// Plays one battle per iteration, each with a new driver, and adds up three times: game seconds as
// the driver reports them, wall seconds of the battle, and wall seconds of the tap that starts it.
// The counters divide these sums at the end, so they are averages over the battles played.
double SecondsBetween(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration<double>(to - from).count();
}

void BM_BotWinsLevelOne(benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  double gameSeconds = 0.0, wallSeconds = 0.0, startSeconds = 0.0;
  int battles = 0;
  for (auto _ : state) {
    std::string error;
    drive::DriverOptions options;
    // Seeds run 1, 2, 3, so the battles differ from each other but a repeated run uses the same
    // ones.
    options.seed = static_cast<uint32_t>(battles + 1);
    options.assetRoots = {TREADLINE_BUILD_ASSETS, TREADLINE_ASSETS};
    std::unique_ptr<drive::Driver> driver = drive::Driver::Start(options, error);
    if (!driver) {
      state.SkipWithError(error.c_str());
      return;
    }
    driver->Execute("home");
    const Clock::time_point tap = Clock::now();
    driver->Execute("tap playBtn");
    const Clock::time_point started = Clock::now();
    driver->Execute("autoplay on");
    const std::optional<drive::Json> end = driver->Execute("until WIN,LOSE 600");
    const Clock::time_point ended = Clock::now();
    // An answer without an ok field counts as a failure too.
    if (!end || !end->value("ok", false)) {
      state.SkipWithError("the battle did not end");
      return;
    }
    gameSeconds += end->at("seconds").get<double>();
    wallSeconds += SecondsBetween(started, ended);
    startSeconds += SecondsBetween(tap, started);
    ++battles;
  }
  // For example, 90 game seconds played in 3 wall seconds give 30.
  state.counters["times_real_time"] = gameSeconds / wallSeconds;
  state.counters["start_ms"] = 1000.0 * startSeconds / battles;
}
BENCHMARK(BM_BotWinsLevelOne)->Unit(benchmark::kMillisecond)->Iterations(benchbattle::Iterations(3));

}  // namespace
