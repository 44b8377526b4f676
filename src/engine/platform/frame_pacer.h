#pragma once
// Keeps the loop on the engine's tick of 1/60 s without spinning: WaitForTicks sleeps until the
// next tick is due and says how many are due, so a slow frame is caught up with several ticks,
// but never more than kMaxCatchUp; past that the loop falls behind real time rather than
// spiralling. With vsync the present already waits for the display; the pacer then mostly
// finds a tick due and does not sleep at all.

#include <cstdint>
#include <functional>

namespace engine {

class FramePacer {
 public:
  using Clock = std::function<std::int64_t()>;        // now, nanoseconds, never going back
  using Sleeper = std::function<void(std::int64_t)>;  // sleeps about this many nanoseconds
  static constexpr std::int64_t kTicksPerSecond = 60;
  static constexpr std::int64_t kNanosPerSecond = 1'000'000'000;
  static constexpr int kMaxCatchUp = 5;
  /// A tick this close ahead counts as due: waking early by a hair beats sleeping past a
  /// display refresh for it.
  static constexpr std::int64_t kEarlyNanos = 1'000'000;

  FramePacer();  // the steady clock and a real sleep
  FramePacer(Clock clock, Sleeper sleeper);

  /// Sleeps until at least one tick is due; returns how many (1 to kMaxCatchUp) to run now.
  int WaitForTicks();
  /// Ticks due now, without waiting, before the bound.
  std::int64_t DueTicks() const;
  /// Starts counting anew from now, as after the whole loop was suspended: no catch-up burst.
  void Reset();
  /// Ticks given up because the loop was more than kMaxCatchUp behind.
  std::int64_t DroppedTicks() const { return dropped; }

 private:
  std::int64_t TickTime(std::int64_t tick) const { return start + tick * kNanosPerSecond / kTicksPerSecond; }

  Clock clock;
  Sleeper sleeper;
  std::int64_t start = 0;
  std::int64_t nextTick = 0;  // ticks since start that have been handed out
  std::int64_t dropped = 0;
};

}  // namespace engine
