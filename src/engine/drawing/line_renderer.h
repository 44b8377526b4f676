#pragma once
// A strip along a line of points: ropes, beams, trails, and the track belt of a tank, which is
// a closed line through points around its wheels whose texture game code scrolls by moving
// textureOffset.
//
//   "LineRenderer": { "positions": [[0, 0], [2, 0], [2, 1]], "loop": true, "startWidth": 0.2,
//                     "sprite": "tank_1/track", "textureMode": "Tile", "textureScale": 2.5 }
//
// Width and colour run along the line from 0 at its start to 1 at its end (back at the start
// for a loop): start and end widths, or a width curve when it has keys; a colour times the
// gradient. The texture's u runs along the line and v across it, bottom to top on the left of
// the direction of travel. Stretch spreads textureScale repeats over the whole line; Tile
// repeats textureScale times per world unit (on a loop, rounded to whole repeats so the seam
// does not show). textureOffset is added to u, in repeats. Joins are mitred; cornerSmoothing
// rounds the corners first by cutting each one that many times.

#include <glm/vec2.hpp>

#include <vector>

#include "engine/core/assets.h"
#include "engine/drawing/renderable.h"
#include "engine/drawing/sprite_asset.h"
#include "engine/drawing/value_fields.h"

namespace engine {

ENGINE_ENUM(LineTextureMode, uint8_t, Stretch, Tile)

class LineRenderer : public Renderable {
 public:
  void Describe(Fields& fields) override;
  void Submit(const DrawContext& context) const override;
  bool Bounds(float unitsPerPixel, WorldRect& bounds) const override;

  /// The strip in world units, as triangles: every piece of the line between two points, cut
  /// again wherever the texture starts a new repeat, is a quad of four vertices (bottom at the
  /// start, bottom at the end, top at the end, top at the start) with uv in 0..1 over the art.
  void BuildMesh(std::vector<Vertex>& vertices, std::vector<int>& indices) const;
  /// The points as drawn, in world units, after smoothing; a loop ends with its first point.
  std::vector<glm::vec2> WorldPath() const;
  /// Width at t in 0..1 along the line, before the object's scale.
  float WidthAt(float t) const;

  std::vector<glm::vec2> positions;
  bool useWorldSpace = false;
  bool loop = false;
  float startWidth = 0.1f;  // world units (local units when not in world space)
  float endWidth = 0.1f;
  CurveField widthCurve;
  Color color = colors::kWhite;
  GradientField colorGradient;
  Asset<SpriteAsset> sprite;  // none: plain colour
  LineTextureMode textureMode = LineTextureMode::Stretch;
  float textureScale = 1.0f;
  float textureOffset = 0.0f;  // repeats
  int cornerSmoothing = 0;     // corner cuts, 0..4
  bool additive = false;

 private:
  float WidthScale() const;
  mutable Uncopied<std::vector<Vertex>> scratchVertices;  // reused by Submit
  mutable Uncopied<std::vector<int>> scratchIndices;
};

}  // namespace engine
