#pragma once
// Text layout: styled characters placed in a box, lines broken at spaces (and inside a word too
// long for a line), aligned nine ways, optionally shrunk until they fit; and the glyph quads
// that draw the result with an outline and a shadow.
//
// Coordinates are box units (canvas units for the interface, world units for world text), with
// the origin at the box's bottom-left corner and y up. A box width of 0 means "no box": lines
// are never wrapped and alignment is about x = 0 (world text centred on its object).

#include <glm/vec2.hpp>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/fields.h"

namespace engine {

class Font;

ENGINE_ENUM(TextAlign, uint8_t, UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft,
            LowerCenter, LowerRight)
/// What happens to text that does not fit its box: it shows past the box, lines that fall
/// below it are dropped (and a line that may not wrap is cut at the box's edge), or the size
/// shrinks (down to a minimum) until it fits, and is cut like Truncate if even the minimum does not.
ENGINE_ENUM(TextOverflow, uint8_t, Overflow, Truncate, Shrink)

/// Where an alignment puts things: x 0 left, 0.5 centre, 1 right; y 0 top, 0.5 middle, 1 bottom.
glm::vec2 AlignFactors(TextAlign align);

struct TextStyle {
  std::string font = "Body";
  float size = 32.0f;  // box units
  Color color = colors::kWhite;
  TextAlign align = TextAlign::MiddleCenter;
  bool wrap = true;
  TextOverflow overflow = TextOverflow::Overflow;
  float minSize = 12.0f;  // smallest size that Shrink goes to
  float lineSpacing = 1.0f;
  bool rich = true;  // false: tags show as typed
  bool operator==(const TextStyle&) const = default;
};

struct TextEffects {
  Color outlineColor = colors::kBlack;
  float outlineWidth = 0.0f;  // box units at the style's size; shrinks with the text
  Color shadowColor = colors::kClear;
  glm::vec2 shadowOffset{0.0f};  // box units at the style's size
  bool operator==(const TextEffects&) const = default;
};

struct LaidGlyph {
  char32_t code = 0;
  Font* font = nullptr;
  float size = 0.0f;
  glm::vec2 pen{0.0f};  // on the baseline
  float advance = 0.0f;
  Color color;
  bool bold = false;
};

struct TextLine {
  size_t first = 0;  // into glyphs
  size_t count = 0;
  float left = 0.0f;
  float width = 0.0f;
  float baseline = 0.0f;
  float top = 0.0f;
  float bottom = 0.0f;
};

struct TextLayoutResult {
  std::vector<LaidGlyph> glyphs;
  std::vector<TextLine> lines;
  glm::vec2 box{0.0f};
  float fontSize = 0.0f;  // the base size used, after shrinking
  float scale = 1.0f;     // fontSize over the style's size
  glm::vec2 contentMin{0.0f}, contentMax{0.0f};
  bool truncated = false;  // lines were dropped
  bool brokeWord = false;  // a word was longer than a line
  std::string plain;       // the characters shown, without tags

  glm::vec2 ContentSize() const { return contentMax - contentMin; }
  /// Every character is shown and the text lies inside the box.
  bool Fits() const;
  /// Every character is shown and the text lies inside a box of this size at the same place.
  bool FitsIn(glm::vec2 size) const;
};

/// One glyph rectangle to draw from a glyph page.
struct TextQuad {
  int page = 0;
  glm::vec2 min{0.0f}, max{0.0f};      // box units
  glm::vec2 uvMin{0.0f}, uvMax{0.0f};  // 0..1 of the page, v down from the page's top row
  Color color;
};

class TextLayout {
 public:
  static TextLayoutResult Layout(std::string_view text, const TextStyle& style, glm::vec2 box);
  /// The width of the widest line without wrapping, and the height when wrapped at `wrapWidth`
  /// (0 or less: not wrapped).
  static glm::vec2 PreferredSize(std::string_view text, const TextStyle& style, float wrapWidth);
  /// True when the text, laid out in a box of this size, shows whole inside it.
  static bool Fits(std::string_view text, const TextStyle& style, glm::vec2 box);
  /// Quads for the layout: shadow first, then outline, then the letters. `pixelsPerUnit` picks the
  /// rasterised size. Rasterises glyphs not yet in a page.
  static void BuildQuads(const TextLayoutResult& layout, const TextEffects& effects, float pixelsPerUnit,
                         std::vector<TextQuad>& out);
};

}  // namespace engine
