#pragma once
// Texts by key, in the player's language. The game installs its dictionary; interface text with a
// key shows the dictionary's text for it, and data that names a key the dictionary lacks fails to
// load, naming the file and the field.
//
//   "Text": { "key": "btn_play", "font": "Heading" }

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/fields.h"

namespace engine {

class Texts {
 public:
  using Lookup = std::function<std::optional<std::string>(std::string_view key)>;

  /// Installs the dictionary (the language's texts); an empty one knows no key.
  static void SetLookup(Lookup lookup);
  /// Tells texts shown by key to look again (the language changed).
  static void Changed();
  static std::optional<std::string> Get(std::string_view key);
  static bool Has(std::string_view key) { return Get(key).has_value(); }
  /// Rises whenever the dictionary or its language changes.
  static uint64_t Revision();
};

/// A field that names a text by its key.
struct TextKey {
  std::string key;

  bool Empty() const { return key.empty(); }
  void VisitField(Fields& fields, const char* name);
};

}  // namespace engine
