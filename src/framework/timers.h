#pragma once
// Two small countdowns of the framework, kept although nothing of the game uses them yet: a component
// that calls back when its time runs out, and a plain object whose owner ticks it once a frame.

#include <functional>
#include <vector>

#include "engine/core/component.h"

namespace Master::Timer {

/// Counts timeValue down by the frame time while active and calls OnTimeOut once it reaches 0.
class TimerU : public engine::Component {
 public:
  float MaxTimeValue() const { return maxTimeValue; }
  void SetMaxTimeValue(float value) { maxTimeValue = value; }
  float TimeValue() const { return timeValue; }
  void SetTimeValue(float value) { timeValue = value; }
  bool IsActived() const { return isActived; }

  void Active(const std::function<void()>& callBack);
  void Pause(const std::function<void()>& callBack);
  void CountTime() {}
  void OnFrame() override;

  std::function<void()> OnTimeOut;

 private:
  float maxTimeValue = 0.0f;  // seconds
  float timeValue = 0.0f;     // seconds left
  bool isActived = false;
};

/// Runs its actions once `waitTime` has passed. The actions stay after they ran, so a later Invoke
/// runs them all again with the new one.
class InvokeUtils {
 public:
  void Invoke(float waitTime, std::function<void()> _method);
  /// Once a frame, with the frame time in seconds.
  void Update(float deltaTime);
  void CancelInvoke(const std::function<void()>& _method);
  void Init();
  bool IsInvoke() const { return isInvoke; }

 private:
  float timeWait = 0.0f;
  bool isInvoke = false;
  std::vector<std::function<void()>> _action;
};

}  // namespace Master::Timer
