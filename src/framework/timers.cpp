/*
 * Counts time down in two ways: TimerU on the engine's frame time, InvokeUtils on the delta its
 * caller passes to Update.
 */
#include "framework/timers.h"

#include "engine/core/component_types.h"
#include "engine/core/time.h"

namespace Master::Timer {

ENGINE_COMPONENT(TimerU);

void TimerU::Active(const std::function<void()>& callBack) {
  isActived = true;
  if (callBack) callBack();
}

void TimerU::Pause(const std::function<void()>& callBack) {
  isActived = false;
  if (callBack) callBack();
}

void TimerU::OnFrame() {
  if (!isActived) return;
  timeValue -= GetTime().deltaTime;
  if (timeValue <= 0.0f) {
    // Cleared before the callback, so that a callback which calls Active again leaves the timer
    // running.
    isActived = false;
    if (OnTimeOut) OnTimeOut();
  }
}

void InvokeUtils::Invoke(float waitTime, std::function<void()> _method) {
  _action.push_back(std::move(_method));
  isInvoke = true;
  timeWait = waitTime;
}

void InvokeUtils::Update(float deltaTime) {
  if (!isInvoke) return;
  if (timeWait > 0.0f) {
    timeWait -= deltaTime;
    // The update that uses up the wait still returns; with a wait of 0.5 and steps of 0.25, the
    // actions run on the third update.
    return;
  }
  for (const auto& action : _action) {
    if (action) action();
  }
  isInvoke = false;
  timeWait = 0.0f;
}

void InvokeUtils::CancelInvoke(const std::function<void()>&) {
  isInvoke = false;
  timeWait = 0.0f;
}

void InvokeUtils::Init() {
  _action.clear();
  isInvoke = false;
  timeWait = 0.0f;
}

}  // namespace Master::Timer
