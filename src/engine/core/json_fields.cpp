#include "engine/core/json_fields.h"

#include "engine/core/json_fields_internal.h"

namespace engine {
namespace {

bool Parse(std::string_view text, std::string_view source, Json& out, std::vector<std::string>& errors) {
  if (!JsonNestsAtMost(text)) {
    errors.push_back(std::string(source) + ": nested deeper than " + std::to_string(kMostJsonDepth) + " levels");
    return false;
  }
  out = Json::parse(text.begin(), text.end(), nullptr, false);
  if (out.is_discarded()) {
    errors.push_back(std::string(source) + ": not JSON");
    return false;
  }
  return true;
}

}  // namespace

bool JsonNestsAtMost(std::string_view text, int most) {
  int depth = 0;
  bool inString = false;
  bool escaped = false;
  for (const char c : text) {
    if (inString) {
      if (escaped)
        escaped = false;
      else if (c == '\\')
        escaped = true;
      else if (c == '"')
        inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > most) return false;
    } else if ((c == ']' || c == '}') && depth > 0) {
      --depth;
    }
  }
  return true;
}

bool ReadJsonFields(std::string_view text, std::string_view source, StructSlot& record,
                    std::vector<std::string>& errors, UnknownFields unknown) {
  Json json;
  if (!Parse(text, source, json, errors)) return false;
  if (!json.is_object()) {
    errors.push_back(std::string(source) + ": expected an object");
    return false;
  }
  const size_t before = errors.size();
  JsonLoader loader(json, std::string(source), errors, false, nullptr, unknown == UnknownFields::Skip);
  record.Describe(loader);
  loader.CheckUnknown();
  return errors.size() == before;
}

bool ReadJsonFields(std::string_view text, std::string_view source, ListSlot& list, std::vector<std::string>& errors,
                    UnknownFields unknown) {
  Json json;
  if (!Parse(text, source, json, errors)) return false;
  const size_t before = errors.size();
  JsonLoader loader(json, std::string(source), errors, false, nullptr, unknown == UnknownFields::Skip);
  loader.LoadList(list);
  return errors.size() == before;
}

}  // namespace engine
