#pragma once
// What the battle benchmarks share: a driver on the build's assets with neither window nor sound,
// script lines that must succeed, and a clock around single ticks.

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "drive/driver.h"

namespace benchbattle {

using Clock = std::chrono::steady_clock;

/// `full`, or 1 when TREADLINE_BENCH_ONCE is set: the tests run each benchmark once to see that
/// it still runs.
inline int Iterations(int full) { return std::getenv("TREADLINE_BENCH_ONCE") ? 1 : full; }

/// A driver for one benchmark run, or null with `error` set.
inline std::unique_ptr<drive::Driver> StartDriver(uint32_t seed, std::string& error) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  drive::DriverOptions options;
  options.seed = seed;
  options.assetRoots = {TREADLINE_BUILD_ASSETS, TREADLINE_ASSETS};
  return drive::Driver::Start(options, error);
}

/// Runs one script line; false with `error` set when the driver refused it.
inline bool Run(drive::Driver& driver, std::string_view line, std::string& error) {
  const std::optional<drive::Json> answer = driver.Execute(line);
  if (answer && !answer->value("ok", false)) {
    error = std::string(line) + ": " + answer->value("error", std::string("failed"));
    return false;
  }
  return true;
}

/// Milliseconds that one tick (a physics step and a frame, nothing drawn) took.
inline double TimedTick(drive::Driver& driver) {
  const Clock::time_point start = Clock::now();
  driver.RunTicks(1);
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

}  // namespace benchbattle
