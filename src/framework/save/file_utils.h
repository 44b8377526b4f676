#pragma once
// Folders under the application's own folder, and settings kept in the clear on the engine's store.
// Nothing of the game calls them yet; the scrambling store (data/store/player_prefs_base.h) is the
// one the game's saved values use.

#include <cstdint>
#include <string>
#include <string_view>

namespace Master::FileUtils {

class S_FileU {
 public:
  static std::string GetFolderPath(std::string_view folderName);
  /// Creates the folder when it does not exist; false when it could not be made.
  static bool CreateFolder(std::string_view folderName);
  /// folder + "/" + fileName + extension, the folder made when needed.
  static std::string GetFilePath(std::string_view fileName, std::string_view folderName, std::string_view extension);
};

}  // namespace Master::FileUtils

namespace Master::SaveLoad {

class S_PlayerPrefsU {
 public:
  static void Save(std::string_view key, int32_t value);
  static void Save(std::string_view key, std::string_view value);
  static void Save(std::string_view key, float value);
  static int32_t Load(std::string_view key, int32_t df);
  static std::string Load(std::string_view key, std::string_view df);
  static float Load(std::string_view key, float df);
};

}  // namespace Master::SaveLoad
