#pragma once
// Reads the game's content tables: JSON text into any record that lists its fields with
// Describe(Fields&). Checked-in tables are read strictly: a field the record does not know, a value
// of the wrong type or a number out of range is an error that names the file and the field path
// ("tables/tanks.json: playerTank[3].stats.tankHp: expected a whole number"). Text that comes from
// outside (the remote tank table) is read leniently: fields the record does not know are skipped,
// but a known field of the wrong type still fails the whole read, so nothing half-read is used.
//
//   PlayerTank roster;
//   std::vector<std::string> errors;
//   if (!data::tables::LoadTable("tables/tanks.json", roster, errors)) ... report errors ...

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/fields.h"

namespace data::tables {

enum class Strictness { Strict, SkipUnknown };

/// Reads one JSON value (an object for a record, an array for a list) into the slot. False, with
/// the reasons appended to errors, when the text is not JSON or does not fit the record.
bool ReadJson(std::string_view text, std::string_view source, engine::StructSlot& record,
              std::vector<std::string>& errors, Strictness strictness = Strictness::Strict);
bool ReadJson(std::string_view text, std::string_view source, engine::ListSlot& list, std::vector<std::string>& errors,
              Strictness strictness = Strictness::Strict);

/// The text of a resource below the asset roots; false (with an error) when there is none.
bool ReadResource(std::string_view path, std::string& text, std::vector<std::string>& errors);

/// Reads a record from JSON text.
template <class T>
bool ReadRecord(std::string_view text, std::string_view source, T& record, std::vector<std::string>& errors,
                Strictness strictness = Strictness::Strict) {
  engine::detail::StructSlotFor<T> slot(record);
  return ReadJson(text, source, slot, errors, strictness);
}

/// Reads a JSON array of records.
template <class T>
bool ReadList(std::string_view text, std::string_view source, std::vector<T>& list, std::vector<std::string>& errors,
              Strictness strictness = Strictness::Strict) {
  engine::detail::ListSlotFor<T> slot(list);
  return ReadJson(text, source, slot, errors, strictness);
}

/// Reads a record from a text resource below the asset roots ("tables/tanks.json"); a missing
/// file is an error like any other.
template <class T>
bool LoadTable(std::string_view path, T& record, std::vector<std::string>& errors) {
  std::string text;
  if (!ReadResource(path, text, errors)) return false;
  return ReadRecord(text, path, record, errors);
}

}  // namespace data::tables
