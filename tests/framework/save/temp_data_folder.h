#pragma once
// A persistent data folder of its own for one test, removed afterwards.

#include <stdlib.h>

#include <filesystem>
#include <string>

#include "framework/save/persistent_data.h"

class TempDataFolder {
 public:
  TempDataFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "treadline-data-XXXXXX").string();
    path = mkdtemp(pattern.data());
    Master::SaveLoad::PersistentData::SetFolder(path);
  }
  ~TempDataFolder() {
    Master::SaveLoad::PersistentData::SetFolder({});
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
  std::filesystem::path path;
};
