#include "engine/platform/frame_pacer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

namespace engine {
namespace {

constexpr std::int64_t kMs = 1'000'000;

// A clock that only moves when told to, and a sleep that moves it (a little late, as real ones are).
struct FakeTime {
  std::int64_t now = 5'000 * kMs;
  int sleeps = 0;
  std::int64_t slept = 0;
  static constexpr std::int64_t kLateBy = kMs / 10;

  FramePacer Pacer() {
    return FramePacer([this] { return now; },
                      [this](std::int64_t nanos) {
                        ++sleeps;
                        slept += nanos;
                        now += std::max<std::int64_t>(nanos, 0) + kLateBy;
                      });
  }
};

TEST(FramePacer, SleepsToTheNextTickInsteadOfSpinning) {
  FakeTime time;
  FramePacer pacer = time.Pacer();
  EXPECT_EQ(pacer.WaitForTicks(), 1);  // the first is due at once
  EXPECT_EQ(time.sleeps, 0);

  time.now += 2 * kMs;  // a fast frame
  EXPECT_EQ(pacer.WaitForTicks(), 1);
  EXPECT_EQ(time.sleeps, 1);
  // It slept the rest of the tick, less the early allowance.
  EXPECT_NEAR(static_cast<double>(time.slept), 16.667e6 - 2e6 - 1e6, 1e3);
}

TEST(FramePacer, CatchesUpBoundedAfterSlowFrames) {
  struct Case {
    std::int64_t frameNanos;
    int ticks;
    std::int64_t dropped;
  };
  const Case cases[] = {
      {50 * kMs, 3, 0},  // ticks at 16.7, 33.3 and 50 ms
      {40 * kMs, 2, 0},
      {1000 * kMs, FramePacer::kMaxCatchUp, 60 - FramePacer::kMaxCatchUp},
  };
  for (const Case& test : cases) {
    FakeTime time;
    FramePacer pacer = time.Pacer();
    ASSERT_EQ(pacer.WaitForTicks(), 1);
    time.now += test.frameNanos;
    EXPECT_EQ(pacer.WaitForTicks(), test.ticks) << test.frameNanos;
    EXPECT_EQ(pacer.DroppedTicks(), test.dropped) << test.frameNanos;
    EXPECT_EQ(time.sleeps, 0) << test.frameNanos;
  }
}

TEST(FramePacer, KeepsSixtyTicksASecondOverUnevenFrames) {
  FakeTime time;
  FramePacer pacer = time.Pacer();
  const std::int64_t frames[] = {3 * kMs, 12 * kMs, 25 * kMs, 8 * kMs, 40 * kMs, 1 * kMs, 16 * kMs};
  const std::int64_t begin = time.now;
  std::int64_t ticks = 0;
  for (int i = 0; time.now - begin < 10'000 * kMs; ++i) {
    ticks += pacer.WaitForTicks();
    time.now += frames[static_cast<size_t>(i) % std::size(frames)];
  }
  EXPECT_NEAR(static_cast<double>(ticks), 600.0, 2.0);
  EXPECT_EQ(pacer.DroppedTicks(), 0);
}

TEST(FramePacer, ResetAfterSuspensionStartsAfresh) {
  FakeTime time;
  FramePacer pacer = time.Pacer();
  pacer.WaitForTicks();
  time.now += 30'000 * kMs;  // the loop was suspended, say by a full-screen notice
  pacer.Reset();
  EXPECT_EQ(pacer.WaitForTicks(), 1);
  EXPECT_EQ(pacer.DroppedTicks(), 0);
}

}  // namespace
}  // namespace engine
