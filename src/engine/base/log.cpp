/*
 * Writes log messages to the console and, when one is set, to a buffered file, and counts errors
 * and warnings. A message is made into a single line, then compared with the previous one under a
 * lock: a repeat is just counted, while a new line first reports those repeats and is then
 * written. Warnings and errors push the file buffer out at once; lesser lines wait for a full
 * buffer, a flush, closing or a crash signal.
 */
#include "engine/base/log.h"

#include <fcntl.h>
#include <signal.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <ctime>
#include <memory>
#include <mutex>
#include <utility>

#include "engine/base/plain_file.h"

namespace engine {
namespace {

// Lines of the log file wait here until a warning, a full buffer, closing or a crash writes them.
constexpr size_t kFileBufferBytes = 64 * 1024;
constexpr int kCrashSignals[] = {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL};

struct LogFile {
  int fd = -1;
  char pending[kFileBufferBytes];
  size_t pendingBytes = 0;

  static void WriteAll(int fd, const char* bytes, size_t count) {
    // A write may take just part of the bytes, so the loop goes on from where it stopped and
    // retries a call that a signal interrupted.
    while (count > 0) {
      const ssize_t written = ::write(fd, bytes, count);
      if (written < 0 && errno == EINTR) continue;
      if (written <= 0) return;  // a full disk: the console still has the line
      bytes += written;
      count -= static_cast<size_t>(written);
    }
  }

  // Only what a signal handler may do: no lock, no allocation.
  void Flush() {
    if (fd >= 0 && pendingBytes > 0) WriteAll(fd, pending, pendingBytes);
    pendingBytes = 0;
  }

  void Add(std::string_view line, bool flush) {
    if (fd < 0) return;
    // With 65000 bytes waiting, a 600-byte line would pass 65536, so the buffer goes out first.
    // That also keeps the order when a line too big for the buffer is written directly below.
    if (pendingBytes + line.size() > sizeof pending) Flush();
    if (line.size() > sizeof pending) {
      WriteAll(fd, line.data(), line.size());
    } else {
      line.copy(pending + pendingBytes, line.size());
      pendingBytes += line.size();
    }
    if (flush) Flush();
  }

  void Close() {
    Flush();
    if (fd >= 0) ::close(fd);
    fd = -1;
  }
};

struct LogState {
  std::mutex mutex;
  std::shared_ptr<spdlog::logger> console;
  LogFile file;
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

  // The repeat note is itself a line for the file, so it has to come before Close.
  ~LogState() {
    FlushRepeats();
    file.Close();
  }

