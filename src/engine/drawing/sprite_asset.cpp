/*
 * Loads atlas indexes, sprites and skeletons by name from JSON text. A sprite has no file of its
 * own here: its name is split into set and part, the set's index is fetched through Assets, and
 * the part is looked up in it. Every failed load returns null; malformed content is also logged
 * here, while unreadable text or an unknown part adds no message from this code.
 */
#include "engine/drawing/sprite_asset.h"

#include <nlohmann/json.hpp>

#include "engine/anim/skeleton_loader.h"
#include "engine/base/log.h"

namespace engine {
namespace {

using Json = nlohmann::json;

std::string IndexFile(std::string_view set) { return "atlas/" + std::string(set) + ".json"; }
std::string SkeletonFile(std::string_view path) { return "skeletons/" + std::string(path) + ".json"; }

/// Splits "set/part"; false when there is no set or no part.
bool SplitName(std::string_view name, std::string_view& set, std::string_view& part) {
  // Cuts at the first slash, so "a/b/c" gives set "a" and part "b/c". Both results are views into
  // name and must not outlive it; on failure they are left as they were.
  const size_t slash = name.find('/');
  if (slash == std::string_view::npos || slash == 0 || slash + 1 == name.size()) return false;
  set = name.substr(0, slash);
  part = name.substr(slash + 1);
  return true;
}

/// Reads `count` numbers of value[key] into out; false when they are not there.
bool ReadNumbers(const Json& value, const char* key, size_t count, float* out) {
  const auto found = value.find(key);
  // The length must match exactly, so extra numbers fail too.
  if (found == value.end() || !found->is_array() || found->size() != count) return false;
  for (size_t i = 0; i < count; ++i) {
    // A wrong element can leave out partly written, so callers must not use it after a false
    // result.
    if (!(*found)[i].is_number()) return false;
    out[i] = (*found)[i].get<float>();
  }
  return true;
}

}  // namespace

const AtlasEntry* AtlasIndex::Find(std::string_view part) const {
  const auto found = sprites.find(part);
  return found == sprites.end() ? nullptr : &found->second;
}

std::shared_ptr<AtlasIndex> AssetKind<AtlasIndex>::Load(std::string_view set) {
  const std::string file = IndexFile(set);
  const std::optional<std::string> text = Assets::ReadText(file);
  if (!text) return nullptr;
  // The last argument turns exceptions off; bad text yields a discarded value, which is tested
  // next.
  const Json root = Json::parse(*text, nullptr, false);
  if (root.is_discarded() || !root.is_object()) {
    Log::Error("{}: not a JSON object", file);
    return nullptr;
  }
  const auto sprites = root.find("sprites");
  if (sprites == root.end() || !sprites->is_object()) {
    Log::Error("{}: sprites: expected an object", file);
    return nullptr;
  }
  auto index = std::make_shared<AtlasIndex>();
  index->set = std::string(set);
  for (const auto& [part, value] : sprites->items()) {
    AtlasEntry entry;
    // Logs the path of the bad field and gives back the null that Load returns, so one broken
    // entry rejects the whole index. A part "crate" with a bad size is reported as
    // sprites.crate.size.
    const auto broken = [&](const char* field, const char* expected) {
      Log::Error("{}: sprites.{}{}: expected {}", file, part, field, expected);
      return nullptr;
    };
    if (!value.is_object()) return broken("", "an object");
    float pair[2];
    if (!ReadNumbers(value, "size", 2, pair)) return broken(".size", "[width, height]");
    entry.size = {pair[0], pair[1]};
    if (!ReadNumbers(value, "pivot", 2, pair)) return broken(".pivot", "[x, y]");
    entry.pivot = {pair[0], pair[1]};
    // Optional, but once the key is present it must hold four numbers; even a null there rejects
    // the index.
    if (value.contains("slice")) {
      float slice[4];
      if (!ReadNumbers(value, "slice", 4, slice)) return broken(".slice", "[left, bottom, right, top]");
      entry.slice = {slice[0], slice[1], slice[2], slice[3]};
      entry.hasSlice = true;
    }
    index->sprites.emplace(part, entry);
  }
  return index;
}

// Looks only for the file, so true does not promise that its content will load.
bool AssetKind<AtlasIndex>::Exists(std::string_view set) { return Assets::Resolve(IndexFile(set)).has_value(); }

std::shared_ptr<SpriteAsset> AssetKind<SpriteAsset>::Load(std::string_view name) {
  std::string_view set, part;
  if (!SplitName(name, set, part)) return nullptr;
  const std::shared_ptr<AtlasIndex> index = Assets::Load<AtlasIndex>(set);
  const AtlasEntry* entry = index ? index->Find(part) : nullptr;
  if (!entry) return nullptr;
  // The entry is copied because the pointer leads into the index, which this sprite does not keep
  // alive.
  return std::make_shared<SpriteAsset>(SpriteAsset{std::string(name), *entry});
}

bool AssetKind<SpriteAsset>::Exists(std::string_view name) {
  std::string_view set, part;
  if (!SplitName(name, set, part)) return false;
  // Needs the set's index itself, so asking about a sprite can load that index and log its errors.
  const std::shared_ptr<AtlasIndex> index = Assets::Load<AtlasIndex>(set);
  return index && index->Find(part);
}

std::shared_ptr<SkeletonAsset> AssetKind<SkeletonAsset>::Load(std::string_view path) {
  const std::string file = SkeletonFile(path);
  const std::optional<std::string> text = Assets::ReadText(file);
  if (!text) return nullptr;
  SkeletonLoadResult loaded = LoadSkeletonData(*text, file);
  if (!loaded) {
    Log::Error("{}", loaded.error);
    return nullptr;
  }
  return std::make_shared<SkeletonAsset>(SkeletonAsset{std::move(loaded.data)});
}

// Does a full load, so a skeleton file that is present but malformed counts as not existing.
bool AssetKind<SkeletonAsset>::Exists(std::string_view path) { return Assets::Load<SkeletonAsset>(path) != nullptr; }

}  // namespace engine
