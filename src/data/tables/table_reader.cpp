/*
 * Hands JSON text to the engine's field reader, turning the strictness choice into its
 * unknown-field policy. The header's templates wrap their target in a slot and end in a ReadJson
 * overload; LoadTable gets its text from ReadResource first.
 */
#include "data/tables/table_reader.h"

#include "engine/core/assets.h"
#include "engine/core/json_fields.h"

namespace data::tables {
namespace {

engine::UnknownFields Unknown(Strictness strictness) {
  return strictness == Strictness::Strict ? engine::UnknownFields::Error : engine::UnknownFields::Skip;
}

}  // namespace

bool ReadJson(std::string_view text, std::string_view source, engine::StructSlot& record,
              std::vector<std::string>& errors, Strictness strictness) {
  return engine::ReadJsonFields(text, source, record, errors, Unknown(strictness));
}

bool ReadJson(std::string_view text, std::string_view source, engine::ListSlot& list, std::vector<std::string>& errors,
              Strictness strictness) {
  return engine::ReadJsonFields(text, source, list, errors, Unknown(strictness));
}

bool ReadResource(std::string_view path, std::string& text, std::vector<std::string>& errors) {
  auto found = engine::Assets::ReadText(path);
  // The caller's text is replaced only on success; a failed lookup leaves it untouched and adds
  // one error.
  if (!found) {
    errors.push_back(std::string(path) + ": no such table");
    return false;
  }
  text = std::move(*found);
  return true;
}

}  // namespace data::tables
