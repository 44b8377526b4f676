/*
 * Moves cache records between text and files in the persistent data folder. Both save calls share
 * one atomic write and differ only in that SaveText encodes first; LoadText undoes that encoding,
 * while LoadByte hands back the bytes as they are.
 */
#include "framework/save/binary_cache.h"

#include "engine/base/log.h"
#include "engine/storage/binary_string.h"
#include "engine/storage/files.h"
#include "framework/save/persistent_data.h"

namespace Master::SaveLoad {
namespace {

bool WriteInDataFolder(std::string_view bytes, std::string_view fileName) {
  std::filesystem::path path = PersistentData::File(fileName);
  // An empty path means no data folder is set; stopping here keeps the write from being tried
  // without a target.
  if (path.empty()) {
    engine::Log::Error("cache file {}: the persistent data folder is not set", fileName);
    return false;
  }
  return engine::WriteFileAtomic(path, bytes);
}

}  // namespace

bool S_BinaryU::SaveText(std::string_view jsonText, std::string_view fileName) {
  return WriteInDataFolder(engine::EncodeBinaryString(jsonText), fileName);
}

std::optional<std::string> S_BinaryU::LoadText(std::string_view fileName) {
  std::filesystem::path path = PersistentData::File(fileName);
  // A file that does not exist yet is normal, so it gives nullopt without a warning; only bytes
  // that fail to decode are reported.
  if (path.empty() || !engine::FileExists(path)) return std::nullopt;
  std::optional<std::string> bytes = engine::ReadFile(path);
  if (!bytes) return std::nullopt;
  std::optional<std::string> text = engine::DecodeBinaryString(*bytes);
  if (!text) ReportUnreadable(fileName);
  return text;
}

bool S_BinaryU::SaveByte(std::string_view data, std::string_view fileName) { return WriteInDataFolder(data, fileName); }

std::optional<std::string> S_BinaryU::LoadByte(std::string_view fileName) {
  std::filesystem::path path = PersistentData::File(fileName);
  if (path.empty()) return std::nullopt;
  return engine::ReadFile(path);
}

// Reached from two stages: LoadText when the bytes do not decode, and LoadClassData when the
// decoded text is not the record.
void S_BinaryU::ReportUnreadable(std::string_view fileName) {
  // Damage is expected now and then (a full disk, a foreign file): a warning, and the file counts as
  // missing until its owner writes it again.
  engine::Log::Warn("cache file {} is damaged; it is read as missing", fileName);
}

}  // namespace Master::SaveLoad
