#include "app/options.h"

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include "app/build_info.h"
#include "engine/render/window.h"

namespace app {
namespace {

// The interface is laid out for 1280x720; below a quarter of that nothing can be read.
constexpr WindowSize kMinWindowSize{320, 180};
// Each picture of the window is held several times over (the window's buffers, the screen's target,
// a shot), four bytes a pixel: past an 8K screen's worth of pixels that costs gigabytes and shows
// nothing more. A side may be longer, for the widest shapes, up to the largest texture we ask for.
constexpr WindowSize kLargestScreen{7680, 4320};
constexpr int kMaxWindowSide = 8192;
constexpr int64_t kMaxWindowPixels = int64_t{kLargestScreen.width} * kLargestScreen.height;

}  // namespace

std::optional<WindowSize> ParseWindowSize(std::string_view text) {
  const std::optional<glm::ivec2> size = engine::ParseWindowSize(text);
  if (!size || size->x < kMinWindowSize.width || size->y < kMinWindowSize.height) return std::nullopt;
  if (size->x > kMaxWindowSide || size->y > kMaxWindowSide) return std::nullopt;
  if (int64_t{size->x} * size->y > kMaxWindowPixels) return std::nullopt;
  return WindowSize{size->x, size->y};
}

std::string WindowSizeRule() {
  return fmt::format("expected WIDTHxHEIGHT from {}x{} to {} pixels a side and {}x{} pixels in all, like 1280x720",
                     kMinWindowSize.width, kMinWindowSize.height, kMaxWindowSide, kLargestScreen.width,
                     kLargestScreen.height);
}

OptionsOutcome ParseOptions(int argc, const char* const* argv) {
  CLI::App cli("Treadline: a side-view tank battle game.", "treadline");
  std::string dataDir;
  std::string size;
  bool fullscreen = false;
  bool version = false;
  cli.add_flag("--version", version, "Print the version and exit");
  cli.add_option("--data-dir", dataDir, "Folder for settings and progress (default: $XDG_DATA_HOME/treadline)")
      ->type_name("DIR")
      ->check(CLI::Validator(
          [](const std::string& text) { return text.empty() ? std::string("the folder name is empty") : ""; }, ""));
  cli.add_option("--size", size, "Window size in pixels")
      ->type_name("WxH")
      ->check(CLI::Validator(
          [](const std::string& text) { return ParseWindowSize(text) ? std::string() : WindowSizeRule(); }, ""));
  cli.add_flag("--fullscreen", fullscreen, "Fill the screen instead of opening a window");
  std::string remoteConfig;
  cli.add_option("--remote-config", remoteConfig,
                 "Remote configuration: a JSON file or an http(s) address (default: remote_config.json in the data "
                 "folder)")
      ->type_name("FILE-OR-URL");

  OptionsOutcome outcome;
  try {
    cli.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    outcome.output = cli.help();
    return outcome;
  } catch (const CLI::ParseError& error) {
    outcome.error = fmt::format("treadline: {}\nRun 'treadline --help' to see the options.\n", error.what());
    outcome.exitCode = kUsageError;
    return outcome;
  }
  if (version) {
    outcome.output = fmt::format("treadline {}\n", build_info::kVersion);
    return outcome;
  }
  Options& options = outcome.options.emplace();
  if (!dataDir.empty()) options.dataDir = std::filesystem::path(dataDir);
  if (!size.empty()) options.size = ParseWindowSize(size);
  options.fullscreen = fullscreen;
  options.remoteConfig = remoteConfig;
  return outcome;
}

}  // namespace app
