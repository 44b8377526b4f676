/*
 * Lays out rich text in a box and turns the result into textured quads. Layout parses the text,
 * then LayoutAt measures the characters, breaks them into lines, stacks the lines downwards from 0
 * and finally shifts the block to its aligned place; the box has its origin at the bottom left
 * with y upwards. Shrinking repeats LayoutAt at other font sizes until the text fits. BuildQuads
 * works from a finished layout and is the step that asks the fonts for glyph bitmaps.
 */
#include "engine/text/text_layout.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/text/font_library.h"
#include "engine/text/rich_text.h"

namespace engine {
namespace {

// Absorbs rounding in summed advances, so text exactly as wide as its box neither wraps nor counts
// as too large.
constexpr float kFitTolerance = 0.01f;  // box units
constexpr float kBoldOffset = 0.035f;   // of the size: faux bold draws the letter twice this far apart
constexpr int kOutlineCopies = 8;
constexpr float kTwoPi = 6.2831853f;

// One character with its font chosen and its size already scaled to the font size being tried.
struct Measured {
  char32_t code;
  Font* font;
  float size;
  float advance;  // including kerning with the previous character
  Color color;
  bool bold;
};

float HorizontalFactor(TextAlign align) {
  switch (align) {
    case TextAlign::UpperLeft:
    case TextAlign::MiddleLeft:
    case TextAlign::LowerLeft: return 0.0f;
    case TextAlign::UpperCenter:
    case TextAlign::MiddleCenter:
    case TextAlign::LowerCenter: return 0.5f;
    default: return 1.0f;
  }
}

float VerticalFactor(TextAlign align) {  // 0: top, 0.5: middle, 1: bottom
  switch (align) {
    case TextAlign::UpperLeft:
    case TextAlign::UpperCenter:
    case TextAlign::UpperRight: return 0.0f;
    case TextAlign::MiddleLeft:
    case TextAlign::MiddleCenter:
    case TextAlign::MiddleRight: return 0.5f;
    default: return 1.0f;
  }
}

std::vector<Measured> Measure(const std::vector<StyledChar>& chars, const TextStyle& style, float scale, Font* base) {
  FontLibrary& library = FontLibrary::Instance();
  std::vector<Measured> out;
  out.reserve(chars.size());
  for (size_t i = 0; i < chars.size(); ++i) {
    const StyledChar& c = chars[i];
    Measured m;
    m.code = c.code;
    m.font = c.code == U'\n' ? base : library.ForCharacter(base, c.code);
    // Tagged absolute sizes scale too: when a style of 40 is laid out at 20, a tagged 60 becomes
    // 30, so proportions survive shrinking.
    m.size = (c.size > 0.0f ? c.size : style.size * c.sizeScale) * scale;
    // A tag's colour still takes the style's alpha, so fading the whole text fades its coloured
    // parts as well.
    m.color = c.color ? Color{c.color->r, c.color->g, c.color->b, c.color->a * style.color.a} : style.color;
    m.bold = c.bold;
    m.advance = m.font && c.code != U'\n' ? m.font->Advance(c.code) * m.size : 0.0f;
    // Kerning applies only between neighbours of the same font and size, since the pair comes from
    // one font's table.
    if (i > 0 && m.font && out.back().font == m.font && out.back().size == m.size)
      m.advance += m.font->Kerning(out.back().code, c.code) * m.size;
    out.push_back(m);
  }
  return out;
}

// Breaks into lines: [first, end) ranges of `chars`, with spaces at a wrap dropped.
struct Range {
  size_t first, end;
};

// Greedy breaking at the last space that fits. Sets brokeWord when a line had no space and a word
// was cut. There is at least one range in the answer, so empty text still makes one line, as does
// the end of text after a final line break.
std::vector<Range> BreakLines(const std::vector<Measured>& chars, float width, bool wrap, bool& brokeWord) {
  std::vector<Range> lines;
  size_t start = 0;
  size_t lastSpace = SIZE_MAX;
  float x = 0.0f;
  const auto widthOf = [&](size_t from, size_t to) {
    float w = 0.0f;
    for (size_t k = from; k < to; ++k) w += chars[k].advance;
    return w;
  };
  size_t i = 0;
  while (i < chars.size()) {
    const Measured& c = chars[i];
    if (c.code == U'\n') {
      lines.push_back({start, i});
      start = i + 1;
      x = 0.0f;
      lastSpace = SIZE_MAX;
      ++i;
      continue;
    }
    // A space never starts a wrap; it may hang past the edge. Requiring i > start leaves at least
    // one character on each line, which keeps the loop moving when the box is narrower than a
    // letter.
    if (wrap && width > 0.0f && c.code != U' ' && i > start && x + c.advance > width + kFitTolerance) {
      if (lastSpace != SIZE_MAX && lastSpace >= start) {
        lines.push_back({start, lastSpace});
        start = lastSpace + 1;
      } else {
        lines.push_back({start, i});
        start = i;
        brokeWord = true;
      }
      // The characters after the break already belong to the new line. i stays put, so the same
      // character is tested again there: with a width of 10 and advances of 2, "abcd efg" breaks
      // at the e, which then starts the second line at 0.
      x = widthOf(start, i);
      lastSpace = SIZE_MAX;
      continue;
    }
    if (c.code == U' ') lastSpace = i;
    x += c.advance;
    ++i;
  }
  lines.push_back({start, chars.size()});
  return lines;
}

TextLayoutResult LayoutAt(const std::vector<StyledChar>& chars, const TextStyle& style, glm::vec2 box, float fontSize,
                          bool truncate) {
  TextLayoutResult result;
  result.box = box;
  result.fontSize = fontSize;
  result.scale = style.size > 0.0f ? fontSize / style.size : 1.0f;
  Font* base = FontLibrary::Instance().Find(style.font);
  // Without a font the result has its box, size and scale but no lines.
  if (!base) return result;
  const std::vector<Measured> measured = Measure(chars, style, result.scale, base);
  const std::vector<Range> ranges = BreakLines(measured, box.x, style.wrap, result.brokeWord);

  // Stack the lines from a top of 0 downwards.
  float previousDescent = 0.0f;
  float bottom = 0.0f;
  for (size_t li = 0; li < ranges.size(); ++li) {
    const Range& range = ranges[li];
    float ascent = 0.0f, descent = 0.0f;
    size_t end = range.end;
    // A line's own trailing spaces take no room.
    while (end > range.first && measured[end - 1].code == U' ') --end;
    for (size_t k = range.first; k < range.end; ++k) {
      const Measured& m = measured[k];
      if (!m.font || m.code == U'\n') continue;
      ascent = std::max(ascent, m.font->Metrics().ascent * m.size);
      descent = std::min(descent, m.font->Metrics().descent * m.size);
    }
    // A line with no characters takes the base font's height, so blank lines keep their room.
    if (ascent == 0.0f && descent == 0.0f) {
      ascent = base->Metrics().ascent * fontSize;
      descent = base->Metrics().descent * fontSize;
    }
    TextLine line;
    // Descent is negative, so subtracting it adds: after a descent of -5, an ascent of 18 at
    // spacing 1 puts the baseline 23 lower.
    line.baseline = li == 0 ? -ascent : result.lines.back().baseline - (ascent - previousDescent) * style.lineSpacing;
    line.top = line.baseline + ascent;
    line.bottom = line.baseline + descent;
    // The first line stays even when it is taller than the box, so cut text is not left without
    // lines.
    if (truncate && li > 0 && line.bottom < -box.y - kFitTolerance) {
      result.truncated = true;
      break;
    }
    previousDescent = descent;
    bottom = line.bottom;
    line.first = result.glyphs.size();
    float x = 0.0f;
    for (size_t k = range.first; k < range.end; ++k) {
      const Measured& m = measured[k];
      // A line that may not wrap is cut where it leaves the box, as other people's names are.
      if (truncate && !style.wrap && box.x > 0.0f && k < end && x + m.advance > box.x + kFitTolerance) {
        result.truncated = true;
        break;
      }
      if (k < end) {
        LaidGlyph glyph;
        glyph.code = m.code;
        glyph.font = m.font;
        glyph.size = m.size;
        glyph.pen = {x, line.baseline};
        // The first glyph drops the kerning measured against a character that is now on the line
        // above or was dropped at the wrap.
        glyph.advance = k == range.first ? m.font->Advance(m.code) * m.size : m.advance;
        glyph.color = m.color;
        glyph.bold = m.bold;
        result.glyphs.push_back(glyph);
        x += glyph.advance;
      }
    }
    line.count = result.glyphs.size() - line.first;
    line.width = x;
    result.lines.push_back(line);
  }

  // Place the block in the box.
  const float height = -bottom;
  // For a box 100 high and content 40 high, middle gives a top of 70, so the block spans 30 to 70.
  // Content taller than the box gives a negative rest and sticks out evenly when centred.
  const float top = box.y - (box.y - height) * VerticalFactor(style.align);
  const float across = HorizontalFactor(style.align);
  result.contentMin = {0.0f, top - height};
  result.contentMax = {0.0f, top};
  bool firstLine = true;
  for (TextLine& line : result.lines) {
    line.left = (box.x - line.width) * across;
    line.baseline += top;
    line.top += top;
    line.bottom += top;
    for (size_t k = line.first; k < line.first + line.count; ++k) {
      result.glyphs[k].pen.x += line.left;
      result.glyphs[k].pen.y = line.baseline;
    }
    result.contentMin.x = firstLine ? line.left : std::min(result.contentMin.x, line.left);
    result.contentMax.x = firstLine ? line.left + line.width : std::max(result.contentMax.x, line.left + line.width);
    firstLine = false;
  }
  result.plain = RichText::PlainText(chars);
  return result;
}

// Cut text never fits, however small what remains; text without glyphs does.
bool FitsBox(const TextLayoutResult& r, glm::vec2 min, glm::vec2 max) {
  if (r.truncated) return false;
  if (r.glyphs.empty()) return true;
  return r.contentMin.x >= min.x - kFitTolerance && r.contentMax.x <= max.x + kFitTolerance &&
         r.contentMin.y >= min.y - kFitTolerance && r.contentMax.y <= max.y + kFitTolerance;
}

}  // namespace

glm::vec2 AlignFactors(TextAlign align) { return {HorizontalFactor(align), VerticalFactor(align)}; }

bool TextLayoutResult::Fits() const { return FitsBox(*this, {0.0f, 0.0f}, box); }

// The content keeps the place it was given in its own box: text 100 wide centred in a box of 200
// spans 50 to 150 and does not fit in 120.
bool TextLayoutResult::FitsIn(glm::vec2 size) const { return FitsBox(*this, {0.0f, 0.0f}, size); }

TextLayoutResult TextLayout::Layout(std::string_view text, const TextStyle& style, glm::vec2 box) {
  const std::vector<StyledChar> chars = RichText::Parse(text, style.rich);
  const bool truncate = style.overflow == TextOverflow::Truncate;
  TextLayoutResult full = LayoutAt(chars, style, box, style.size, truncate);
  if (style.overflow != TextOverflow::Shrink) return full;
  // A layout that fits only by cutting a word is not good enough while shrinking.
  const auto good = [&](const TextLayoutResult& r) { return r.Fits() && !r.brokeWord; };
  if (good(full)) return full;
  // The largest whole size between the minimum and the style's size that fits.
  int low = static_cast<int>(std::ceil(std::min(style.minSize, style.size)));
  int high = static_cast<int>(std::floor(style.size));
  // The style's own size was already tried above.
  if (static_cast<float>(high) == style.size) --high;
  TextLayoutResult best = LayoutAt(chars, style, box, static_cast<float>(std::max(low, 1)), false);
  // What does not fit even at the smallest size is cut to the box rather than drawn over its
  // neighbours.
  if (!good(best)) return LayoutAt(chars, style, box, static_cast<float>(std::max(low, 1)), true);
  // At each turn best is the layout at low, and sizes above high are ruled out. Rounding middle up
  // makes low rise when they are neighbours, otherwise the loop would not end. From 10 to 19 it
  // tries 15, then 17 if that fits, then 16 if 17 does not.
  while (low < high) {
    const int middle = (low + high + 1) / 2;
    TextLayoutResult attempt = LayoutAt(chars, style, box, static_cast<float>(middle), false);
    if (good(attempt)) {
      low = middle;
      best = std::move(attempt);
    } else {
      high = middle - 1;
    }
  }
  return best;
}

// The width is that of the unwrapped text even when the style wraps; only the height follows
// wrapWidth. Overflow is forced because the boxes passed here have no height, and shrinking or
// cutting to them would spoil the measurement.
glm::vec2 TextLayout::PreferredSize(std::string_view text, const TextStyle& style, float wrapWidth) {
  TextStyle unwrapped = style;
  unwrapped.wrap = false;
  unwrapped.overflow = TextOverflow::Overflow;
  const TextLayoutResult wide = Layout(text, unwrapped, {0.0f, 0.0f});
  float height = wide.ContentSize().y;
  if (style.wrap && wrapWidth > 0.0f) {
    TextStyle wrapped = unwrapped;
    wrapped.wrap = true;
    height = Layout(text, wrapped, {wrapWidth, 0.0f}).ContentSize().y;
  }
  return {wide.ContentSize().x, height};
}

// Judges the text after the style's overflow is applied, so a shrinking style fits when a smaller
// allowed size does.
bool TextLayout::Fits(std::string_view text, const TextStyle& style, glm::vec2 box) {
  return Layout(text, style, box).Fits();
}

void TextLayout::BuildQuads(const TextLayoutResult& layout, const TextEffects& effects, float pixelsPerUnit,
                            std::vector<TextQuad>& out) {
  out.clear();
  struct Placed {
    // Points into the font's own storage, so it must stay valid while later Bitmap calls add
    // glyphs.
    const GlyphBitmap* bitmap;
    glm::vec2 min, max;
    Color color;
    bool bold;
    float size;
  };
  std::vector<Placed> placed;
  placed.reserve(layout.glyphs.size());
  for (const LaidGlyph& g : layout.glyphs) {
    if (!g.font || g.code == U' ') continue;
    const GlyphBitmap& bitmap = g.font->Bitmap(g.code, g.size * pixelsPerUnit);
    if (bitmap.page < 0) continue;
    // Turns bucket pixels into box units: at size 20 from a bucket of 32, a bitmap 16 wide is
    // drawn 10 wide. pixelsPerUnit only picks the bucket and does not move the quad.
    const float k = g.size / static_cast<float>(bitmap.bucket);
    const glm::vec2 topLeft = g.pen + glm::vec2(bitmap.left * k, bitmap.top * k);
    const glm::vec2 size(static_cast<float>(bitmap.width) * k, static_cast<float>(bitmap.height) * k);
    placed.push_back(
        {&bitmap, {topLeft.x, topLeft.y - size.y}, {topLeft.x + size.x, topLeft.y}, g.color, g.bold, g.size});
  }
  const auto emit = [&](const Placed& p, glm::vec2 offset, Color color) {
    const GlyphPage* page = FontLibrary::Instance().Page(p.bitmap->page);
    const float w = static_cast<float>(page->width);
    const float h = static_cast<float>(page->height);
    TextQuad q;
    q.page = p.bitmap->page;
    q.min = p.min + offset;
    q.max = p.max + offset;
    // Page rows run from the top while box y runs upwards, so uvMin belongs to the quad's top left
    // corner, not to q.min.
    q.uvMin = {static_cast<float>(p.bitmap->x) / w, static_cast<float>(p.bitmap->y) / h};
    q.uvMax = {static_cast<float>(p.bitmap->x + p.bitmap->width) / w,
               static_cast<float>(p.bitmap->y + p.bitmap->height) / h};
    q.color = color;
    out.push_back(q);
    // The second copy lies 1.4 units to the right at size 40; the layout's widths do not include
    // it.
    if (p.bold) {
      q.min.x += p.size * kBoldOffset;
      q.max.x += p.size * kBoldOffset;
      out.push_back(q);
    }
  };
  // Shadow and outline follow the layout's scale, so they shrink along with the letters.
  const glm::vec2 shadow = effects.shadowOffset * layout.scale;
  if (effects.shadowColor.a > 0.0f && (shadow.x != 0.0f || shadow.y != 0.0f)) {
    for (const Placed& p : placed) emit(p, shadow, effects.shadowColor.WithAlpha(effects.shadowColor.a * p.color.a));
  }
  const float outline = effects.outlineWidth * layout.scale;
  if (outline > 0.0f && effects.outlineColor.a > 0.0f) {
    // Eight copies at steps of 45 degrees around the letter. All of them come before the first
    // plain letter, so when quads are drawn in order one letter's outline cannot cover its
    // neighbour.
    for (int i = 0; i < kOutlineCopies; ++i) {
      const float angle = kTwoPi * static_cast<float>(i) / static_cast<float>(kOutlineCopies);
      const glm::vec2 offset(std::cos(angle) * outline, std::sin(angle) * outline);
      for (const Placed& p : placed)
        emit(p, offset, effects.outlineColor.WithAlpha(effects.outlineColor.a * p.color.a));
    }
  }
  for (const Placed& p : placed) emit(p, {0.0f, 0.0f}, p.color);
}

}  // namespace engine
