#pragma once
// Calls handed to the main thread from other threads, run at the start of the next frame, also at
// time scale 0.

#include <functional>
#include <mutex>
#include <vector>

namespace engine {

class MainThreadQueue {
 public:
  void Post(std::function<void()> call) {
    std::lock_guard lock(mutex_);
    calls_.push_back(std::move(call));
  }
  /// Takes the calls queued so far; calls posted while they run wait for the next frame.
  std::vector<std::function<void()>> Take() {
    std::lock_guard lock(mutex_);
    return std::exchange(calls_, {});
  }

 private:
  std::mutex mutex_;
  std::vector<std::function<void()>> calls_;
};

}  // namespace engine
