#pragma once
// A setting reached by its plain name and a kind given as text, for tools and the driver's `set` and
// `get`: "int", "float", "text" go through the scrambling settings store, "plain-int", "plain-float",
// "plain-text" straight to the engine's store. Floats are written as the shortest text that reads
// back to the same float.

#include <optional>
#include <string>
#include <string_view>

namespace mygame::sdk {

struct SettingKindName {
  enum class Type { Int, Float, Text };
  Type type = Type::Int;
  bool plain = false;

  /// Nullopt for a name that is not one of the six kinds.
  static std::optional<SettingKindName> Parse(std::string_view name);
};

/// The stored value as text, or nullopt when nothing valid is stored under the key for that kind.
std::optional<std::string> ReadSetting(SettingKindName kind, std::string_view key);
/// Stores `value` (decimal for ints, a decimal float for floats). An error message when the text
/// does not fit the kind (nothing is stored then), else empty.
std::string WriteSetting(SettingKindName kind, std::string_view key, std::string_view value);

}  // namespace mygame::sdk
