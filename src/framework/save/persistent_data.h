#pragma once
// Where the game keeps what outlives a run (cache files, plain JSON files) and where its own
// application files lie. The program sets both at start-up from its data folder; tests point them at
// a temporary folder. Until set, the persistent folder is empty and saving there fails.

#include <filesystem>
#include <string_view>

namespace Master::SaveLoad {

class PersistentData {
 public:
  static void SetFolder(std::filesystem::path folder);
  /// The persistent data folder; empty until set.
  static const std::filesystem::path& Folder();
  /// A file in the persistent data folder, the name taken unchanged (no extension added).
  static std::filesystem::path File(std::string_view name);

  static void SetApplicationFolder(std::filesystem::path folder);
  /// The application's own folder; the working folder until set.
  static const std::filesystem::path& ApplicationFolder();
};

}  // namespace Master::SaveLoad
