/*
 * Holds actions in one static list that any thread may append to and that a single component runs
 * from its frame callback. Each entry carries its queue time and delay; a pass runs those that are
 * due, in list order, and leaves the others for later frames. The lock is held for the whole pass,
 * so other threads wait to append until its actions have returned.
 */
#include "ads/ads_process_cb.h"

#include <stdexcept>

#include "data/player/sdk_util.h"
#include "engine/core/component_types.h"

ENGINE_COMPONENT(AdsProcessCB);

namespace {
constexpr float kMsPerSecond = 1000.0f;
}

AdsProcessCB& AdsProcessCB::Instance() {
  if (!_instance) throw std::runtime_error("the scene has no AdsProcessCB object to hand ad results to");
  return *_instance;
}

void AdsProcessCB::Enqueue(std::function<void()> action) { Enqueue(std::move(action), 0.0f); }

void AdsProcessCB::Enqueue(std::function<void()> action, float seconds) {
  AdsCBPro entry;
  entry.cb = std::move(action);
  entry.timeDelay = static_cast<int64_t>(seconds * kMsPerSecond);
  entry.tAddCb = mygame::sdk::SdkUtil::systemCurrentMiliseconds();
  std::lock_guard lock(queueLock);
  _executionQueue.push_back(std::move(entry));
}

size_t AdsProcessCB::Pending() {
  std::lock_guard lock(queueLock);
  return _executionQueue.size();
}

void AdsProcessCB::OnCreate() {
  if (!_instance) _instance = this;
}

void AdsProcessCB::OnDestroy() {
  if (_instance != this) return;
  _instance = nullptr;
  // The scene's results die with it: a later scene must not receive them.
  std::lock_guard lock(queueLock);
  _executionQueue.clear();
}

void AdsProcessCB::OnFrame() {
  if (_instance != this) return;
  std::unique_lock lock(queueLock);
  if (_executionQueue.empty()) return;
  tcurr = mygame::sdk::SdkUtil::systemCurrentMiliseconds();
  // Entries appended by an action are examined in this same pass; the lock is re-entrant, so an
  // action may queue more.
  for (size_t i = 0; i < _executionQueue.size();) {
    const AdsCBPro& entry = _executionQueue[i];
    // An entry queued at 5000 with a delay of 1000 stays at 5999 and runs at 6000.
    if (entry.timeDelay != 0 && tcurr - entry.tAddCb < entry.timeDelay) {
      ++i;
      continue;
    }
    std::function<void()> action = std::move(_executionQueue[i].cb);
    // Removed before it runs, because the action may append and so move the vector's storage. The
    // index stays, as the next entry has slid into this place.
    _executionQueue.erase(_executionQueue.begin() + static_cast<std::ptrdiff_t>(i));
    timecall = tcurr;
    if (action) action();
  }
}
