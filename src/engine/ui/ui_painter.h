#pragma once
// The drawing seam: what one picture of the interface asks of the renderer.
//
// Everything is in canvas pixels: the window's pixels with y up and the origin at the bottom-left
// corner. UiSystem::Paint walks the canvases and calls, in drawing order (later calls on top):
//   DrawSprite  a sprite by name into a rectangle, in one of the image types below;
//   DrawGlyphs  glyph rectangles cut from a glyph page;
//   PushClip / PopClip  a rectangular clip (masks); each pushed rectangle is already the
//              intersection with the clip below it, so the top of the stack is the whole clip;
//   UploadGlyphPage  before the first glyph draw that needs a page, and again whenever its
//              pixels changed (its version rose).
// A painter only draws; it must not call back into the scene.

#include <glm/vec2.hpp>

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/fields.h"

namespace engine {

/// An axis-aligned rectangle; y up.
struct UiRect {
  float x = 0.0f, y = 0.0f, width = 0.0f, height = 0.0f;

  static UiRect FromMinMax(glm::vec2 min, glm::vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
  glm::vec2 Min() const { return {x, y}; }
  glm::vec2 Max() const { return {x + width, y + height}; }
  glm::vec2 Size() const { return {width, height}; }
  glm::vec2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  bool Contains(glm::vec2 p) const { return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height; }
  bool Overlaps(const UiRect& o) const {
    return x < o.x + o.width && o.x < x + width && y < o.y + o.height && o.y < y + height;
  }
  /// The common part; zero size when they do not meet.
  UiRect Intersect(const UiRect& o) const;
  bool operator==(const UiRect&) const = default;
};

/// How a sprite fills its rectangle.
///   Simple: stretched (or fitted, keeping its aspect, with preserveAspect).
///   Sliced: nine-sliced; the sprite's own borders, in sprite pixels, drawn at pixelScale.
///   Tiled: repeated at pixelScale from the rectangle's bottom-left corner.
///   Filled: only a part is drawn, by fillMethod from fillOrigin, fillAmount (0..1) of it.
ENGINE_ENUM(ImageType, uint8_t, Simple, Sliced, Tiled, Filled)
ENGINE_ENUM(ImageFillMethod, uint8_t, Horizontal, Vertical, Radial360)
/// Where a fill starts: Left or Right for Horizontal, Bottom or Top for Vertical; for Radial360
/// the direction from the centre where the swept part begins.
ENGINE_ENUM(ImageFillOrigin, uint8_t, Left, Right, Bottom, Top)

struct UiSpriteDraw {
  std::string_view sprite;  // the renderer's name for it ("ui/button_green")
  UiRect rect;              // before rotation
  float rotation = 0.0f;    // degrees, counter-clockwise, about `pivot`
  glm::vec2 pivot{0.0f};
  bool mirrorX = false;  // the sprite is drawn flipped left to right inside the rectangle
  bool mirrorY = false;
  Color color;  // tint times the sprite's pixels; alpha already includes canvas groups
  ImageType type = ImageType::Simple;
  float pixelScale = 1.0f;  // canvas pixels per sprite pixel (Sliced borders, Tiled tiles)
  ImageFillMethod fillMethod = ImageFillMethod::Horizontal;
  ImageFillOrigin fillOrigin = ImageFillOrigin::Left;
  float fillAmount = 1.0f;
  bool fillClockwise = true;    // Radial360
  bool preserveAspect = false;  // Simple and Filled: fit the sprite's aspect, centred
};

struct UiGlyphQuad {
  UiRect rect;
  // 0..1 of the page, v down from its top row: uvMin goes to the rectangle's top-left corner and
  // uvMax to its bottom-right one (swapped when the text is mirrored).
  glm::vec2 uvMin{0.0f}, uvMax{0.0f};
  Color color;
};

struct UiGlyphDraw {
  int page = 0;
  std::span<const UiGlyphQuad> quads;
  float rotation = 0.0f;  // degrees, counter-clockwise, about `pivot`, for every quad
  glm::vec2 pivot{0.0f};
};

ENGINE_ENUM(UiGlyphFormat, uint8_t, Rgba32, Alpha8)

struct UiGlyphPageImage {
  int page = 0;
  int width = 0, height = 0;
  UiGlyphFormat format = UiGlyphFormat::Rgba32;  // Rgba32: bytes R, G, B, A; rows from the top
  std::span<const uint8_t> pixels;
  uint64_t version = 0;
};

class UiPainter {
 public:
  virtual ~UiPainter() = default;

  virtual void DrawSprite(const UiSpriteDraw& sprite) = 0;
  virtual void DrawGlyphs(const UiGlyphDraw& glyphs) = 0;
  virtual void PushClip(const UiRect& clip) = 0;
  virtual void PopClip() = 0;
  virtual void UploadGlyphPage(const UiGlyphPageImage& page) = 0;

  /// The version of a glyph page that this painter last received (0: never).
  uint64_t UploadedVersion(int page) const;
  void NoteUploaded(int page, uint64_t version);

 private:
  std::vector<uint64_t> uploaded_;
};

/// A painter that writes down what it is asked to draw, for tests and tools.
class RecordingPainter : public UiPainter {
 public:
  enum class Kind { Sprite, Glyphs, PushClip, PopClip, UploadPage };
  struct Command {
    Kind kind;
    std::string sprite;  // Sprite
    UiSpriteDraw draw;   // Sprite (draw.sprite points into `sprite`)
    UiGlyphDraw glyphs;  // Glyphs (glyphs.quads points into `quads`)
    std::vector<UiGlyphQuad> quads;
    UiRect clip;   // PushClip
    int page = 0;  // Glyphs, UploadPage
    uint64_t version = 0;
  };

  void DrawSprite(const UiSpriteDraw& sprite) override;
  void DrawGlyphs(const UiGlyphDraw& glyphs) override;
  void PushClip(const UiRect& clip) override;
  void PopClip() override;
  void UploadGlyphPage(const UiGlyphPageImage& page) override;

  const std::vector<Command>& Commands() const { return commands_; }
  /// The sprite names drawn, in order.
  std::vector<std::string> Sprites() const;
  /// Draw commands only (sprites and glyph runs), as the renderer would batch them.
  size_t DrawCount() const;
  void Clear() { commands_.clear(); }

 private:
  std::vector<Command> commands_;
};

}  // namespace engine
