#pragma once
// Calls that the host's services answer with on a later frame, never inside the call that asked:
// each waits its number of frames, then runs from RunDue. A call queued while others run waits for
// a later frame of its own.

#include <functional>
#include <utility>
#include <vector>

namespace host {

class LaterFrames {
 public:
  /// Runs `call` at the `frames`-th RunDue from now (at least the next).
  void Add(std::function<void()> call, int frames = 1) { pending_.push_back({frames, std::move(call)}); }

  /// Runs every call that has come due, in the order they were added.
  void RunDue() {
    std::vector<Pending> due;
    for (auto it = pending_.begin(); it != pending_.end();) {
      if (--it->frames <= 0) {
        due.push_back(std::move(*it));
        it = pending_.erase(it);
      } else {
        ++it;
      }
    }
    for (Pending& call : due) call.call();
  }

 private:
  struct Pending {
    int frames;
    std::function<void()> call;
  };
  std::vector<Pending> pending_;
};

}  // namespace host
