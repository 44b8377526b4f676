/*
 * Locates the running program and collects the asset folders that exist around it. The argv0
 * overload of FindAssetRoots joins ExecutablePath and ThisBuildTree and passes both to the other
 * overload, which depends only on its arguments and the file system.
 */
#include "app/asset_roots.h"

#include <system_error>

#include "app/build_info.h"

namespace app {
namespace {

namespace fs = std::filesystem;

bool IsFolder(const fs::path& path) {
  std::error_code error;
  // With an error_code a missing or unreadable path gives false instead of an exception.
  return fs::is_directory(path, error);
}

bool SameFolder(const fs::path& a, const fs::path& b) {
  std::error_code error;
  // Compares the folders themselves, not their spelling, so a path through a symbolic link still
  // matches.
  return fs::equivalent(a, b, error);
}

}  // namespace

BuildTree ThisBuildTree() { return {fs::path(build_info::kBinaryDir), fs::path(build_info::kSourceAssets)}; }

fs::path ExecutablePath(const char* argv0) {
  std::error_code error;
  // This link exists on Linux; where it cannot be read, argv0 is used.
  fs::path self = fs::read_symlink("/proc/self/exe", error);
  if (!error) return self;
  fs::path given = argv0 != nullptr ? fs::path(argv0) : fs::path();
  fs::path absolute = fs::weakly_canonical(fs::absolute(given, error), error);
  return error ? given : absolute;
}

std::vector<fs::path> FindAssetRoots(const fs::path& executable, const BuildTree& tree) {
  const fs::path folder = executable.parent_path();
  std::vector<fs::path> roots;
  if (IsFolder(folder / "assets")) roots.push_back(folder / "assets");
  if (SameFolder(folder, tree.binaryDir) && IsFolder(tree.sourceAssets)) roots.push_back(tree.sourceAssets);
  // For a program in /opt/game/bin this gives /opt/game/share/treadline.
  const fs::path installed = (folder / ".." / "share" / "treadline").lexically_normal();
  if (IsFolder(installed)) roots.push_back(installed);
  return roots;
}

std::vector<fs::path> FindAssetRoots(const char* argv0) {
  return FindAssetRoots(ExecutablePath(argv0), ThisBuildTree());
}

}  // namespace app
