#pragma once
// Helpers for the .cpp files that handle JSON text as such (files of items, dictionaries of texts);
// not for headers, since they bring in the JSON library. A record reads and writes its members through
// its field list instead (engine/core/json_fields.h).

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace Master::SaveLoad {

using Json = nlohmann::ordered_json;

/// The parsed text, or nullopt when it is not JSON or nests deeper than engine::kMostJsonDepth
/// (never throws).
std::optional<Json> ParseJson(std::string_view text);
/// The parsed text when it is a JSON object, else nullopt.
std::optional<Json> ParseJsonObject(std::string_view text);

/// Compact text of a JSON value, invalid UTF-8 replaced rather than thrown on.
std::string DumpCompact(const Json& value);

}  // namespace Master::SaveLoad
