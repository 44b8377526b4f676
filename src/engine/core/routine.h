#pragma once
// Routines: C++20 coroutines owned by a component.
//
//   Routine Fire(Shot shot) {
//     for (int i = 0; i < bullTotal; ++i) {
//       Lob(shot, spacing * static_cast<float>(i + 1));
//       co_await Seconds(shootDelay);
//     }
//   }
//   fireRoutine = StartRoutine(Fire(shot));
//
// A routine runs at once up to its first wait, may overlap with others, can be stopped by its
// handle, and ends when its owner is deactivated or destroyed. It can wait for game seconds, real
// seconds, the next frame, the end of the frame, the next physics step, a condition, or another
// routine (co_await Other()). Routines resume in the order they were started.

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

class Scene;
struct RoutineEntry;

enum class WaitKind : uint8_t { None, NextFrame, Seconds, RealSeconds, EndOfFrame, NextStep, Until };

struct WaitSeconds {
  float seconds;
};
struct WaitRealSeconds {
  float seconds;
};
struct WaitNextFrame {};
struct WaitEndOfFrame {};
struct WaitNextStep {};
struct WaitUntil {
  std::function<bool()> condition;
};

/// Game seconds, at the time scale; 0 or less waits for the next frame.
inline WaitSeconds Seconds(float seconds) { return {seconds}; }
/// Real seconds; these go on at time scale 0.
inline WaitRealSeconds RealSeconds(float seconds) { return {seconds}; }
inline WaitNextFrame NextFrame() { return {}; }
inline WaitEndOfFrame EndOfFrame() { return {}; }
inline WaitNextStep NextStep() { return {}; }
/// Resumes on the first frame on which the condition holds (checked from the next frame on).
inline WaitUntil Until(std::function<bool()> condition) { return {std::move(condition)}; }

class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct promise_type {
    RoutineEntry* entry = nullptr;
    std::coroutine_handle<> continuation;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(Handle finished) noexcept;
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();

    struct WaitAwaiter {
      bool await_ready() noexcept { return false; }
      void await_suspend(std::coroutine_handle<>) noexcept {}
      void await_resume() noexcept {}
    };
    WaitAwaiter await_transform(WaitSeconds wait);
    WaitAwaiter await_transform(WaitRealSeconds wait);
    WaitAwaiter await_transform(WaitNextFrame);
    WaitAwaiter await_transform(WaitEndOfFrame);
    WaitAwaiter await_transform(WaitNextStep);
    WaitAwaiter await_transform(WaitUntil wait);

    struct SubAwaiter;
    SubAwaiter await_transform(Routine&& sub);
  };

  Routine() = default;
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      Reset();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Reset(); }

  explicit operator bool() const { return static_cast<bool>(handle_); }

 private:
  friend class RoutineScheduler;
  friend struct promise_type::SubAwaiter;
  explicit Routine(Handle handle) : handle_(handle) {}
  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle Release() { return std::exchange(handle_, {}); }

  Handle handle_;
};

struct Routine::promise_type::SubAwaiter {
  Routine sub;
  bool await_ready() noexcept { return !sub.handle_; }
  std::coroutine_handle<> await_suspend(Handle parent) noexcept;
  void await_resume() noexcept {}
};

inline Routine::promise_type::SubAwaiter Routine::promise_type::await_transform(Routine&& sub) {
  return SubAwaiter{std::move(sub)};
}

/// Names a started routine. Stopping goes through the owner, so a handle copied into another
/// component stops nothing there.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(uint64_t id) : id_(id) {}
  uint64_t Id() const { return id_; }
  explicit operator bool() const { return id_ != 0; }

 private:
  uint64_t id_ = 0;
};

}  // namespace engine
