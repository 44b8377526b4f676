#pragma once
// The framework's log calls. Log and LogErr write nothing, on purpose: the messages that must be seen
// go to the engine's log directly. LogEx reports a caught exception when asked to.

#include <exception>
#include <string_view>

namespace Master::DebugUtils {

class S_Debug {
 public:
  static void Log(std::string_view, bool = false) {}
  template <class M>
  static void Log(const M&, bool = false) {}
  static void LogErr(std::string_view, bool = false) {}
  static void LogEx(const std::exception& _exception, bool ableLog);
};

}  // namespace Master::DebugUtils
