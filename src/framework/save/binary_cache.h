#pragma once
// Cache files: one record per file in the persistent data folder, its JSON text held as one string in
// the binary serialisation stream of engine/storage/binary_string.h. Files are written aside and
// renamed, so a kill leaves the old record or the new one. A file that is not exactly that stream, or
// whose text is not the record, counts as missing: its owner builds a fresh record, as on a first run.
//
//   S_BinaryU::SaveClassData(giftCodeCache, "gift_code_cache.xyz");
//   std::optional<GiftCodeCache> cache = S_BinaryU::LoadClassData<GiftCodeCache>("gift_code_cache.xyz");

#include <optional>
#include <string>
#include <string_view>

#include "framework/save/json_record.h"

namespace Master::SaveLoad {

class S_BinaryU {
 public:
  /// Writes the record; false (and logged) when the file could not be written, the old one then kept.
  template <JsonRecord M>
  static bool SaveClassData(const M& dataToSave, std::string_view fileName) {
    return SaveText(dataToSave.ToJsonText(), fileName);
  }

  /// The record, or nullopt when the file is missing, damaged or not this record.
  template <JsonRecord M>
  static std::optional<M> LoadClassData(std::string_view fileName) {
    std::optional<std::string> text = LoadText(fileName);
    if (!text) return std::nullopt;
    M record;
    if (!record.FromJsonText(*text)) {
      ReportUnreadable(fileName);
      return std::nullopt;
    }
    return record;
  }

  /// The JSON text kept in a cache file, as above.
  static bool SaveText(std::string_view jsonText, std::string_view fileName);
  static std::optional<std::string> LoadText(std::string_view fileName);

  /// Replaces the file with the raw bytes; false when it could not be written.
  static bool SaveByte(std::string_view data, std::string_view fileName);
  /// The whole file, or nullopt when it is missing or unreadable.
  static std::optional<std::string> LoadByte(std::string_view fileName);

 private:
  static void ReportUnreadable(std::string_view fileName);
};

}  // namespace Master::SaveLoad
