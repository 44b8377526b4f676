#pragma once
// Sprites and skeletons as assets, named the way game data names them.
//
// A sprite is "set/part": a part of an art set, whose atlas the build writes to
// atlas/<set>.json (and its pages) under an asset root. Whether a sprite exists, and its size
// and pivot, come from that index alone, so the asset check and the headless game know them
// without a renderer; drawing resolves the same name through Renderer::FindSprite.
//
// A skeleton is a path below skeletons/: "Test/Walker" is skeletons/Test/Walker.json, read with
// the skeleton loader. A broken file is logged with the file and the field, and reads as none.

#include <glm/vec2.hpp>

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/assets.h"
#include "engine/render/sprite.h"

namespace engine {

struct SkeletonData;

/// What the atlas index says about one sprite.
struct AtlasEntry {
  glm::vec2 size{0.0f, 0.0f};   // SVG pixels
  glm::vec2 pivot{0.5f, 0.5f};  // 0..1 from the bottom-left corner, y up
  SliceBorders slice;
  bool hasSlice = false;
};

/// The index of one art set's atlas: its sprites by part name.
struct AtlasIndex {
  std::string set;
  std::map<std::string, AtlasEntry, std::less<>> sprites;

  const AtlasEntry* Find(std::string_view part) const;
};

template <>
struct AssetKind<AtlasIndex> {
  static constexpr std::string_view kName = "atlas";
  /// By set name; null when atlas/<set>.json is missing (logged when it is broken).
  static std::shared_ptr<AtlasIndex> Load(std::string_view set);
  static bool Exists(std::string_view set);
};

/// A sprite named "set/part", with what its atlas index tells about it.
struct SpriteAsset {
  std::string name;
  AtlasEntry entry;

  /// World units covered at scale 1 when a world unit holds 1 / unitsPerPixel SVG pixels.
  glm::vec2 WorldSize(float unitsPerPixel) const { return entry.size * unitsPerPixel; }
};

template <>
struct AssetKind<SpriteAsset> {
  static constexpr std::string_view kName = "sprite";
  static std::shared_ptr<SpriteAsset> Load(std::string_view name);
  static bool Exists(std::string_view name);
};

/// A loaded skeleton file.
struct SkeletonAsset {
  std::shared_ptr<const SkeletonData> data;
};

template <>
struct AssetKind<SkeletonAsset> {
  static constexpr std::string_view kName = "skeleton";
  static std::shared_ptr<SkeletonAsset> Load(std::string_view path);
  /// Loads the file to tell: a broken skeleton is no skeleton, and its error is logged.
  static bool Exists(std::string_view path);
};

}  // namespace engine
