/*
 * Expands the {0} placeholders of a text in one pass from left to right. CompositeFormat finds a
 * placeholder and hands its suffix to FormatArg::Write, which returns strings untouched and sends
 * numbers with a suffix on to WriteNumber. The written argument is not scanned again, so braces
 * inside it stay literal.
 */
#include "data/lang/composite_format.h"

#include <fmt/format.h>

#include <cmath>

namespace mygame::sdk {
namespace {

// "0.00" → 2 decimals, "000" → at least 3 digits; nullopt for any other custom number format.
struct DigitPattern {
  int minDigits = 1;
  int decimals = 0;
};

// Writes to pattern only on success. "0.00" gives minDigits 1 and decimals 2, while ".0" fails
// because its whole part is empty.
bool ParseDigitPattern(std::string_view suffix, DigitPattern& pattern) {
  const size_t dot = suffix.find('.');
  std::string_view whole = suffix.substr(0, dot);
  std::string_view fraction = dot == std::string_view::npos ? std::string_view{} : suffix.substr(dot + 1);
  if (whole.empty() || whole.find_first_not_of('0') != std::string_view::npos) return false;
  if (fraction.find_first_not_of('0') != std::string_view::npos) return false;
  pattern.minDigits = static_cast<int>(whole.size());
  pattern.decimals = static_cast<int>(fraction.size());
  return true;
}

std::string WriteNumber(double value, std::string_view suffix) {
  DigitPattern pattern;
  if ((suffix.size() >= 2) && (suffix[0] == 'd' || suffix[0] == 'D')) {
    const int width = std::atoi(std::string(suffix.substr(1)).c_str());
    const auto whole = static_cast<int64_t>(value);
    // The sign goes in front of the padded digits, so -5 with "d2" becomes "-05".
    return whole < 0 ? "-" + fmt::format("{:0{}}", -whole, width) : fmt::format("{:0{}}", whole, width);
  }
  if (!suffix.empty() && ParseDigitPattern(suffix, pattern)) {
    // The width counts the decimal point too: "00.0" gives 2 + 2 = 4, so 3.14159 is written
    // "03.1".
    const int width = pattern.minDigits + (pattern.decimals > 0 ? pattern.decimals + 1 : 0);
    return fmt::format("{:0{}.{}f}", value, width, pattern.decimals);
  }
  // A lone "d" and unrecognised suffixes end up here. Whole values below 1e15 go through int64_t,
  // so they print without fraction or exponent.
  if (value == std::floor(value) && std::fabs(value) < 1e15) return fmt::format("{}", static_cast<int64_t>(value));
  return fmt::format("{}", value);
}

}  // namespace

std::string FormatArg::Write(std::string_view suffix) const {
  if (const auto* text = std::get_if<std::string>(&value_)) return *text;
  if (const auto* whole = std::get_if<int64_t>(&value_)) {
    if (suffix.empty()) return std::to_string(*whole);
    return WriteNumber(static_cast<double>(*whole), suffix);
  }
  if (const auto* real = std::get_if<float>(&value_)) {
    if (suffix.empty()) return fmt::format("{}", *real);
    return WriteNumber(static_cast<double>(*real), suffix);
  }
  return {};
}

std::string CompositeFormat(std::string_view text, const FormatArg& argument) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    // Must come before the placeholder search: "{{0}}" yields the literal "{0}", not the argument.
    if ((c == '{' || c == '}') && i + 1 < text.size() && text[i + 1] == c) {
      out += c;
      ++i;
      continue;
    }
    if (c == '{') {
      const size_t close = text.find('}', i);
      if (close != std::string_view::npos) {
        std::string_view inside = text.substr(i + 1, close - i - 1);
        const size_t colon = inside.find(':');
        if (inside.substr(0, colon) == "0") {
          out += argument.Write(colon == std::string_view::npos ? std::string_view{} : inside.substr(colon + 1));
          i = close;
          continue;
        }
      }
    }
    out += c;
  }
  return out;
}

}  // namespace mygame::sdk
