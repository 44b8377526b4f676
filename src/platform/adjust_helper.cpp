/*
 * LogEvent stores nothing; event and parameters go unchanged to onEvent.
 */
#include "platform/adjust_helper.h"

void AdjustHelper::LogEvent(AdjustEventName nameEvent, const std::map<std::string, std::string>& dicparam) {
  onEvent.Emit(nameEvent, dicparam);
}
