#pragma once
// Paints the interface through the renderer's screen pass: sprites by atlas name, glyph pages as
// textures of their own, and masks as clip rectangles. Canvas pixels are the drawable's pixels,
// y up, which is what the screen pass takes.

#include <map>
#include <string>
#include <vector>

#include "engine/render/renderer.h"
#include "engine/ui/sprite_mesh.h"
#include "engine/ui/ui_painter.h"

namespace engine {

class RendererPainter final : public UiPainter {
 public:
  explicit RendererPainter(Renderer& renderer) : renderer_(renderer) {}

  void DrawSprite(const UiSpriteDraw& draw) override;
  void DrawGlyphs(const UiGlyphDraw& draw) override;
  void PushClip(const UiRect& rect) override;
  void PopClip() override;
  void UploadGlyphPage(const UiGlyphPageImage& image) override;

 private:
  const Sprite* FindSprite(std::string_view name);
  void Submit(const Sprite* sprite);
  DrawStyle Style() const;

  Renderer& renderer_;
  std::map<std::string, Sprite, std::less<>> sprites_;
  std::vector<UiRect> clips_;
  UiMesh mesh_;
  std::vector<Vertex> vertices_;
};

}  // namespace engine
