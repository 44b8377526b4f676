#pragma once
// Triangles for what a UiPainter is asked to draw: the geometry of the image types (stretched,
// nine-sliced, tiled, filled horizontally, vertically or radially), mirroring and rotation, as
// vertices with atlas coordinates. A renderer that batches textured triangles can hand the mesh
// straight on; it only has to know where each sprite lies in its atlas.
//
// Radial fills sweep an angle measured in the rectangle squeezed to a square, so a dial's hand
// moves evenly whatever the rectangle's shape.

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <vector>

#include "engine/core/color.h"
#include "engine/ui/ui_painter.h"

namespace engine {

/// Where a sprite lies in its atlas, and its nine-slice borders.
struct UiSpriteInfo {
  glm::vec2 size{0.0f};         // sprite pixels
  glm::vec4 border{0.0f};       // left, bottom, right, top, in sprite pixels
  glm::vec2 uvMin{0.0f, 0.0f};  // the sprite's top-left corner in the atlas, v down
  glm::vec2 uvMax{1.0f, 1.0f};  // its bottom-right corner
};

struct UiVertex {
  glm::vec2 position{0.0f};  // canvas pixels, y up
  glm::vec2 uv{0.0f};
  Color color;
};

struct UiMesh {
  std::vector<UiVertex> vertices;
  std::vector<int> indices;  // three a triangle
  void Clear() {
    vertices.clear();
    indices.clear();
  }
};

/// Appends the triangles that draw `draw` of `sprite`.
void AppendSpriteMesh(const UiSpriteDraw& draw, const UiSpriteInfo& sprite, UiMesh& mesh);
/// Appends two triangles a glyph quad.
void AppendGlyphMesh(const UiGlyphDraw& draw, UiMesh& mesh);

}  // namespace engine
