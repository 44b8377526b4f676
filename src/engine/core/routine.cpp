/*
 * Drives coroutines on behalf of components. Start takes over the coroutine frame, ties it to a
 * RoutineEntry and runs it to its first wait; each co_await records in that entry what the routine
 * waits for, and Resume later tests it and continues the innermost frame. The promise and the
 * scheduler communicate only through the entry, so it must be linked before the body first runs.
 */
#include "engine/core/routine.h"

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine_scheduler.h"
#include "engine/core/scene.h"

namespace engine {

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(Handle finished) noexcept {
  promise_type& promise = finished.promise();
  RoutineEntry* entry = promise.entry;
  // A finished sub-routine hands control straight to its parent. After an error the parent stays
  // suspended, and control returns to Run, which reports the error and destroys the whole chain.
  if (promise.continuation && entry && !entry->error) {
    entry->top = promise.continuation;
    return promise.continuation;
  }
  if (entry && !promise.continuation) entry->done = true;
  return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() {
  // Kept rather than rethrown, so that it passes through Run to Finish.
  if (entry) entry->error = std::current_exception();
}

namespace {

Routine::promise_type::WaitAwaiter SetWait(RoutineEntry* entry, WaitKind kind, double wakeAt = 0.0) {
  if (entry) {
    entry->kind = kind;
    entry->wakeAt = wakeAt;
    // The frame number keeps Due from ending a frame, time or condition wait in the frame that
    // began it.
    entry->waitedOnFrame = entry->scene->GetTime().frameCount;
  }
  return {};
}

}  // namespace

Routine::promise_type::WaitAwaiter Routine::promise_type::await_transform(WaitSeconds wait) {
  // Waiting 0.5 s at game time 2.0 sets wakeAt to 2.5.
  double now = entry ? entry->scene->GetTime().time : 0.0;
  return SetWait(entry, WaitKind::Seconds, now + static_cast<double>(wait.seconds));
}

Routine::promise_type::WaitAwaiter Routine::promise_type::await_transform(WaitRealSeconds wait) {
  double now = entry ? entry->scene->GetTime().unscaledTime : 0.0;
  return SetWait(entry, WaitKind::RealSeconds, now + static_cast<double>(wait.seconds));
}

Routine::promise_type::WaitAwaiter Routine::promise_type::await_transform(WaitNextFrame) {
  return SetWait(entry, WaitKind::NextFrame);
}

Routine::promise_type::WaitAwaiter Routine::promise_type::await_transform(WaitEndOfFrame) {
  return SetWait(entry, WaitKind::EndOfFrame);
}

Routine::promise_type::WaitAwaiter Routine::promise_type::await_transform(WaitNextStep) {
  return SetWait(entry, WaitKind::NextStep);
}

Routine::promise_type::WaitAwaiter Routine::promise_type::await_transform(WaitUntil wait) {
  if (entry) entry->until = std::move(wait.condition);
  return SetWait(entry, WaitKind::Until);
}

std::coroutine_handle<> Routine::promise_type::SubAwaiter::await_suspend(Handle parent) noexcept {
  Handle child = sub.handle_;
  RoutineEntry* entry = parent.promise().entry;
  child.promise().entry = entry;
  child.promise().continuation = parent;
  // Parent and child share one entry, and top names the child so that the next Resume continues it
  // directly. The child frame stays owned by sub inside the parent's frame, so destroying the root
  // frees nested routines too.
  if (entry) entry->top = child;
  return child;
}

// ---------------------------------------------------------------------------------------------

namespace {
constexpr double kTimeTolerance = 1e-6;  // sums of 1/60 s steps land a hair short of round values
}

RoutineScheduler::~RoutineScheduler() {
  for (auto& entry : entries_) {
    // Entries already finished have an empty root.
    if (entry->root) entry->root.destroy();
  }
}

RoutineHandle RoutineScheduler::Start(Component* owner, Routine routine) {
  if (!routine) return {};
  // The owner must be active in the hierarchy; otherwise the caller gets a handle with id 0.
  if (!owner || !owner->ObjPtr() || !owner->Obj().ActiveInHierarchy()) return {};  // destroys it
  auto entry = std::make_unique<RoutineEntry>();
  entry->id = ++nextId_;
  entry->owner = owner;
  entry->ownerHandle = owner->Handle();
  entry->scene = &scene_;
  entry->root = routine.Release();
  // The promise keeps a raw pointer to the entry; it stays valid while entries_ grows because the
  // vector holds unique_ptrs.
  entry->root.promise().entry = entry.get();
  entry->top = entry->root;
  RoutineEntry* raw = entry.get();
  entries_.push_back(std::move(entry));
  const uint64_t id = raw->id;
  Run(*raw);
  return RoutineHandle(id);
}

void RoutineScheduler::Run(RoutineEntry& entry) {
  // Cleared so that an old wait cannot match; the next co_await sets it again.
  entry.kind = WaitKind::None;
  entry.running = true;
  ++depth_;
  entry.top.resume();
  --depth_;
  entry.running = false;
  // Cleanup waits until resume has returned, because a coroutine may be destroyed only while
  // suspended. This is why Stop merely sets cancelled on a running routine.
  if (entry.error || entry.done || entry.cancelled) Finish(entry);
}

void RoutineScheduler::Finish(RoutineEntry& entry) {
  if (entry.error) {
    std::exception_ptr error = entry.error;
    entry.error = nullptr;
    // The owner may be gone by now, so its pointer is followed only while the handle is alive.
    const Object* where = entry.ownerHandle.Alive() ? entry.owner->ObjPtr() : nullptr;
    try {
      std::rethrow_exception(error);
    } catch (const std::exception& failure) {
      Scene::ReportFailure(where, "routine", failure.what());
    } catch (...) {
      Scene::ReportFailure(where, "routine", "unknown failure");
    }
  }
  if (entry.root) entry.root.destroy();
  entry.root = {};
  entry.done = true;
}

void RoutineScheduler::Stop(const Component* owner, uint64_t id) {
  for (auto& entry : entries_) {
    // Both id and owner must match, so a component cannot stop another's routine.
    if (entry->id != id || entry->owner != owner || entry->done) continue;
    if (entry->running)
      entry->cancelled = true;
    else
      Finish(*entry);
  }
}

void RoutineScheduler::StopAll(const Component* owner) {
  for (auto& entry : entries_) {
    if (entry->owner != owner || entry->done) continue;
    if (entry->running)
      entry->cancelled = true;
    else
      Finish(*entry);
  }
}

bool RoutineScheduler::IsRunning(const Component* owner, uint64_t id) const {
  for (const auto& entry : entries_) {
    // A cancelled routine counts as stopped even while its body is still on the stack.
    if (entry->id == id && entry->owner == owner) return !entry->done && !entry->cancelled;
  }
  return false;
}

bool RoutineScheduler::Due(const RoutineEntry& entry, WaitKind phase) const {
  const Time& time = scene_.GetTime();
  switch (entry.kind) {
    case WaitKind::NextStep: return phase == WaitKind::NextStep;
    case WaitKind::EndOfFrame: return phase == WaitKind::EndOfFrame;
    case WaitKind::None: return false;
    default: break;
  }
  // The remaining kinds end only in the frame phase and on a later frame: a wait begun in frame 10
  // is first tested in frame 11.
  if (phase != WaitKind::NextFrame || time.frameCount <= entry.waitedOnFrame) return false;
  switch (entry.kind) {
    case WaitKind::NextFrame: return true;
    case WaitKind::Seconds: return time.time + kTimeTolerance >= entry.wakeAt;
    case WaitKind::RealSeconds: return time.unscaledTime + kTimeTolerance >= entry.wakeAt;
    // An empty condition counts as met.
    case WaitKind::Until: return !entry.until || entry.until();
    default: return false;
  }
}

void RoutineScheduler::Resume(WaitKind phase) {
  // Index loop: routines started meanwhile are appended and wait for their own phase.
  for (size_t i = 0; i < entries_.size(); ++i) {
    // The reference survives routines being appended during Run, since only the vector's pointers
    // move.
    RoutineEntry& entry = *entries_[i];
    if (entry.done || entry.running) continue;
    if (!entry.ownerHandle.Alive()) {
      Finish(entry);
      continue;
    }
    bool due = false;
    try {
      due = Due(entry, phase);
    } catch (const std::exception& failure) {
      Scene::ReportFailure(entry.owner->ObjPtr(), "routine condition", failure.what());
      // A condition that throws ends its routine, so it is not tested and reported again each
      // frame.
      Finish(entry);
      continue;
    }
    if (due) Run(entry);
  }
  Sweep();
}

void RoutineScheduler::Sweep() {
  // With a routine still on the stack, an outer Run or Resume may be using these entries, so
  // erasing is left to a later pass.
  if (depth_ > 0) return;
  std::erase_if(entries_, [](const std::unique_ptr<RoutineEntry>& e) { return e->done && !e->running; });
}

void RoutineScheduler::ShiftGameTime(double delta) {
  for (auto& entry : entries_) {
    // Real-time waits are measured on the unscaled clock and keep their wake time.
    if (entry->kind == WaitKind::Seconds) entry->wakeAt += delta;
  }
}

}  // namespace engine
