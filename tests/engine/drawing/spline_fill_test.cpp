// The ground fill is cut at tile boundaries; curves that start on a boundary far from the origin,
// where rounding puts the boundary at the end of its own cell, are cut like any other.

#include <gtest/gtest.h>

#include <vector>

#include "engine/drawing/spline_renderer.h"

namespace {

TEST(SplineFill, CurvesStartingOnFarTileBoundariesAreCutIntoTiles) {
  const glm::vec2 tile{5.12f, 5.12f};
  for (int k = 1; k < 3000; ++k) {
    const float x = static_cast<float>(k) * tile.x;
    const std::vector<glm::vec2> curve = {{x, 0.5f}, {x + 0.4f, 0.6f}, {x + 7.0f, 0.2f}};
    const engine::SplineRenderer::Pieces pieces = engine::SplineRenderer::CutFill(curve, -8.0f, {0.0f, 0.0f}, tile);
    ASSERT_FALSE(pieces.positions.empty()) << "k " << k;
    ASSERT_LT(pieces.positions.size(), 200u) << "k " << k;
    for (const glm::vec2& uv : pieces.tileUv) {
      ASSERT_GE(uv.x, -1e-3f) << "k " << k;
      ASSERT_LE(uv.x, 1.0f + 1e-3f) << "k " << k;
    }
  }
}

}  // namespace
