/*
 * Checked access to one JSON object at a time. Getters look a field up through Get, which notes
 * the key as read; a wrong type or range throws RecipeError with the field's path, and Finish
 * compares the object's keys with those noted. A fallback is used only when the key is absent: an
 * explicit null fails the type check.
 */
#include "synth/json_reader.h"

#include <cmath>

#include <fmt/format.h>

namespace soundbuild {

// The message carries the path as a prefix, and the field keeps it separately; a fault with an
// empty path shows the message alone.
RecipeError::RecipeError(const std::string& field_, const std::string& message)
    : std::runtime_error(field_.empty() ? message : field_ + ": " + message), field(field_) {}

void Fail(const std::string& path, const std::string& message) { throw RecipeError(path, message); }

std::string JoinPath(const std::string& path, std::string_view key) {
  return path.empty() ? std::string(key) : fmt::format("{}.{}", path, key);
}

std::string IndexPath(const std::string& path, size_t index) { return fmt::format("{}[{}]", path, index); }

float NumberValue(const Json& value, const std::string& path, float min, float max) {
  if (!value.is_number()) Fail(path, "expected a number");
  auto number = value.get<double>();
  // Compared as a double before narrowing, so that a value too large for a float is refused first.
  // Both limits are allowed values.
  if (!std::isfinite(number) || number < static_cast<double>(min) || number > static_cast<double>(max))
    Fail(path, fmt::format("{} is out of range {} to {}", value.dump(), min, max));
  return static_cast<float>(number);
}

// The object is held by reference and must outlive the reader.
ObjectReader::ObjectReader(const Json& json_, std::string path_) : json(json_), path(std::move(path_)) {
  if (!json.is_object()) Fail(path, "expected an object");
}

const Json* ObjectReader::Get(std::string_view key) {
  auto found = json.find(key);
  if (found == json.end()) return nullptr;
  read.emplace(key);
  return &*found;
}

const Json& ObjectReader::Required(std::string_view key) {
  const Json* value = Get(key);
  if (!value) Fail(PathOf(key), "missing");
  return *value;
}

float ObjectReader::Number(std::string_view key, float fallback, float min, float max) {
  const Json* value = Get(key);
  return value ? NumberValue(*value, PathOf(key), min, max) : fallback;
}

int ObjectReader::Integer(std::string_view key, int fallback, int min, int max) {
  const Json* value = Get(key);
  if (!value) return fallback;
  // A number written as 3.0 is refused too, since it is stored as a floating-point value.
  if (!value->is_number_integer()) Fail(PathOf(key), "expected a whole number");
  auto number = value->get<long long>();
  if (number < min || number > max) Fail(PathOf(key), fmt::format("{} is out of range {} to {}", number, min, max));
  return static_cast<int>(number);
}

bool ObjectReader::Bool(std::string_view key, bool fallback) {
  const Json* value = Get(key);
  if (!value) return fallback;
  if (!value->is_boolean()) Fail(PathOf(key), "expected true or false");
  return value->get<bool>();
}

std::string ObjectReader::Text(std::string_view key, const std::string& fallback) {
  const Json* value = Get(key);
  if (!value) return fallback;
  if (!value->is_string()) Fail(PathOf(key), "expected a string");
  return value->get<std::string>();
}

void ObjectReader::Finish() const {
  // Has does not mark a key as read, so a field tested only with Has is reported here.
  for (auto it = json.begin(); it != json.end(); ++it)
    if (!read.contains(it.key())) Fail(PathOf(it.key()), "unknown field");
}

}  // namespace soundbuild
