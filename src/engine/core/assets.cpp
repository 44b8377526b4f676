/*
 * Finds resource files below an ordered list of root folders, lists and reads them, and keeps the
 * hooks that empty the per-type caches. ReadText goes through Resolve, so the same root order
 * decides which copy of a file is read, and the text kind at the end builds on those two. The
 * caches themselves live in the header's templates; each adds its clearer to the list here when it
 * first has to load something. Both lists are shared by the whole process and have no lock.
 */
#include "engine/core/assets.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <set>
#include <sstream>

namespace engine {
namespace {

std::vector<std::filesystem::path>& RootList() {
  static std::vector<std::filesystem::path> roots;
  return roots;
}

std::vector<void (*)()>& Clearers() {
  static std::vector<void (*)()> clearers;
  return clearers;
}

// Compares digit runs by value, so "Module_2" sorts before "Module_10".
bool NaturalLess(const std::string& a, const std::string& b) {
  // The two positions move separately because equal numbers can differ in length: "a007" and "a7"
  // both step past their runs and go on comparing.
  size_t i = 0, j = 0;
  while (i < a.size() && j < b.size()) {
    if (std::isdigit(static_cast<unsigned char>(a[i])) && std::isdigit(static_cast<unsigned char>(b[j]))) {
      size_t ie = i, je = j;
      while (ie < a.size() && std::isdigit(static_cast<unsigned char>(a[ie]))) ++ie;
      while (je < b.size() && std::isdigit(static_cast<unsigned char>(b[je]))) ++je;
      std::string_view na(a.data() + i, ie - i), nb(b.data() + j, je - j);
      while (na.size() > 1 && na.front() == '0') na.remove_prefix(1);
      while (nb.size() > 1 && nb.front() == '0') nb.remove_prefix(1);
      // With leading zeros gone the longer run is the larger number, so no conversion can
      // overflow: for "2" against "10" the sizes 1 and 2 decide.
      if (na.size() != nb.size()) return na.size() < nb.size();
      if (na != nb) return na < nb;
      i = ie;
      j = je;
      continue;
    }
    if (a[i] != b[j]) return a[i] < b[j];
    ++i;
    ++j;
  }
  return a.size() - i < b.size() - j;
}

}  // namespace

void Assets::SetRoots(std::vector<std::filesystem::path> roots) {
  RootList() = std::move(roots);
  // Cached entries, misses included, were found under the old roots.
  ClearCache();
}

const std::vector<std::filesystem::path>& Assets::Roots() { return RootList(); }

std::optional<std::filesystem::path> Assets::Resolve(std::string_view relativeFile) {
  // Refuses ".." anywhere in the text, even inside a name such as "a..b".
  if (relativeFile.empty() || relativeFile.find("..") != std::string_view::npos) return std::nullopt;
  for (const auto& root : RootList()) {
    std::filesystem::path candidate = root / std::filesystem::path(std::string(relativeFile));
    std::error_code error;
    if (std::filesystem::is_regular_file(candidate, error)) return candidate;
  }
  return std::nullopt;
}

std::vector<std::string> Assets::ListFolder(std::string_view folder, std::string_view extension) {
  // The set folds a name present in several roots into one entry; its plain character order is
  // replaced by the natural sort below.
  std::set<std::string> names;
  for (const auto& root : RootList()) {
    std::filesystem::path dir = root / std::filesystem::path(std::string(folder));
    std::error_code error;
    if (!std::filesystem::is_directory(dir, error)) continue;
    for (auto it = std::filesystem::recursive_directory_iterator(dir, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
      // The path's extension includes the dot, so the caller must pass ".json" rather than "json".
      if (!it->is_regular_file() || it->path().extension() != extension) continue;
      std::filesystem::path relative = std::filesystem::relative(it->path(), dir);
      relative.replace_extension();
      names.insert(relative.generic_string());
    }
  }
  std::vector<std::string> sorted(names.begin(), names.end());
  std::sort(sorted.begin(), sorted.end(), NaturalLess);
  return sorted;
}

std::optional<std::string> Assets::ReadText(std::string_view relativeFile) {
  auto path = Resolve(relativeFile);
  if (!path) return std::nullopt;
  std::ifstream in(*path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  // An empty file gives an empty string, which stays distinct from the nullopt of a missing one.
  return text.str();
}

void Assets::ClearCache() {
  // Clearers empty the maps only. An Asset field that has loaded shares ownership, so it keeps its
  // resource until its path changes.
  for (auto clear : Clearers()) clear();
}

void Assets::AddCacheClearer(void (*clear)()) { Clearers().push_back(clear); }

std::shared_ptr<TextAsset> AssetKind<TextAsset>::Load(std::string_view path) {
  auto text = Assets::ReadText(path);
  // Assets::Load caches this null too, so a file added later stays missing until ClearCache.
  if (!text) return nullptr;
  return std::make_shared<TextAsset>(TextAsset{std::move(*text)});
}

bool AssetKind<TextAsset>::Exists(std::string_view path) { return Assets::Resolve(path).has_value(); }

}  // namespace engine
