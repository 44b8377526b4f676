#pragma once
// The engine's log. Errors are counted: the driver and the tests fail on any error that
// nobody expected, so an error line always means a fault worth fixing.
//
// Every message becomes one line of bounded length: line breaks and other control characters in
// it are written as escapes, so that text from outside (a remote value, a file name, a reply) can
// never forge a line of its own. The log file is written at each warning and error, when its
// buffer fills, when it is closed and when the program crashes (SIGSEGV, SIGABRT and the like).

#include <fmt/format.h>

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Debug, Info, Warn, Error };

class Log {
 public:
  template <class... Args>
  static void Debug(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Debug, fmt::format(format, std::forward<Args>(args)...));
  }
  template <class... Args>
  static void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
  }
  template <class... Args>
  static void Warn(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Warn, fmt::format(format, std::forward<Args>(args)...));
  }
  template <class... Args>
  static void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
  }

  static void Write(LogLevel level, std::string_view message);

  /// Lowest level that is printed; Info by default, Warn under the driver and tests.
  static void SetPrintLevel(LogLevel level);
  /// Also appends every line to this file (the data folder's log); empty closes it. False, with a
  /// warning, when the name is not a plain file that can be written (a link is never followed).
  static bool SetFile(const std::filesystem::path& path);
  /// Writes what the log file holds now.
  static void Flush();

  /// Longest message kept, in bytes; the rest is counted instead.
  static constexpr size_t kMaxLineBytes = 1000;
  /// `text` as the log writes it: escaped onto one line and cut to kMaxLineBytes.
  static std::string OneLine(std::string_view text);

  static int ErrorCount();
  static int WarnCount();
  static std::string FirstError();
  static void ResetCounts();
  /// A test that provokes an error on purpose sets this so the error does not fail it.
  static void ExpectErrors(bool expected);
  static bool ErrorsExpected();
};

}  // namespace engine
