/*
 * Holds the rectangle intersection, the record of which glyph page versions a painter has
 * received, and a painter that stores each call as a command. The recording painter copies names
 * and quads into the command, because the views it is handed need not outlive the call.
 */
#include "engine/ui/ui_painter.h"

#include <algorithm>

namespace engine {

UiRect UiRect::Intersect(const UiRect& o) const {
  const glm::vec2 low(std::max(x, o.x), std::max(y, o.y));
  const glm::vec2 high(std::min(x + width, o.x + o.width), std::min(y + height, o.y + o.height));
  // Rectangles that only touch count as apart: x from 0 to 10 and from 10 to 20 give low.x =
  // high.x = 10. Returning zero size here also keeps negative widths away from callers.
  if (high.x <= low.x || high.y <= low.y) return {low.x, low.y, 0.0f, 0.0f};
  return FromMinMax(low, high);
}

uint64_t UiPainter::UploadedVersion(int page) const {
  return page >= 0 && static_cast<size_t>(page) < uploaded_.size() ? uploaded_[static_cast<size_t>(page)] : 0;
}

void UiPainter::NoteUploaded(int page, uint64_t version) {
  if (page < 0) return;
  // Pages may be noted in any order: page 3 first makes four entries, of which 0 to 2 still read
  // as never received.
  if (static_cast<size_t>(page) >= uploaded_.size()) uploaded_.resize(static_cast<size_t>(page) + 1, 0);
  uploaded_[static_cast<size_t>(page)] = version;
}

void RecordingPainter::DrawSprite(const UiSpriteDraw& sprite) {
  Command& c = commands_.emplace_back();
  c.kind = Kind::Sprite;
  c.sprite = std::string(sprite.sprite);
  c.draw = sprite;
  // The copied view would still point at the caller's characters, so it is emptied; the name is
  // kept in c.sprite.
  c.draw.sprite = {};
}

void RecordingPainter::DrawGlyphs(const UiGlyphDraw& glyphs) {
  Command& c = commands_.emplace_back();
  c.kind = Kind::Glyphs;
  c.page = glyphs.page;
  c.quads.assign(glyphs.quads.begin(), glyphs.quads.end());
  c.glyphs = glyphs;
  c.glyphs.quads = {};
}

void RecordingPainter::PushClip(const UiRect& clip) {
  Command& c = commands_.emplace_back();
  c.kind = Kind::PushClip;
  c.clip = clip;
}

void RecordingPainter::PopClip() { commands_.emplace_back().kind = Kind::PopClip; }

void RecordingPainter::UploadGlyphPage(const UiGlyphPageImage& page) {
  Command& c = commands_.emplace_back();
  c.kind = Kind::UploadPage;
  c.page = page.page;
  c.version = page.version;
}

std::vector<std::string> RecordingPainter::Sprites() const {
  std::vector<std::string> names;
  for (const Command& c : commands_) {
    if (c.kind == Kind::Sprite) names.push_back(c.sprite);
  }
  return names;
}

size_t RecordingPainter::DrawCount() const {
  return static_cast<size_t>(std::count_if(commands_.begin(), commands_.end(), [](const Command& c) {
    return c.kind == Kind::Sprite || c.kind == Kind::Glyphs;
  }));
}

}  // namespace engine
