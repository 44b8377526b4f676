// treadline-drive: the game without a window, run from a script of commands.

#include <CLI/CLI.hpp>

#include <fstream>
#include <iostream>

#include "app/asset_roots.h"
#include "app/options.h"
#include "data/player/sdk_util.h"
#include "drive/driver.h"
#include "engine/base/log.h"

// Turns the command line into DriverOptions, starts a driver with them and feeds it the script,
// from the named file or from standard input, with the answers written to standard output. Its own
// complaints go to standard error, apart from the answers. A malformed size ends with 2, a failed
// start or an unreadable script with 1; otherwise the exit code is whatever Run returns.
int main(int argc, char** argv) {
  CLI::App cli{"Runs Treadline without a window from a script of commands, one a line."};
  std::string dataDir, size, script, remoteConfig;
  int64_t seed = 1, clock = 0;
  cli.add_option("--data-dir", dataDir, "Data folder (a new temporary one by default)");
  cli.add_option("--seed", seed, "Seed of the game's generator");
  cli.add_option("--clock", clock, "Wall clock at the start, in milliseconds since 1970 (UTC), up to the end of 9999")
      ->check(CLI::Range(mygame::sdk::SdkUtil::kEarliestClockMs, mygame::sdk::SdkUtil::kLatestClockMs));
  cli.add_option("--size", size, "Picture size for shot, WxH");
  cli.add_option("--remote-config", remoteConfig,
                 "Remote configuration: a JSON file or an http(s) address (default: remote_config.json in the data "
                 "folder)");
  cli.add_option("script", script, "Script file (standard input when left out)");
  try {
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& failure) {
    // A request for help also arrives here as a ParseError: exit prints the help and returns 0 for
    // it, and a nonzero code for a real mistake.
    return cli.exit(failure);
  }

  drive::DriverOptions options;
  if (!dataDir.empty()) options.dataDir = dataDir;
  // Keeps the low 32 bits, so -1 becomes 4294967295 and 4294967297 gives the same game as 1.
  options.seed = static_cast<uint32_t>(seed);
  options.clockUtcMs = clock;
  options.remoteConfig = remoteConfig;
  if (!size.empty()) {
    auto parsed = app::ParseWindowSize(size);
    if (!parsed) {
      std::cerr << "treadline-drive: --size: " << app::WindowSizeRule() << "\n";
      return 2;
    }
    options.width = parsed->width;
    options.height = parsed->height;
  }
  options.assetRoots = app::FindAssetRoots(argv[0]);
  // Set before Start, so that the level already holds during start-up.
  engine::Log::SetPrintLevel(engine::LogLevel::Warn);

  std::string error;
  auto driver = drive::Driver::Start(options, error);
  if (!driver) {
    std::cerr << "treadline-drive: " << error << "\n";
    return 1;
  }
  // Its own buffer, so that the driver can tell whether more input waits (see Driver::Run).
  std::ios::sync_with_stdio(false);
  if (script.empty()) return driver->Run(std::cin, std::cout);
  std::ifstream in(script);
  if (!in) {
    std::cerr << "treadline-drive: cannot read " << script << "\n";
    return 1;
  }
  return driver->Run(in, std::cout);
}
