#include "engine/base/log.h"

#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <memory>
#include <mutex>
#include <utility>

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
  // A line that comes again and again (a per-frame debug line) is written once; the count of
  // its repeats follows when another line comes, the file changes or the count is large.
  LogLevel lastLevel = LogLevel::Info;
  std::string lastLine;
  bool hasLast = false;
  long repeats = 0;

  void WriteLine(LogLevel level, std::string_view message);
  void FlushRepeats();
};

constexpr long kRepeatsBeforeCount = 1000;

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

void LogState::WriteLine(LogLevel level, std::string_view message) {
  if (level >= printLevel) console->log(ToSpd(level), "{}", message);
  if (file) file->log(ToSpd(level), "{}", message);
}

void LogState::FlushRepeats() {
  if (repeats == 0) return;
  const long times = std::exchange(repeats, 0);
  WriteLine(lastLevel, fmt::format("(the line above came {} more time{})", times, times == 1 ? "" : "s"));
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
  if (state.hasLast && level == state.lastLevel && message == state.lastLine) {
    if (++state.repeats >= kRepeatsBeforeCount) state.FlushRepeats();
    return;
  }
  state.FlushRepeats();
  state.hasLast = true;
  state.lastLevel = level;
  state.lastLine.assign(message);
  state.WriteLine(level, message);
}

void Log::SetPrintLevel(LogLevel level) {
  std::lock_guard lock(State().mutex);
  State().printLevel = level;
}

void Log::SetFile(const std::string& path) {
  LogState& state = State();
  std::lock_guard lock(state.mutex);
  state.FlushRepeats();
  state.hasLast = false;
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
