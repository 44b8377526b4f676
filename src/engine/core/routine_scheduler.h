#pragma once
// Runs the routines of one scene, in the order they were started. Internal to the engine.

#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/lifetime.h"
#include "engine/core/routine.h"

namespace engine {

class Component;
class Scene;

struct RoutineEntry {
  uint64_t id = 0;
  Component* owner = nullptr;
  LifeHandle ownerHandle;
  Routine::Handle root;
  std::coroutine_handle<> top;
  WaitKind kind = WaitKind::None;
  double wakeAt = 0.0;
  uint64_t waitedOnFrame = 0;
  std::function<bool()> until;
  bool running = false;
  bool done = false;
  bool cancelled = false;
  std::exception_ptr error;
  Scene* scene = nullptr;
};

class RoutineScheduler {
 public:
  explicit RoutineScheduler(Scene& scene) : scene_(scene) {}
  ~RoutineScheduler();

  RoutineHandle Start(Component* owner, Routine routine);
  void Stop(const Component* owner, uint64_t id);
  void StopAll(const Component* owner);
  bool IsRunning(const Component* owner, uint64_t id) const;
  /// Resumes every routine whose wait ends in this phase: NextFrame covers frames, game and real
  /// seconds and conditions; NextStep and EndOfFrame their own.
  void Resume(WaitKind phase);
  void ShiftGameTime(double delta);
  size_t Count() const { return entries_.size(); }

 private:
  bool Due(const RoutineEntry& entry, WaitKind phase) const;
  void Run(RoutineEntry& entry);
  void Finish(RoutineEntry& entry);
  void Sweep();

  Scene& scene_;
  std::vector<std::unique_ptr<RoutineEntry>> entries_;
  uint64_t nextId_ = 0;
  int depth_ = 0;
};

}  // namespace engine
