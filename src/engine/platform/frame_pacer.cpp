#include "engine/platform/frame_pacer.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace engine {

FramePacer::FramePacer()
    : FramePacer(
          [] {
            return std::chrono::duration_cast<std::chrono::nanoseconds>(
                       std::chrono::steady_clock::now().time_since_epoch())
                .count();
          },
          [](std::int64_t nanos) { std::this_thread::sleep_for(std::chrono::nanoseconds(nanos)); }) {}

FramePacer::FramePacer(Clock clock, Sleeper sleeper) : clock(std::move(clock)), sleeper(std::move(sleeper)) { Reset(); }

void FramePacer::Reset() {
  // The first tick is due at once.
  start = clock();
  nextTick = 0;
}

std::int64_t FramePacer::DueTicks() const {
  const std::int64_t now = clock() + kEarlyNanos;
  if (now < TickTime(nextTick)) return 0;
  // Ticks whose time has come: every k with TickTime(k) <= now, from nextTick on.
  const std::int64_t reached = (now - start) * kTicksPerSecond / kNanosPerSecond;
  return std::max<std::int64_t>(reached - nextTick + 1, 1);
}

int FramePacer::WaitForTicks() {
  std::int64_t due = DueTicks();
  while (due == 0) {
    sleeper(TickTime(nextTick) - kEarlyNanos - clock());
    due = DueTicks();
  }
  if (due > kMaxCatchUp) {
    // Too far behind: run the bounded number and let the rest go.
    dropped += due - kMaxCatchUp;
    nextTick += due;
    return kMaxCatchUp;
  }
  nextTick += due;
  return static_cast<int>(due);
}

}  // namespace engine
