#pragma once
// Text in the world (damage numbers, labels over units), laid out like interface text and handed
// to the renderer as glyph quads in the object's local world units.
//
// The text has no box: it is never wrapped, and the alignment places it about the object's origin
// (MiddleCenter centres it there). The renderer draws Quads() through the object's world matrix,
// from the glyph pages of FontLibrary, after the frame has refreshed them.

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/text/text_layout.h"

namespace engine {

class WorldText : public Component {
 public:
  WorldText() = default;
  WorldText(const WorldText& other);

  void Describe(Fields& fields) override;
  void OnLateFrame() override { Refresh(); }

  const std::string& Text() const { return text; }
  void SetText(std::string value) { text = std::move(value); }
  void SetColor(Color value) { color = value; }

  /// Lays out again when anything changed since the last time; rasterises new glyphs.
  void Refresh();
  const TextLayoutResult& Layout() const { return layout_; }
  /// Shadow, outline and letters, in local world units, in drawing order.
  const std::vector<TextQuad>& Quads() const { return quads_; }

  std::string text;
  std::string font = "Heading";
  float size = 0.5f;  // world units
  Color color = colors::kWhite;
  TextAlign align = TextAlign::MiddleCenter;
  bool rich = true;
  Color outlineColor = colors::kBlack;
  float outlineWidth = 0.0f;  // world units
  Color shadowColor = colors::kClear;
  glm::vec2 shadowOffset{0.0f};
  float pixelsPerUnit = 64.0f;  // rasterised resolution; about the camera's pixels per world unit

 private:
  std::string BuildKey() const;

  std::string builtKey_;
  TextLayoutResult layout_;
  std::vector<TextQuad> quads_;
};

}  // namespace engine
