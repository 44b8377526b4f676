/*
 * Turns a component's text and style into positioned glyph quads and draws them, in two separate
 * steps. Rebuild gathers everything the layout depends on into one value, compares it with the
 * last one and recomputes the layout and its quads only on a difference. Paint reads those quads
 * and lays nothing out, so a changed field shows only after the next Rebuild. Measuring for a
 * given width goes its own way through a one-entry cache and leaves the built layout alone.
 */
#include "engine/ui/text.h"

#include <glm/common.hpp>

#include "engine/core/component_types.h"
#include "engine/core/object.h"
#include "engine/ui/rect_transform.h"

namespace engine {

ENGINE_COMPONENT(Text);

// The built layout stays behind: the copy lays itself out in its own rectangle.
Text::Text(const Text& other)
    : Graphic(other),
      text(other.text),
      key(other.key),
      font(other.font),
      fontSize(other.fontSize),
      align(other.align),
      wrap(other.wrap),
      overflow(other.overflow),
      minSize(other.minSize),
      lineSpacing(other.lineSpacing),
      rich(other.rich),
      outlineColor(other.outlineColor),
      outlineWidth(other.outlineWidth),
      shadowColor(other.shadowColor),
      shadowOffset(other.shadowOffset) {}

void Text::Describe(Fields& fields) {
  Graphic::Describe(fields);
  fields("text", text);
  fields("key", key);
  fields("font", font);
  fields("fontSize", fontSize);
  fields("align", align);
  fields("wrap", wrap);
  fields("overflow", overflow);
  fields("minSize", minSize);
  fields("lineSpacing", lineSpacing);
  fields("rich", rich);
  fields("outlineColor", outlineColor);
  fields("outlineWidth", outlineWidth);
  fields("shadowColor", shadowColor);
  fields("shadowOffset", shadowOffset);
}

TextStyle Text::Style() const {
  TextStyle style;
  style.font = font;
  style.size = fontSize;
  style.color = color;
  style.align = align;
  style.wrap = wrap;
  style.overflow = overflow;
  style.minSize = minSize;
  style.lineSpacing = lineSpacing;
  style.rich = rich;
  return style;
}

TextEffects Text::Effects() const { return {outlineColor, outlineWidth, shadowColor, shadowOffset}; }

void Text::Rebuild(float pixelsPerUnit) {
  const RectTransform* rect = Rect();
  Built wanted{GetText(), Style(), Effects(), rect ? rect->Size() : glm::vec2(0.0f), pixelsPerUnit};
  // Compared member by member, so no setter has to mark anything dirty. The default box of -1 by
  // -1 makes the first call differ even for an empty text in a rectangle of zero size.
  if (wanted == built_) return;
  built_ = std::move(wanted);
  layout_ = TextLayout::Layout(built_.text, built_.style, built_.box);
  TextLayout::BuildQuads(layout_, built_.effects, pixelsPerUnit, quads_);
}

std::string Text::GetText() const {
  if (key.Empty()) return text;
  return Texts::Get(key.key).value_or(text);
}

bool Text::TextFits(glm::vec2 size) const { return TextLayout::Fits(GetText(), Style(), size); }

glm::vec2 Text::PreferredSize(float wrapWidth) const {
  Measured& m = measured_.value;
  const TextStyle style = Style();
  const std::string shown = GetText();
  // Only the last question is remembered: asking in turn for two widths measures each time.
  if (m.wrapWidth != wrapWidth || m.text != shown || !(m.style == style)) {
    m = {shown, style, wrapWidth, TextLayout::PreferredSize(shown, style, wrapWidth)};
  }
  return m.size;
}

void Text::Paint(const UiPaintContext& context) const {
  const RectTransform* rect = Rect();
  if (!rect || quads_.empty()) return;
  const Color tint = Tint();
  // The tint multiplies the outline and shadow quads too, so at zero alpha nothing could show.
  if (tint.a * context.alpha <= 0.0f) return;
  const UiPlacement placed = UiPlacement::Of(Obj(), rect->Rect());
  const glm::vec2 origin = rect->Rect().Min();
  // The box's bottom-left corner is the layout's origin. Quads that share a page go out together,
  // in layout order, so the outline stays under the letters.
  std::vector<UiGlyphQuad> run;
  int page = quads_.front().page;
  const auto flush = [&] {
    if (run.empty()) return;
    UiGlyphDraw draw;
    draw.page = page;
    // Only a view of run, which is cleared right after the call: a painter that keeps quads must
    // copy them.
    draw.quads = run;
    draw.rotation = placed.rotation;
    draw.pivot = placed.pivot;
    context.painter.DrawGlyphs(draw);
    run.clear();
  };
  for (const TextQuad& q : quads_) {
    // Quads on pages 0, 0, 1, 0 make three draws, not two.
    if (q.page != page) {
      flush();
      page = q.page;
    }
    const glm::vec2 a = placed.Map(origin + q.min);
    const glm::vec2 b = placed.Map(origin + q.max);
    UiGlyphQuad out;
    // When the mapping flips an axis, a lands beyond b, so the corners are sorted again. The flip
    // lives on in the texture coordinates: u from 0.2 to 0.3 becomes 0.3 to 0.2.
    out.rect = UiRect::FromMinMax(glm::min(a, b), glm::max(a, b));
    out.uvMin = {placed.mirrorX ? q.uvMax.x : q.uvMin.x, placed.mirrorY ? q.uvMax.y : q.uvMin.y};
    out.uvMax = {placed.mirrorX ? q.uvMin.x : q.uvMax.x, placed.mirrorY ? q.uvMin.y : q.uvMax.y};
    out.color = q.color * tint;
    out.color.a *= context.alpha;
    run.push_back(out);
  }
  // The last run has no page change after it to send it out.
  flush();
}

}  // namespace engine
