#pragma once
// Reads recipe JSON strictly: every value is checked for type and range, every unknown field is an
// error, and every error names the field by its path ("voices[1].filter.cutoff").

#include <nlohmann/json.hpp>

#include <set>
#include <stdexcept>
#include <string>
#include <string_view>

namespace soundbuild {

using Json = nlohmann::ordered_json;

/// A recipe fault at one field.
class RecipeError : public std::runtime_error {
 public:
  RecipeError(const std::string& field, const std::string& message);
  std::string field;
};

[[noreturn]] void Fail(const std::string& path, const std::string& message);

std::string JoinPath(const std::string& path, std::string_view key);
std::string IndexPath(const std::string& path, size_t index);

float NumberValue(const Json& value, const std::string& path, float min, float max);

/// One JSON object being read. Call Finish() once every known field has been read.
class ObjectReader {
 public:
  ObjectReader(const Json& json, std::string path);

  const std::string& Path() const { return path; }
  std::string PathOf(std::string_view key) const { return JoinPath(path, key); }
  bool Has(std::string_view key) const { return json.contains(key); }

  /// The value of a field, which counts as read; null if absent.
  const Json* Get(std::string_view key);
  const Json& Required(std::string_view key);

  float Number(std::string_view key, float fallback, float min, float max);
  int Integer(std::string_view key, int fallback, int min, int max);
  bool Bool(std::string_view key, bool fallback);
  std::string Text(std::string_view key, const std::string& fallback);

  void Finish() const;

 private:
  const Json& json;
  std::string path;
  std::set<std::string, std::less<>> read;
};

}  // namespace soundbuild
