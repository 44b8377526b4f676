#pragma once
// AdsProcessCB: the hand-over from ad networks to the main thread. Networks report from their own
// threads or dispatch; every result they pass to the game is queued here and run from the next
// frame's drain, at once or after a delay. The drain runs at time scale 0 too, so an ad that ends
// while the battle is paused still reports.

#include <cstdint>
#include <functional>
#include <mutex>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/per_scene.h"

/// One queued action: run once `timeDelay` ms have passed since `tAddCb`.
struct AdsCBPro {
  std::function<void()> cb;
  int64_t timeDelay = 0;  // ms
  int64_t tAddCb = 0;     // device ms when it was queued
};

class AdsProcessCB : public engine::Component {
 public:
  /// The queue of the scene; throws when the scene has none.
  static AdsProcessCB& Instance();
  /// Whether a queue is there to take actions.
  static bool Exists() { return _instance != nullptr; }
  /// Runs `action` at the next drain; safe from any thread.
  static void Enqueue(std::function<void()> action);
  /// Runs `action` at the first drain at least `seconds` after now; safe from any thread.
  static void Enqueue(std::function<void()> action, float seconds);
  /// Actions waiting, for tests.
  static size_t Pending();

  void OnCreate() override;
  void OnDestroy() override;
  void OnFrame() override;

 private:
  static inline std::recursive_mutex queueLock;
  static inline std::vector<AdsCBPro> _executionQueue;
  // Registered in the scene that holds it, so that another scene starts without one.
  static inline engine::PerScene<AdsProcessCB*> _instance{nullptr};
  int64_t timecall = 0;
  int64_t tcurr = 0;
};
