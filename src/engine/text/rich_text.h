#pragma once
// Rich text: a string with tags, parsed into styled characters.
//
//   "Win <color=#FFE04F>500</color> gold"   "<size=48>Big <color=red>red</color></size>"   "<b>bold</b>"
//
// Tags nest. <color> takes #RRGGBB, #RRGGBBAA or a name (red, green, blue, yellow, orange, cyan,
// magenta, purple, white, black, grey); <size> takes canvas units ("48") or a share of the base
// size ("150%"). A tag that does not parse, or a closing tag with nothing open, shows as typed.
// Literal mode shows every tag as typed, for text that players wrote (their names).

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"

namespace engine {

struct StyledChar {
  char32_t code = 0;
  std::optional<Color> color;  // none: the text's own colour
  float size = 0.0f;           // canvas units; 0: the text's own size
  float sizeScale = 1.0f;      // a relative <size=NN%> inside no absolute one
  bool bold = false;
};

class RichText {
 public:
  /// Parses `text`; with `rich` false every character is shown as typed.
  static std::vector<StyledChar> Parse(std::string_view text, bool rich);
  /// The characters that show, without tags, as UTF-8.
  static std::string PlainText(const std::vector<StyledChar>& chars);
  /// Colour names that <color=NAME> knows.
  static std::optional<Color> NamedColor(std::string_view name);
};

}  // namespace engine
