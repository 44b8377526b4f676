#pragma once
// Game time. One tick is 1/60 s: at most one physics step, then one frame. Game seconds run at the
// time scale; real seconds always run. At time scale 0 frames go on with a frame time of 0.

#include <cstdint>

namespace engine {

inline constexpr float kStepSeconds = 1.0f / 60.0f;

struct Time {
  float deltaTime = 0.0f;          // game seconds of this frame
  float unscaledDeltaTime = 0.0f;  // real seconds of this frame
  float fixedDeltaTime = kStepSeconds;
  float timeScale = 1.0f;
  double time = 0.0;          // game seconds since the clock started
  double unscaledTime = 0.0;  // real seconds since the scene started
  double fixedTime = 0.0;     // game seconds of physics steps taken
  uint64_t frameCount = 0;
  uint64_t stepCount = 0;

  float Now() const { return static_cast<float>(time); }
  float RealNow() const { return static_cast<float>(unscaledTime); }
};

/// The wall clock and time zone, injected so that tests and the driver can set them.
class WallClock {
 public:
  virtual ~WallClock() = default;
  /// Milliseconds since 1970-01-01 UTC.
  virtual int64_t NowUtcMs() const = 0;
  /// Offset of local time from UTC, in minutes.
  virtual int UtcOffsetMinutes() const = 0;
};

/// The system's clock.
class SystemClock : public WallClock {
 public:
  int64_t NowUtcMs() const override;
  int UtcOffsetMinutes() const override;
};

/// A clock that only moves when told to; the driver advances it with game ticks.
class ManualClock : public WallClock {
 public:
  explicit ManualClock(int64_t utcMs = 0, int offsetMinutes = 0) : utcMs_(utcMs), offset_(offsetMinutes) {}
  int64_t NowUtcMs() const override { return utcMs_; }
  int UtcOffsetMinutes() const override { return offset_; }
  void Set(int64_t utcMs) { utcMs_ = utcMs; }
  void Advance(int64_t ms) { utcMs_ += ms; }

 private:
  int64_t utcMs_;
  int offset_;
};

}  // namespace engine
