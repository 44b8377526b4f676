/*
 * Turns the curve of the object's SplineShape into fill triangles and an edge ribbon, both handed
 * to the draw list in world units. Submit reads the shape afresh on each call and stores nothing:
 * CutFill builds the fill in local units, then Submit maps its points through the object's matrix.
 * Fill and edge are independent, so a missing sprite drops just its own part, and a closed shape
 * gets no fill. Bounds needs neither sprite, only a shape with at least two points.
 */
#include "engine/drawing/spline_renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/component_types.h"
#include "engine/core/object.h"
#include "engine/physics/spline_shape.h"
#include "engine/render/renderer.h"

namespace engine {
namespace {

constexpr int kMaxTileRows = 64;  // a fill deeper than this many tiles is cut off at the bottom

// Clips a convex polygon to the band lo <= y <= hi.
std::vector<glm::vec2> ClipBand(const std::vector<glm::vec2>& polygon, float lo, float hi) {
  // Walks the outline once against one limit, keeping the points on the wanted side and adding one
  // where a side crosses. A point exactly on the limit counts as inside, and an empty polygon
  // stays empty.
  auto clip = [](const std::vector<glm::vec2>& in, float limit, bool keepAbove) {
    std::vector<glm::vec2> out;
    for (size_t i = 0; i < in.size(); ++i) {
      const glm::vec2 a = in[i], b = in[(i + 1) % in.size()];
      const bool aIn = keepAbove ? a.y >= limit : a.y <= limit;
      const bool bIn = keepAbove ? b.y >= limit : b.y <= limit;
      if (aIn) out.push_back(a);
      if (aIn != bIn) {
        // The two ends lie on different sides of the limit, so their heights differ and the
        // divisor is not zero. From y 1 to y 3 with limit 2, t is 0.5.
        const float t = (limit - a.y) / (b.y - a.y);
        out.push_back(a + (b - a) * t);
      }
    }
    return out;
  };
  return clip(clip(polygon, lo, true), hi, false);
}

}  // namespace

ENGINE_COMPONENT(SplineRenderer);

void SplineRenderer::Describe(Fields& fields) {
  Renderable::Describe(fields);
  fields("fill", fill);
  fields("edge", edge);
  fields("fillColor", fillColor);
  fields("edgeColor", edgeColor);
  fields("fillScale", fillScale);
  fields("edgeScale", edgeScale);
  fields("edgeOrder", edgeOrder);
}

const SplineShape* SplineRenderer::Shape() const { return GetComponent<SplineShape>(); }

SplineRenderer::Pieces SplineRenderer::CutFill(const std::vector<glm::vec2>& curve, float bottom, glm::vec2 origin,
                                               glm::vec2 tile) {
  // Stays empty for a curve of fewer than two points or a tile without positive size, which would
  // break the divisions below.
  Pieces pieces;
  if (curve.size() < 2 || tile.x <= 0.0f || tile.y <= 0.0f) return pieces;
  // Columns between consecutive curve points, split again at every tile boundary in x; each
  // column (a trapezoid from the bottom to the curve) is then cut into tile rows.
  for (size_t i = 0; i + 1 < curve.size(); ++i) {
    glm::vec2 a = curve[i], b = curve[i + 1];
    if (b.x < a.x) std::swap(a, b);
    // A vertical step has no width to fill, and topAt would divide by zero on it.
    if (b.x - a.x <= 0.0f) continue;
    float x0 = a.x;
    while (x0 < b.x) {
      // With origin 0 and tile width 2, a segment from x 1 to 5 passes cells 0, 1 and 2, giving
      // columns 1 to 2, 2 to 4 and 4 to 5.
      float cell = std::floor((x0 - origin.x) / tile.x);
      // Far from the origin, rounding can put x0 on the end of its own cell: it starts the next.
      if (origin.x + (cell + 1.0f) * tile.x <= x0) cell += 1.0f;
      const float x1 = std::min(b.x, origin.x + (cell + 1.0f) * tile.x);
      auto topAt = [&](float x) { return a.y + (b.y - a.y) * ((x - a.x) / (b.x - a.x)); };
      const std::vector<glm::vec2> column = {{x0, bottom}, {x1, bottom}, {x1, topAt(x1)}, {x0, topAt(x0)}};
      const float top = std::max(topAt(x0), topAt(x1));
      // Rounds down to the row that holds the bottom. With bottom -3, origin 0 and tile height 2
      // this is row -2, starting at -4; its piece begins at -3, so its v starts at 0.5.
      const float firstRow = std::floor((bottom - origin.y) / tile.y);
      for (int row = 0; row < kMaxTileRows; ++row) {
        const float lo = origin.y + (firstRow + static_cast<float>(row)) * tile.y;
        if (lo >= top) break;
        std::vector<glm::vec2> piece = ClipBand(column, lo, lo + tile.y);
        if (piece.size() < 3) continue;
        const int base = static_cast<int>(pieces.positions.size());
        for (const glm::vec2& p : piece) {
          pieces.positions.push_back(p);
          // Measured from the piece's own tile, so a boundary is 1 for the piece before it and 0
          // for the next. That is why neighbouring pieces repeat positions instead of sharing
          // vertices.
          pieces.tileUv.push_back({(p.x - (origin.x + cell * tile.x)) / tile.x, (p.y - lo) / tile.y});
        }
        // A fan from the first point is enough because clipping a convex column leaves it convex;
        // five points give three triangles.
        for (size_t k = 1; k + 1 < piece.size(); ++k) {
          pieces.indices.insert(pieces.indices.end(),
                                {base, base + static_cast<int>(k), base + static_cast<int>(k) + 1});
        }
      }
      x0 = x1;
    }
  }
  return pieces;
}

void SplineRenderer::Submit(const DrawContext& context) const {
  const SplineShape* shape = Shape();
  if (!shape || shape->PointCount() < 2) return;
  const Affine2 toWorld = ToAffine(Obj().WorldMatrix());
  const std::vector<glm::vec2>& curve = shape->Curve();

  if (const SpriteAsset* fillArt = fill.Get(); fillArt && !shape->IsClosed()) {
    const Sprite sprite = context.renderer.FindSprite(fillArt->name);
    if (sprite.Valid()) {
      // Tiles line up with the world, so neighbouring modules meet without a seam.
      const glm::vec2 tile = fillArt->WorldSize(context.unitsPerPixel) * fillScale;
      // The world's origin in local units, where CutFill starts its grid. For an object at (3, 0)
      // without rotation or scale it is (-3, 0); a tile 2 wide then ends at local -1, which is
      // world 2.
      const glm::vec2 worldOrigin = Obj().InverseTransformPoint({0.0f, 0.0f});
      Pieces pieces = CutFill(curve, shape->FillBottom(), worldOrigin, tile);
      std::vector<Vertex> vertices;
      vertices.reserve(pieces.positions.size());
      for (size_t i = 0; i < pieces.positions.size(); ++i) {
        vertices.push_back({toWorld.Apply(pieces.positions[i]), pieces.tileUv[i], colors::kWhite});
      }
      context.list.AddTriangles(&sprite, vertices, pieces.indices, Style(fillColor, false));
    }
  }

  if (const SpriteAsset* edgeArt = edge.Get()) {
    const Sprite sprite = context.renderer.FindSprite(edgeArt->name);
    const float length = edgeArt->WorldSize(context.unitsPerPixel).x * edgeScale;
    // The length divides the texture coordinate below, so an edge scale of zero draws no edge.
    if (sprite.Valid() && length > 0.0f) {
      const SplineGeometry geometry = shape->BuildGeometry();
      std::vector<RibbonPoint> ribbon;
      // Edge points come in pairs, one for each side of the strip, and the pair's first point
      // supplies the coordinate along it. With a length of 2, a uv.x of 5 becomes 2.5 repeats.
      for (size_t i = 0; i + 1 < geometry.edge.size(); i += 2) {
        ribbon.push_back({toWorld.Apply(geometry.edge[i].position), toWorld.Apply(geometry.edge[i + 1].position),
                          geometry.edge[i].uv.x / length});
      }
      DrawStyle style = Style(edgeColor, false);
      style.order += edgeOrder;
      context.list.AddRibbon(sprite, ribbon, style);
    }
  }
}

bool SplineRenderer::Bounds(float, WorldRect& bounds) const {
  const SplineShape* shape = Shape();
  if (!shape || shape->PointCount() < 2) return false;
  std::vector<glm::vec2> corners;
  for (const glm::vec2& p : shape->Curve()) {
    corners.push_back(Obj().TransformPoint(p));
    // The fill's bottom counts even when no fill is drawn, so the rectangle can be larger than the
    // picture.
    corners.push_back(Obj().TransformPoint({p.x, shape->FillBottom()}));
  }
  // The margin takes the offset's absolute value because the strip may be shifted to either side
  // of the curve.
  bounds = WorldRect::Around(corners).Grown(shape->EdgeWidth() + std::fabs(shape->EdgeOffset()));
  return true;
}

}  // namespace engine
