#pragma once
// Records from JSON text and back: any record or list that lists its fields with Describe(Fields&)
// is read by the same rules as templates, and written from the same list.
//
// Tables (ReadJsonFields): an unknown field is an error, or skipped for a table from outside; a known
// field of the wrong type fails the whole read either way. Errors name the source and the field path
// ("tables/tanks.json.playerTank[3].tankHp: expected a whole number").
//
// Records (ReadJsonRecord, WriteJsonRecord): saved files, caches and what a server or a configuration
// sends. Strict reading, for files that the game itself wrote, also makes a missing field an error;
// RecordFromOwnJson falls back to lenient reading with one warning, so that a file of an older build
// loses nothing. Lenient reading, for anything from outside or from another build: a
// missing, null or unfitting field keeps its default, an unknown one is ignored, an integer also
// reads from numeric text ("42"), an enum from any number of its width, a struct, list or optional
// field also from JSON text inside a string, and a list element that does not fit is left out.
// Writing gives compact JSON with the fields in the order that Describe lists them, enums as
// numbers, an empty optional as null.
//
//   struct Mail { std::string id; int64_t created = 0;
//                 void Describe(engine::Fields& f) { f("id", id); f("created", created); } };
//   std::string text = engine::RecordToJson(mail);
//   engine::RecordFromJson(text, "mail cache", mail, errors, engine::RecordReading::Lenient);

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/fields.h"

namespace engine {

enum class UnknownFields { Error, Skip };

/// The deepest nesting of arrays and objects that JSON from outside may have. Copying or writing out
/// a value recurses once a level, so text nested much deeper would overflow the stack.
inline constexpr int kMostJsonDepth = 100;
/// Whether the arrays and objects of a JSON text nest at most `most` deep (strings are skipped; the
/// text need not be valid JSON).
bool JsonNestsAtMost(std::string_view text, int most = kMostJsonDepth);

/// False, with the reasons appended to `errors`, when the text is not JSON, nests deeper than
/// kMostJsonDepth, or does not fit.
bool ReadJsonFields(std::string_view text, std::string_view source, StructSlot& record,
                    std::vector<std::string>& errors, UnknownFields unknown = UnknownFields::Error);
bool ReadJsonFields(std::string_view text, std::string_view source, ListSlot& list, std::vector<std::string>& errors,
                    UnknownFields unknown = UnknownFields::Error);

enum class RecordReading { Strict, Lenient };

/// False when the text is not JSON, nests too deep or is not an object (an array for a list); in
/// strict reading also when any field does not fit, with the reasons in `errors`.
bool ReadJsonRecord(std::string_view text, std::string_view source, StructSlot& record,
                    std::vector<std::string>& errors, RecordReading reading);
bool ReadJsonRecord(std::string_view text, std::string_view source, ListSlot& list, std::vector<std::string>& errors,
                    RecordReading reading);
/// Compact JSON of the fields (invalid UTF-8 in a text is replaced, never thrown on).
std::string WriteJsonRecord(StructSlot& record);
std::string WriteJsonRecord(ListSlot& list);

template <class T>
bool RecordFromJson(std::string_view text, std::string_view source, T& record, std::vector<std::string>& errors,
                    RecordReading reading) {
  if constexpr (detail::IsVector<T>::value) {
    detail::ListSlotFor<typename T::value_type> slot(record);
    return ReadJsonRecord(text, source, slot, errors, reading);
  } else {
    detail::StructSlotFor<T> slot(record);
    return ReadJsonRecord(text, source, slot, errors, reading);
  }
}

/// Lenient reading without the reasons, for readers that only need to know whether it was a record.
template <class T>
bool RecordFromJson(std::string_view text, T& record) {
  std::vector<std::string> errors;
  return RecordFromJson(text, "", record, errors, RecordReading::Lenient);
}

/// Warns once that the record in `source` was read leniently, naming the first thing that did not fit.
void WarnReadLeniently(std::string_view source, const std::vector<std::string>& errors);

/// A record from a file that the game itself wrote: read strictly, and when a field does not fit (a
/// file of an older build, or a damaged one) read again leniently, so that nothing readable is lost,
/// with one warning naming the field. False only when the text is no record at all.
template <class T>
bool RecordFromOwnJson(std::string_view text, std::string_view source, T& record) {
  std::vector<std::string> errors;
  T strict = record;
  if (RecordFromJson(text, source, strict, errors, RecordReading::Strict)) {
    record = std::move(strict);
    return true;
  }
  if (!RecordFromJson(text, record)) return false;
  WarnReadLeniently(source, errors);
  return true;
}

template <class T>
std::string RecordToJson(const T& record) {
  // Writing only reads the fields; Describe takes them by reference for every visitor alike.
  T& fields = const_cast<T&>(record);
  if constexpr (detail::IsVector<T>::value) {
    detail::ListSlotFor<typename T::value_type> slot(fields);
    return WriteJsonRecord(slot);
  } else {
    detail::StructSlotFor<T> slot(fields);
    return WriteJsonRecord(slot);
  }
}

}  // namespace engine
