#pragma once
// Attribution events. Offline, with no attribution service running, an event goes nowhere but to the
// listeners of onEvent (tools and tests).

#include <map>
#include <string>

#include "engine/core/signal.h"

enum class AdjustEventName { AdsFull = 0, AdsGift = 1, AdsTotal = 2, ResGet = 6, ResSpend = 7, Retention = 8 };

class AdjustHelper {
 public:
  static void LogEvent(AdjustEventName nameEvent, const std::map<std::string, std::string>& dicparam);
  static inline engine::Signal<AdjustEventName, const std::map<std::string, std::string>&> onEvent;
};
