/*
 * Reads an art set's JSON settings over the values already in the config, checking type and range
 * field by field. ReadSetConfig walks the keys and hands numbers to ReadScale and ReadCount, which
 * return an empty string on success or a text that ReadSetConfig prefixes with the path. The first
 * fault ends the reading, and fields read before it keep their new values.
 */
#include "set_config.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

namespace atlas {
namespace {

using Json = nlohmann::json;

std::string ReadScale(const Json& value, const std::string& where, float& out) {
  // The type test comes first because get throws on a string or an object.
  if (!value.is_number() || value.get<double>() <= 0.0) return where + " must be a positive number";
  out = value.get<float>();
  return {};
}

std::string ReadCount(const Json& value, const std::string& where, int& out) {
  if (!value.is_number_integer() || value.get<int>() < 0) return where + " must be a whole number, 0 or more";
  out = value.get<int>();
  return {};
}

}  // namespace

std::string ReadSetConfig(const std::string& path, SetConfig& config) {
  if (!std::filesystem::exists(path)) return {};
  std::ifstream file(path);
  // With false as the last argument a syntax error comes back as a discarded value instead of an
  // exception.
  Json root = Json::parse(file, nullptr, false);
  if (root.is_discarded() || !root.is_object()) return path + ": not a JSON object";
  for (const auto& [key, value] : root.items()) {
    std::string error;
    if (key == "scale") {
      error = ReadScale(value, "scale", config.scale);
    } else if (key == "padding") {
      error = ReadCount(value, "padding", config.padding);
    } else if (key == "extrude") {
      error = ReadCount(value, "extrude", config.extrude);
    } else if (key == "pageSize") {
      // A power of two has a single bit set: 1024 & 1023 is 0, while 1000 & 999 is 992.
      const bool powerOfTwo = value.is_number_integer() && value.get<int>() >= kSmallestPageSize &&
                              value.get<int>() <= kLargePageSize && (value.get<int>() & (value.get<int>() - 1)) == 0;
      if (!powerOfTwo) {
        error = "pageSize must be a power of two from 256 to 4096";
      } else {
        config.pageSize = value.get<int>();
      }
    } else if (key == "parts") {
      if (!value.is_object()) {
        error = "parts must be an object of part name -> settings";
      } else {
        for (const auto& [part, settings] : value.items()) {
          if (!settings.is_object()) {
            error = "parts." + part + " must be an object";
            break;
          }
          // An empty settings object adds no entry, so ScaleOf falls back to the set's scale for
          // that part.
          for (const auto& [field, partValue] : settings.items()) {
            if (field != "scale") {
              error = "parts." + part + ": unknown field '" + field + "'";
              break;
            }
            float partScale = config.scale;
            error = ReadScale(partValue, "parts." + part + ".scale", partScale);
            if (error.empty()) config.partScale[part] = partScale;
          }
          // The breaks in the field loop leave only that loop. Without this one the next part's
          // ReadScale could replace the error with an empty string.
          if (!error.empty()) break;
        }
      }
    } else {
      error = "unknown field '" + key + "'";
    }
    if (!error.empty()) return path + ": " + error;
  }
  return {};
}

}  // namespace atlas
