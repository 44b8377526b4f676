#pragma once
// The player's command line: where the game keeps its data and how its window opens. Reading it
// prints nothing, so that main decides what goes where and the tests can read the outcome.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace app {

struct WindowSize {
  int width = 0;   // pixels
  int height = 0;  // pixels
  bool operator==(const WindowSize&) const = default;
};

/// What the player asked for. An empty field leaves the choice to the game.
struct Options {
  std::optional<std::filesystem::path> dataDir;
  std::optional<WindowSize> size;
  bool fullscreen = false;
  std::string remoteConfig;  // a file or an http(s) address; empty for the data folder's file
};

/// Either options to run with, or text to print and the code to exit with: 0 after --help and
/// --version, kUsageError after a mistake.
struct OptionsOutcome {
  std::optional<Options> options;
  std::string output;  // for standard output
  std::string error;   // for standard error
  int exitCode = 0;
};

inline constexpr int kUsageError = 2;

OptionsOutcome ParseOptions(int argc, const char* const* argv);

/// "1280x720" as a size; nullopt when it is malformed or a side is out of range.
std::optional<WindowSize> ParseWindowSize(std::string_view text);
/// What ParseWindowSize takes, for a message.
std::string WindowSizeRule();

}  // namespace app
