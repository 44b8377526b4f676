#include "engine/base/log.h"

#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <memory>
#include <mutex>

namespace engine {
namespace {

struct LogState {
  std::mutex mutex;
  std::shared_ptr<spdlog::logger> console;
  std::shared_ptr<spdlog::logger> file;
  LogLevel printLevel = LogLevel::Info;
  int errors = 0;
  int warnings = 0;
  bool expected = false;
  std::string firstError;
};

LogState& State() {
  static LogState state;
  if (!state.console) {
    state.console = spdlog::stderr_color_st("treadline");
    state.console->set_pattern("%^%l%$ %v");
    state.console->set_level(spdlog::level::trace);
  }
  return state;
}

spdlog::level::level_enum ToSpd(LogLevel level) {
  switch (level) {
    case LogLevel::Debug: return spdlog::level::debug;
    case LogLevel::Info: return spdlog::level::info;
    case LogLevel::Warn: return spdlog::level::warn;
    case LogLevel::Error: return spdlog::level::err;
  }
  return spdlog::level::info;
}

}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
  LogState& state = State();
  std::lock_guard lock(state.mutex);
  if (level == LogLevel::Error) {
    if (state.errors == 0) state.firstError = std::string(message);
    ++state.errors;
  } else if (level == LogLevel::Warn) {
    ++state.warnings;
  }
  if (level >= state.printLevel) state.console->log(ToSpd(level), "{}", message);
  if (state.file) state.file->log(ToSpd(level), "{}", message);
}

void Log::SetPrintLevel(LogLevel level) {
  std::lock_guard lock(State().mutex);
  State().printLevel = level;
}

void Log::SetFile(const std::string& path) {
  LogState& state = State();
  std::lock_guard lock(state.mutex);
  state.file.reset();
  if (path.empty()) return;
  try {
    auto sink = std::make_shared<spdlog::sinks::basic_file_sink_st>(path, true);
    state.file = std::make_shared<spdlog::logger>("file", sink);
    state.file->set_pattern("%Y-%m-%d %H:%M:%S.%e %l %v");
    state.file->set_level(spdlog::level::trace);
    state.file->flush_on(spdlog::level::warn);
  } catch (const spdlog::spdlog_ex&) {
    // An unwritable log file leaves the console log; the data folder check reports the cause.
  }
}

int Log::ErrorCount() { return State().errors; }
int Log::WarnCount() { return State().warnings; }
std::string Log::FirstError() { return State().firstError; }

void Log::ResetCounts() {
  LogState& state = State();
  std::lock_guard lock(state.mutex);
  state.errors = 0;
  state.warnings = 0;
  state.firstError.clear();
}

void Log::ExpectErrors(bool expected) { State().expected = expected; }
bool Log::ErrorsExpected() { return State().expected; }

}  // namespace engine
