// Treadline, the player's program.

#include <malloc.h>

#include <cstdio>

#include "app/asset_roots.h"
#include "app/options.h"
#include "app/program.h"

namespace {

// Texture pages pass through memory as big blocks that live a moment (read, unpacked, handed to
// the device, let go) or a screen long. Fixed thresholds keep each in a mapping of its own, so
// what is let go returns to the system instead of staying with the heap; left to itself the
// allocator raises its threshold after the first such block and keeps the rest.
constexpr int kOwnMappingFrom = 1 << 20;  // bytes
constexpr int kTrimAbove = 1 << 20;       // bytes of free heap top kept

}  // namespace

int main(int argc, char** argv) {
  mallopt(M_MMAP_THRESHOLD, kOwnMappingFrom);
  mallopt(M_TRIM_THRESHOLD, kTrimAbove);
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
