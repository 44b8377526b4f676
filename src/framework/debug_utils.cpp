/*
 * Logs a caught exception's text as an argument, so braces in it stay literal.
 */
#include "framework/debug_utils.h"

#include "engine/base/log.h"

namespace Master::DebugUtils {

void S_Debug::LogEx(const std::exception& _exception, bool ableLog) {
  if (ableLog) engine::Log::Error("{}", _exception.what());
}

}  // namespace Master::DebugUtils
