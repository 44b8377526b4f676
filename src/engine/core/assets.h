#pragma once
// Resources by path. Game data names resources by a path without extension ("Units/LightHull",
// "tank_1/hull", "sound/cannon"); each kind knows where its files live and how to load them.
// Resources load on first use and stay cached. A missing path reads as none; a broken file is an
// error that names the file and the field.
//
// Asset<T> is a field that holds such a path:  Asset<SoundClip> shotSound;  fields("shotSound", shotSound);

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/fields.h"

namespace engine {

/// Specialise for each resource type:
///   static constexpr std::string_view kName;             "template", "sprite", ...
///   static std::shared_ptr<T> Load(std::string_view path); null when missing (logs when broken)
///   static bool Exists(std::string_view path);
template <class T>
struct AssetKind;

class Assets {
 public:
  /// Folders searched in order; the build's generated assets come before the checked-in ones.
  static void SetRoots(std::vector<std::filesystem::path> roots);
  static const std::vector<std::filesystem::path>& Roots();
  /// The first existing file with this path below a root, or nullopt.
  static std::optional<std::filesystem::path> Resolve(std::string_view relativeFile);
  /// Paths (relative to `folder`, without extension) of the files with this extension below the
  /// folder in any root, in natural order ("Module_2" before "Module_10").
  static std::vector<std::string> ListFolder(std::string_view folder, std::string_view extension);
  static std::optional<std::string> ReadText(std::string_view relativeFile);

  template <class T>
  static std::shared_ptr<T> Load(std::string_view path);
  template <class T>
  static bool Exists(std::string_view path) {
    return !path.empty() && AssetKind<T>::Exists(path);
  }
  /// Drops every cached resource (tests, and the asset check).
  static void ClearCache();

 private:
  template <class T>
  static std::map<std::string, std::shared_ptr<T>, std::less<>>& Cache() {
    static std::map<std::string, std::shared_ptr<T>, std::less<>> cache;
    return cache;
  }
  static void AddCacheClearer(void (*clear)());
};

template <class T>
std::shared_ptr<T> Assets::Load(std::string_view path) {
  if (path.empty()) return nullptr;
  auto& cache = Cache<T>();
  if (auto it = cache.find(path); it != cache.end()) return it->second;
  static const bool clearerAdded = (AddCacheClearer([] { Cache<T>().clear(); }), true);
  (void)clearerAdded;
  std::shared_ptr<T> loaded = AssetKind<T>::Load(path);
  cache.emplace(std::string(path), loaded);
  return loaded;
}

template <class T>
class Asset {
 public:
  Asset() = default;
  Asset(std::string assetPath) : path(std::move(assetPath)) {}
  Asset(const char* assetPath) : path(assetPath) {}

  /// The resource, loaded on first use; nullptr when the path is empty or names nothing.
  T* Get() const {
    if (!loaded_ || loadedPath_ != path) {
      resource_ = Assets::Load<T>(path);
      loadedPath_ = path;
      loaded_ = true;
    }
    return resource_.get();
  }
  std::shared_ptr<T> Shared() const {
    Get();
    return resource_;
  }
  T* operator->() const { return Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool Empty() const { return path.empty(); }

  void VisitField(Fields& fields, const char* name) {
    Slot slot(*this);
    fields.VisitAsset(name, slot);
  }

  std::string path;

 private:
  class Slot final : public AssetSlot {
   public:
    explicit Slot(Asset& asset) : asset_(asset) {}
    std::string& Path() override { return asset_.path; }
    std::string_view Kind() const override { return AssetKind<T>::kName; }
    bool Exists() const override { return Assets::Exists<T>(asset_.path); }

   private:
    Asset& asset_;
  };

  mutable std::shared_ptr<T> resource_;
  mutable std::string loadedPath_;
  mutable bool loaded_ = false;
};

/// Plain text resources: JSON tables and the like, by path with extension ("tables/ranks.json").
struct TextAsset {
  std::string text;
};

template <>
struct AssetKind<TextAsset> {
  static constexpr std::string_view kName = "text";
  static std::shared_ptr<TextAsset> Load(std::string_view path);
  static bool Exists(std::string_view path);
};

}  // namespace engine
