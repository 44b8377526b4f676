#pragma once
// Where the game finds its assets. A program run from its build folder reads the assets that the
// build generated and the checked-in ones from the source tree; an installed program reads the
// copy under <prefix>/share/treadline.

#include <filesystem>
#include <vector>

namespace app {

/// The build folder a program was made in, and the checked-in assets it may read from there.
struct BuildTree {
  std::filesystem::path binaryDir;
  std::filesystem::path sourceAssets;
};

/// The tree this program was built in.
BuildTree ThisBuildTree();

/// The running program's file, or `argv0` made absolute where the system cannot say.
std::filesystem::path ExecutablePath(const char* argv0);

/// Existing asset folders in search order for a program at `executable`: <exe dir>/assets (generated
/// by the build), then the checked-in assets when the program sits in `tree`'s build folder, then
/// <exe dir>/../share/treadline (installed). Empty when there is none.
std::vector<std::filesystem::path> FindAssetRoots(const std::filesystem::path& executable, const BuildTree& tree);

/// The same for the running program and the tree it was built in.
std::vector<std::filesystem::path> FindAssetRoots(const char* argv0);

}  // namespace app
