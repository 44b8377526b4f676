/*
 * Turns tagged text into a flat list of styled characters, and such a list back into plain UTF-8.
 * Parse walks the text once: at a '<' it tries to read a tag, and whatever is not a tag is decoded
 * and stored with a copy of the style in force. Open tags sit on a stack from which that style is
 * rebuilt after each change, so closing a tag brings back what enclosed it. A refused tag leaves
 * stack and style as they were, which lets its '<' be stored as typed.
 */
#include "engine/text/rich_text.h"

#include <array>
#include <cctype>
#include <charconv>

#include "engine/text/utf8.h"

namespace engine {
namespace {

struct NamedColorEntry {
  std::string_view name;
  Color color;
};

constexpr std::array<NamedColorEntry, 12> kNamedColors = {{
    {"red", Color::FromBytes(255, 0, 0)},
    {"green", Color::FromBytes(0, 255, 0)},
    {"blue", Color::FromBytes(0, 0, 255)},
    {"yellow", Color::FromBytes(255, 255, 0)},
    {"orange", Color::FromBytes(255, 165, 0)},
    {"cyan", Color::FromBytes(0, 255, 255)},
    {"magenta", Color::FromBytes(255, 0, 255)},
    {"purple", Color::FromBytes(128, 0, 128)},
    {"white", Color::FromBytes(255, 255, 255)},
    {"black", Color::FromBytes(0, 0, 0)},
    {"grey", Color::FromBytes(128, 128, 128)},
    {"gray", Color::FromBytes(128, 128, 128)},
}};

// Furthest a '>' may lie from its '<', in bytes; beyond that the '<' is ordinary text.
constexpr size_t kLongestTag = 32;

enum class TagKind { Color, Size, Bold };

struct Style {
  TagKind kind;
  std::optional<Color> color;
  // Absolute size, or 0 when sizeScale carries a relative one.
  float size;
  float sizeScale;
  bool bold;
};

// The number must fill the whole text, so "48px" and an empty value fail. The negated comparison
// turns away NaN along with zero and negatives.
std::optional<float> ParseNumber(std::string_view text) {
  float value = 0.0f;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || !(value > 0.0f)) return std::nullopt;
  return value;
}

}  // namespace

// Case matters: "Red" is unknown, and Parse then shows its tag as typed.
std::optional<Color> RichText::NamedColor(std::string_view name) {
  for (const NamedColorEntry& entry : kNamedColors) {
    if (entry.name == name) return entry.color;
  }
  return std::nullopt;
}

std::vector<StyledChar> RichText::Parse(std::string_view text, bool rich) {
  std::vector<StyledChar> out;
  out.reserve(text.size());
  std::vector<Style> stack;
  StyledChar current;

  // Replays the open tags from the outermost inwards, so the innermost colour and size win, while
  // bold holds as long as one bold tag is open.
  const auto apply = [&] {
    current.color.reset();
    current.size = 0.0f;
    current.sizeScale = 1.0f;
    current.bold = false;
    for (const Style& s : stack) {
      if (s.kind == TagKind::Color) current.color = s.color;
      if (s.kind == TagKind::Size) {
        current.size = s.size;
        current.sizeScale = s.sizeScale;
      }
      if (s.kind == TagKind::Bold) current.bold = true;
    }
  };

  // Tries the tag that starts at `at` ('<'); on success applies it and answers its length.
  const auto tryTag = [&](size_t at) -> size_t {
    const size_t close = text.find('>', at);
    if (close == std::string_view::npos || close - at > kLongestTag) return 0;
    std::string_view body = text.substr(at + 1, close - at - 1);
    const size_t length = close - at + 1;
    if (!body.empty() && body[0] == '/') {
      std::string_view name = body.substr(1);
      TagKind kind;
      if (name == "color")
        kind = TagKind::Color;
      else if (name == "size")
        kind = TagKind::Size;
      else if (name == "b")
        kind = TagKind::Bold;
      else
        return 0;
      // Closes the innermost tag of this kind even when others were opened after it: with bold
      // opened and then red, closing bold leaves the text red.
      for (size_t i = stack.size(); i-- > 0;) {
        if (stack[i].kind != kind) continue;
        stack.erase(stack.begin() + static_cast<std::ptrdiff_t>(i));
        apply();
        return length;
      }
      return 0;
    }
    if (body == "b") {
      stack.push_back({TagKind::Bold, std::nullopt, 0.0f, 1.0f, true});
      apply();
      return length;
    }
    const size_t equals = body.find('=');
    if (equals == std::string_view::npos) return 0;
    std::string_view name = body.substr(0, equals);
    std::string_view value = body.substr(equals + 1);
    // Quotes go only as a matching pair; the length check keeps a lone quote from counting as both
    // ends.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
      value = value.substr(1, value.size() - 2);
    if (name == "color") {
      std::optional<Color> color = value.starts_with('#') ? Color::FromHex(value) : NamedColor(value);
      if (!color) return 0;
      stack.push_back({TagKind::Color, color, 0.0f, 1.0f, false});
    } else if (name == "size") {
      Style style{TagKind::Size, std::nullopt, 0.0f, 1.0f, false};
      if (value.ends_with('%')) {
        auto percent = ParseNumber(value.substr(0, value.size() - 1));
        if (!percent) return 0;
        // Relative to the enclosing size.
        apply();
        // Inside a size of 48, 150% gives 72 with a scale of 1. With no absolute size around it
        // the size stays 0 and the scales multiply: 50% inside 150% gives 0.75.
        style.size = current.size > 0.0f ? current.size * *percent / 100.0f : 0.0f;
        style.sizeScale = current.size > 0.0f ? 1.0f : current.sizeScale * *percent / 100.0f;
      } else {
        auto size = ParseNumber(value);
        if (!size) return 0;
        style.size = *size;
      }
      stack.push_back(style);
    } else {
      return 0;
    }
    apply();
    return length;
  };

  for (size_t i = 0; i < text.size();) {
    if (rich && text[i] == '<') {
      if (size_t length = tryTag(i)) {
        i += length;
        continue;
      }
    }
    // DecodeUtf8 moves i past the character; the loop has no other step for ordinary text.
    current.code = DecodeUtf8(text, i);
    // Windows line ends break once, at the '\n'.
    if (current.code == U'\r') continue;
    out.push_back(current);
  }
  return out;
}

// Line breaks stay in; tags and carriage returns were already dropped by Parse.
std::string RichText::PlainText(const std::vector<StyledChar>& chars) {
  std::string out;
  out.reserve(chars.size());
  for (const StyledChar& c : chars) AppendUtf8(out, c.code);
  return out;
}

}  // namespace engine
