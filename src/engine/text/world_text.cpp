/*
 * Keeps a world text's glyph quads in step with its public fields. The fields can be written
 * directly, with no change signal, so Refresh turns them into a key each late frame and rebuilds
 * the layout and then the quads only when the key differs.
 */
#include "engine/text/world_text.h"

#include <fmt/format.h>

#include "engine/core/component_types.h"

namespace engine {

ENGINE_COMPONENT(WorldText);

// The built layout is runtime state: a copy lays itself out again.
WorldText::WorldText(const WorldText& other)
    : Component(other),
      text(other.text),
      font(other.font),
      size(other.size),
      color(other.color),
      align(other.align),
      rich(other.rich),
      outlineColor(other.outlineColor),
      outlineWidth(other.outlineWidth),
      shadowColor(other.shadowColor),
      shadowOffset(other.shadowOffset),
      pixelsPerUnit(other.pixelsPerUnit) {}

void WorldText::Describe(Fields& fields) {
  fields("text", text);
  fields("font", font);
  fields("size", size);
  fields("color", color);
  fields("align", align);
  fields("rich", rich);
  fields("outlineColor", outlineColor);
  fields("outlineWidth", outlineWidth);
  fields("shadowColor", shadowColor);
  fields("shadowOffset", shadowOffset);
  fields("pixelsPerUnit", pixelsPerUnit);
}

// A field that affects the look has to be in this key, or changing it would not show. The
// separators keep neighbouring fields apart: text "ab" with font "c" must not match "a" with "bc".
std::string WorldText::BuildKey() const {
  return fmt::format("{}\x1F{}\x1F{}\x1F{},{},{},{}\x1F{}\x1F{}\x1F{},{},{},{}\x1F{}\x1F{},{},{},{}\x1F{},{}\x1F{}",
                     text, font, size, color.r, color.g, color.b, color.a, static_cast<int>(align), rich,
                     outlineColor.r, outlineColor.g, outlineColor.b, outlineColor.a, outlineWidth, shadowColor.r,
                     shadowColor.g, shadowColor.b, shadowColor.a, shadowOffset.x, shadowOffset.y, pixelsPerUnit);
}

void WorldText::Refresh() {
  std::string key = BuildKey();
  // The key holds separators even when the strings are empty, so it never equals the initial empty
  // `builtKey_` and a new or copied text is built on its first call.
  if (key == builtKey_) return;
  builtKey_ = std::move(key);
  TextStyle style;
  style.font = font;
  style.size = size;
  style.color = color;
  style.align = align;
  style.wrap = false;
  style.rich = rich;
  layout_ = TextLayout::Layout(text, style, {0.0f, 0.0f});
  TextEffects effects{outlineColor, outlineWidth, shadowColor, shadowOffset};
  TextLayout::BuildQuads(layout_, effects, pixelsPerUnit, quads_);
}

}  // namespace engine
