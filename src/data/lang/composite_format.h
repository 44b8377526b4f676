#pragma once
// Composite formatting of a text with one argument, as the localised texts use it: "{0}" takes the
// argument, "{0:0.0}" or "{0:00}" a number with that many digits, "{0:d2}" a whole number padded to
// two digits, "{{" and "}}" a literal brace. A placeholder of another index, or one that does not
// close, stays as written.

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace mygame::sdk {

/// The one argument of a formatted text.
class FormatArg {
 public:
  FormatArg() = default;
  FormatArg(std::string text) : value_(std::move(text)) {}
  FormatArg(const char* text) : value_(std::string(text)) {}
  FormatArg(int value) : value_(static_cast<int64_t>(value)) {}
  FormatArg(int64_t value) : value_(value) {}
  FormatArg(float value) : value_(value) {}

  bool Empty() const { return std::holds_alternative<std::monostate>(value_); }
  /// The argument written with a format suffix ("" for none).
  std::string Write(std::string_view suffix) const;

 private:
  std::variant<std::monostate, std::string, int64_t, float> value_;
};

/// The text with every {0} replaced by the argument.
std::string CompositeFormat(std::string_view text, const FormatArg& argument);

}  // namespace mygame::sdk
