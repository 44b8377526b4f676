#pragma once
// Analytics events by name. Offline, with no analytics service running, an event goes nowhere but
// to the listeners of onEvent (tools and tests).

#include <string>

#include "engine/core/signal.h"

class FIRhelper {
 public:
  static void logEvent(const std::string& name) { onEvent.Emit(name); }
  static inline engine::Signal<std::string> onEvent;
};
