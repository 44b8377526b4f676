/*
 * Parses and writes JSON without throwing on malformed text or invalid UTF-8. ParseJsonObject
 * narrows ParseJson to objects, so both share its depth check and its nullopt on failure.
 */
#include "framework/save/json_members.h"

#include "engine/core/json_fields.h"

namespace Master::SaveLoad {

std::optional<Json> ParseJson(std::string_view text) {
  // Text from outside nested deep enough to overflow the stack when copied reads as no JSON.
  if (!engine::JsonNestsAtMost(text)) return std::nullopt;
  // With exceptions off, a syntax error yields a discarded value, which must be caught before
  // anyone uses it.
  Json parsed = Json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
  if (parsed.is_discarded()) return std::nullopt;
  return parsed;
}

std::optional<Json> ParseJsonObject(std::string_view text) {
  std::optional<Json> parsed = ParseJson(text);
  if (!parsed || !parsed->is_object()) return std::nullopt;
  return parsed;
}

bool ReadNullableText(const Json& object, std::string_view name, std::string& out) {
  if (!object.is_object()) return false;
  auto it = object.find(name);
  if (it == object.end()) return false;
  // Null counts as read and clears the field, whereas a missing member returns false and leaves it
  // untouched.
  if (it->is_null()) {
    out.clear();
    return true;
  }
  return ReadValue(*it, out);
}

std::string DumpCompact(const Json& value) { return value.dump(-1, ' ', false, Json::error_handler_t::replace); }

}  // namespace Master::SaveLoad
