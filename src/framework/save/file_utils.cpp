/*
 * Builds paths under the application folder and passes typed settings straight to the engine's
 * preference store. GetFilePath goes through CreateFolder, so asking for a file path can change
 * the disk, while GetFolderPath only composes text. The Save and Load overloads keep no state
 * here; the value's type picks the store call.
 */
#include "framework/save/file_utils.h"

#include <filesystem>
#include <system_error>

#include "engine/storage/prefs.h"
#include "framework/save/persistent_data.h"

namespace Master::FileUtils {

std::string S_FileU::GetFolderPath(std::string_view folderName) {
  return (SaveLoad::PersistentData::ApplicationFolder() / std::string(folderName)).string();
}

bool S_FileU::CreateFolder(std::string_view folderName) {
  std::error_code error;
  // The call returns false for a folder that already exists, so success is judged by the error
  // code instead.
  std::filesystem::create_directories(GetFolderPath(folderName), error);
  return !error;
}

std::string S_FileU::GetFilePath(std::string_view fileName, std::string_view folderName, std::string_view extension) {
  // The result is dropped: the path is returned even when the folder could not be made.
  CreateFolder(folderName);
  return GetFolderPath(folderName) + "/" + std::string(fileName) + std::string(extension);
}

}  // namespace Master::FileUtils

namespace Master::SaveLoad {

void S_PlayerPrefsU::Save(std::string_view key, int32_t value) { engine::Prefs().SetInt(key, value); }
void S_PlayerPrefsU::Save(std::string_view key, std::string_view value) { engine::Prefs().SetString(key, value); }
void S_PlayerPrefsU::Save(std::string_view key, float value) { engine::Prefs().SetFloat(key, value); }
int32_t S_PlayerPrefsU::Load(std::string_view key, int32_t df) { return engine::Prefs().GetInt(key, df); }
std::string S_PlayerPrefsU::Load(std::string_view key, std::string_view df) {
  return engine::Prefs().GetString(key, df);
}
float S_PlayerPrefsU::Load(std::string_view key, float df) { return engine::Prefs().GetFloat(key, df); }

}  // namespace Master::SaveLoad
