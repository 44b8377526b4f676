#pragma once
// The engine's log. Errors are counted: the driver and the tests fail on any error that
// nobody expected, so an error line always means a fault worth fixing.

#include <fmt/format.h>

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
  /// Also appends every line to this file (the data folder's log); empty closes it.
  static void SetFile(const std::string& path);

  static int ErrorCount();
  static int WarnCount();
  static std::string FirstError();
  static void ResetCounts();
  /// A test that provokes an error on purpose sets this so the error does not fail it.
  static void ExpectErrors(bool expected);
  static bool ErrorsExpected();
};

}  // namespace engine
