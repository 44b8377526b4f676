#pragma once
// Draws a terrain spline (the SplineShape on the same object): the solid fill with a texture that
// repeats in both directions, aligned to the world, and the edge strip along the curve with a
// texture that repeats along it.
//
//   "SplineRenderer": { "fill": "theme_meadow/ground_fill", "edge": "theme_meadow/ground_edge",
//                       "sortingLayer": "Ground" }
//
// Atlas sprites cannot wrap, so the fill is cut into pieces that each lie inside one tile, and the
// ribbon is split wherever its texture starts again.

#include <vector>

#include "engine/drawing/renderable.h"
#include "engine/drawing/sprite_asset.h"
#include "engine/render/draw_list.h"

namespace engine {

class SplineShape;

class SplineRenderer : public Renderable {
 public:
  void Describe(Fields& fields) override;
  void Submit(const DrawContext& context) const override;
  bool Bounds(float unitsPerPixel, WorldRect& bounds) const override;

  Asset<SpriteAsset> fill;
  Asset<SpriteAsset> edge;
  Color fillColor;
  Color edgeColor;
  float fillScale = 1.0f;  // one fill tile covers its sprite's size times this
  float edgeScale = 1.0f;  // one edge repeat covers its sprite's width times this along the curve
  int edgeOrder = 1;       // the edge draws this much above the fill's order

  /// The fill cut into tile-sized pieces, in the object's local units: triangles and, per vertex,
  /// the position within its tile (0..1, y up). Public for tests.
  struct Pieces {
    std::vector<glm::vec2> positions;
    std::vector<glm::vec2> tileUv;
    std::vector<int> indices;
  };
  static Pieces CutFill(const std::vector<glm::vec2>& curve, float bottom, glm::vec2 origin, glm::vec2 tile);

 private:
  const SplineShape* Shape() const;
};

}  // namespace engine