  void WriteLine(LogLevel level, std::string_view message);
  void FlushRepeats();
};

constexpr long kRepeatsBeforeCount = 1000;

LogState& State() {
  static LogState state;
  if (!state.console) {
    state.console = spdlog::stderr_color_st("treadline");
    state.console->set_pattern("%^%l%$ %v");
    // Lets everything through, so printLevel alone decides; spdlog's default level would drop
    // debug lines.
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

std::string_view LevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Debug: return "debug";
    case LogLevel::Info: return "info";
    case LogLevel::Warn: return "warning";
    case LogLevel::Error: return "error";
  }
  return "info";
}

std::string FileLine(LogLevel level, std::string_view message) {
  const auto now = std::chrono::system_clock::now();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  // The part within the second: 1234567 ms leaves 567. The format pads it, so 7 prints as 007.
  const auto millis =
      std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % std::milli::den;
  std::tm local{};
  localtime_r(&seconds, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S", &local);
  return fmt::format("{}.{:03} {} {}\n", stamp, millis, LevelName(level), message);
}

// Entries match kCrashSignals by index.
struct sigaction previousActions[std::size(kCrashSignals)];

// Writes what the log file still holds, then lets the signal do what it would have done.
void FlushAtCrash(int signal) {
  State().file.Flush();
  for (size_t i = 0; i < std::size(kCrashSignals); ++i) {
    if (kCrashSignals[i] == signal) ::sigaction(signal, &previousActions[i], nullptr);
  }
  // Held until this handler returns; a fault met again then finds the old handler too.
  ::raise(signal);
}

// The static makes this run once. A second run would save FlushAtCrash as the previous action, and
// the raised signal would come back to it instead of ending the program.
void InstallCrashFlush() {
  static const bool installed = [] {
    struct sigaction action {};
    action.sa_handler = FlushAtCrash;
    sigemptyset(&action.sa_mask);
    for (size_t i = 0; i < std::size(kCrashSignals); ++i) ::sigaction(kCrashSignals[i], &action, &previousActions[i]);
    return true;
  }();
  (void)installed;
}

void LogState::WriteLine(LogLevel level, std::string_view message) {
  // The print level filters the console; the file gets lines of every level.
  if (level >= printLevel) console->log(ToSpd(level), "{}", message);
  if (file.fd >= 0) file.Add(FileLine(level, message), level >= LogLevel::Warn);
}

void LogState::FlushRepeats() {
  if (repeats == 0) return;
  // The note goes through WriteLine, not Write, so it is neither counted as an error or warning
  // nor taken for the last line. It uses lastLevel, so call this before that changes.
  const long times = std::exchange(repeats, 0);
  WriteLine(lastLevel, fmt::format("(the line above came {} more time{})", times, times == 1 ? "" : "s"));
}

// UTF-8 continuation bytes have the form 10xxxxxx: in C3 A9, the first byte starts a character and
// A9 masks to 0x80, so it does not.
bool StartsUtf8Character(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; }

}  // namespace

std::string Log::OneLine(std::string_view text) {
  std::string line;
  line.reserve(std::min(text.size(), kMaxLineBytes) + 16);
  size_t taken = 0;
  for (; taken < text.size(); ++taken) {
    const char c = text[taken];
    // The limit applies to the escaped text, but the cut waits for the next character start, so a
    // multi-byte character is not split. The line can therefore run slightly over.
    if (line.size() >= kMaxLineBytes && StartsUtf8Character(c)) break;
    const auto byte = static_cast<unsigned char>(c);
    if (c == '\n') {
      line += "\\n";
    } else if (c == '\r') {
      line += "\\r";
    } else if (c == '\t') {
      line += "\\t";
    } else if (byte < 0x20 || byte == 0x7F) {
      line += fmt::format("\\x{:02x}", byte);
    } else {
      line += c;
    }
  }
  if (taken < text.size()) line += fmt::format("... ({} more bytes)", text.size() - taken);
  return line;
}

void Log::Write(LogLevel level, std::string_view text) {
  const std::string message = OneLine(text);
  LogState& state = State();
  std::lock_guard lock(state.mutex);
  // Counted before the repeat check, so an error that comes five times counts five although it is
  // written once.
  if (level == LogLevel::Error) {
    if (state.errors == 0) state.firstError = message;
    ++state.errors;
  } else if (level == LogLevel::Warn) {
    ++state.warnings;
  }
  if (state.hasLast && level == state.lastLevel && message == state.lastLine) {
    // The count starts again after each note, so an endless repeat still leaves a sign every 1000
    // times.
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

bool Log::SetFile(const std::filesystem::path& path) {
  LogState& state = State();
  std::unique_lock lock(state.mutex);
  state.FlushRepeats();
  // Forgetting the last line lets the new file begin with a full line, even if it equals the last
  // one in the old file.
  state.hasLast = false;
  state.file.Close();
  if (path.empty()) return true;
  state.file.fd = OpenPlainFile(path, O_WRONLY | O_APPEND | O_CREAT);
  if (state.file.fd < 0) {
    const std::string problem = PlainFileProblem(errno);
    // Warn locks the same mutex, which is not recursive, so holding it here would deadlock. The
    // errno text is taken beforehand, as later calls may change it.
    lock.unlock();
    Warn("the log is not kept in {}: {}", path.string(), problem);
    return false;
  }
  InstallCrashFlush();
  return true;
}

void Log::Flush() {
  std::lock_guard lock(State().mutex);
  // Repeats go first, so their note is in the buffer when it is written out.
  State().FlushRepeats();
  State().file.Flush();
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

// Just stores the flag: Write counts and prints errors the same either way.
void Log::ExpectErrors(bool expected) { State().expected = expected; }
bool Log::ErrorsExpected() { return State().expected; }

}  // namespace engine
