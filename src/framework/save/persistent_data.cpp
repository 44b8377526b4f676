/*
 * Holds the two folders as process-wide state behind accessor functions, which the setters assign
 * through and the getters read. Nothing here locks them.
 */
#include "framework/save/persistent_data.h"

namespace Master::SaveLoad {
namespace {

std::filesystem::path& PersistentFolder() {
  static std::filesystem::path folder;
  return folder;
}

std::filesystem::path& AppFolder() {
  // The working folder is captured on the first call, so a later change of it does not move this
  // path.
  static std::filesystem::path folder = std::filesystem::current_path();
  return folder;
}

}  // namespace

void PersistentData::SetFolder(std::filesystem::path folder) { PersistentFolder() = std::move(folder); }
const std::filesystem::path& PersistentData::Folder() { return PersistentFolder(); }
std::filesystem::path PersistentData::File(std::string_view name) {
  // Without this check the bare name would resolve against the working folder.
  if (PersistentFolder().empty()) return {};
  return PersistentFolder() / std::filesystem::path(std::string(name));
}

void PersistentData::SetApplicationFolder(std::filesystem::path folder) { AppFolder() = std::move(folder); }
const std::filesystem::path& PersistentData::ApplicationFolder() { return AppFolder(); }

}  // namespace Master::SaveLoad
