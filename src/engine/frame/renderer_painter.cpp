/*
 * Turns the interface's draw calls into triangles for the renderer's screen pass. Each draw builds
 * its mesh in mesh_, and Submit converts it, adds the current clip and empties it for the next
 * draw. Glyph pages must be uploaded before glyphs that use them can show.
 */
#include "engine/frame/renderer_painter.h"

#include "engine/base/log.h"

namespace engine {

const Sprite* RendererPainter::FindSprite(std::string_view name) {
  // Failed lookups are kept too, so a missing sprite is logged once and not every frame.
  if (auto it = sprites_.find(name); it != sprites_.end()) return it->second.Valid() ? &it->second : nullptr;
  Sprite sprite = renderer_.FindSprite(name);
  if (!sprite.Valid()) Log::Error("interface: no sprite \"{}\"", name);
  auto [it, inserted] = sprites_.emplace(std::string(name), sprite);
  return it->second.Valid() ? &it->second : nullptr;
}

DrawStyle RendererPainter::Style() const {
  DrawStyle style;
  if (!clips_.empty()) {
    style.clip.on = true;
    // The innermost clip alone applies, with the rectangle as it was pushed.
    style.clip.min = clips_.back().Min();
    style.clip.max = clips_.back().Max();
  }
  return style;
}

// The mesh's uvs run over the sprite, y up, which is what the draw list takes.
void RendererPainter::Submit(const Sprite* sprite) {
  vertices_.clear();
  for (const UiVertex& v : mesh_.vertices) vertices_.push_back({v.position, v.uv, v.color});
  renderer_.Screen().AddTriangles(sprite, vertices_, mesh_.indices, Style());
  mesh_.Clear();
}

void RendererPainter::DrawSprite(const UiSpriteDraw& draw) {
  UiSpriteInfo info;
  info.uvMin = {0.0f, 1.0f};  // the sprite's top-left in its own y-up coordinates
  info.uvMax = {1.0f, 0.0f};
  // Stays null for a draw without a sprite name, which takes its size from the rectangle; a name
  // that is not found draws nothing.
  const Sprite* sprite = nullptr;
  if (!draw.sprite.empty()) {
    sprite = FindSprite(draw.sprite);
    if (!sprite) return;
    info.size = sprite->size;
    if (sprite->hasSlice)
      info.border = {sprite->slice.left, sprite->slice.bottom, sprite->slice.right, sprite->slice.top};
  } else {
    info.size = draw.rect.Size();
  }
  AppendSpriteMesh(draw, info, mesh_);
  Submit(sprite);
}

void RendererPainter::DrawGlyphs(const UiGlyphDraw& draw) {
  // Looks the page up without making it: glyphs on a page not yet uploaded are skipped.
  const Sprite* page = renderer_.Glyphs().Find(draw.page);
  if (!page) return;
  AppendGlyphMesh(draw, mesh_);
  // Glyph uvs are page coordinates, y down; the draw list wants them over the page, y up.
  for (UiVertex& v : mesh_.vertices) v.uv.y = 1.0f - v.uv.y;
  Submit(page);
}

void RendererPainter::PushClip(const UiRect& rect) { clips_.push_back(rect); }

void RendererPainter::PopClip() {
  if (!clips_.empty()) clips_.pop_back();
}

void RendererPainter::UploadGlyphPage(const UiGlyphPageImage& image) {
  std::vector<uint8_t> rgba;
  if (image.format == UiGlyphFormat::Rgba32) {
    rgba.assign(image.pixels.begin(), image.pixels.end());
  } else {
    // One byte a pixel becomes white with that byte as alpha: 128 turns into 255, 255, 255, 128.
    rgba.resize(image.pixels.size() * 4, 255);
    for (size_t i = 0; i < image.pixels.size(); ++i) rgba[i * 4 + 3] = image.pixels[i];
  }
  renderer_.Glyphs().Page(renderer_, image.page, image.width, image.height, rgba, image.version);
}

}  // namespace engine
