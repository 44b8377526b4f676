#pragma once
// Helpers for the .cpp files of JSON records (see json_record.h); not for headers, since they bring
// in the JSON library. Reading is forgiving member by member, as a record's reader must be: a member
// that is missing, of another type or out of range leaves the field at its default.

#include <nlohmann/json.hpp>

#include <concepts>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Master::SaveLoad {

using Json = nlohmann::ordered_json;

/// The parsed text, or nullopt when it is not JSON or nests deeper than engine::kMostJsonDepth
/// (never throws).
std::optional<Json> ParseJson(std::string_view text);
/// The parsed text when it is a JSON object, else nullopt.
std::optional<Json> ParseJsonObject(std::string_view text);

template <class T>
bool ReadValue(const Json& value, T& out);

template <class T>
bool ReadValue(const Json& value, std::vector<T>& out) {
  if (!value.is_array()) return false;
  std::vector<T> items;
  items.reserve(value.size());
  for (const Json& item : value) {
    T element{};
    if (!ReadValue(item, element)) return false;
    items.push_back(std::move(element));
  }
  out = std::move(items);
  return true;
}

template <class T>
bool ReadValue(const Json& value, T& out) {
  if constexpr (std::is_same_v<T, bool>) {
    if (!value.is_boolean()) return false;
    out = value.get<bool>();
  } else if constexpr (std::is_enum_v<T>) {
    std::underlying_type_t<T> raw{};
    if (!ReadValue(value, raw)) return false;
    out = static_cast<T>(raw);
  } else if constexpr (std::is_integral_v<T>) {
    if (value.is_number_unsigned()) {
      auto raw = value.get<uint64_t>();
      if (raw > static_cast<uint64_t>(std::numeric_limits<T>::max())) return false;
      out = static_cast<T>(raw);
    } else if (value.is_number_integer()) {
      auto raw = value.get<int64_t>();
      if (raw < static_cast<int64_t>(std::numeric_limits<T>::min()) ||
          (raw > 0 && static_cast<uint64_t>(raw) > static_cast<uint64_t>(std::numeric_limits<T>::max())))
        return false;
      out = static_cast<T>(raw);
    } else {
      return false;
    }
  } else if constexpr (std::is_floating_point_v<T>) {
    if (!value.is_number()) return false;
    out = value.get<T>();
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (!value.is_string()) return false;
    out = value.get<std::string>();
  } else {
    static_assert(sizeof(T) == 0, "no JSON reading for this type");
  }
  return true;
}

/// Reads member `name` of `object` into `out` when it is there and fits; false otherwise.
template <class T>
bool ReadMember(const Json& object, std::string_view name, T& out) {
  if (!object.is_object()) return false;
  auto it = object.find(name);
  if (it == object.end()) return false;
  return ReadValue(*it, out);
}

/// Reads a text member that may be null: null gives the empty text.
bool ReadNullableText(const Json& object, std::string_view name, std::string& out);

/// Compact text of a JSON value, invalid UTF-8 replaced rather than thrown on.
std::string DumpCompact(const Json& value);

}  // namespace Master::SaveLoad
