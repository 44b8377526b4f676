// Treadline, the player's program.

#include <cstdio>

#include "app/asset_roots.h"
#include "app/options.h"
#include "app/program.h"

int main(int argc, char** argv) {
  const app::OptionsOutcome outcome = app::ParseOptions(argc, argv);
  std::fputs(outcome.output.c_str(), stdout);
  std::fputs(outcome.error.c_str(), stderr);
  if (!outcome.options) return outcome.exitCode;

  std::vector<std::filesystem::path> roots = app::FindAssetRoots(argv[0]);
  if (roots.empty()) {
    std::fputs("treadline: cannot find the game's assets (beside the build, or in ../share/treadline)\n", stderr);
    return 1;
  }
  return app::RunProgram(*outcome.options, roots);
}
