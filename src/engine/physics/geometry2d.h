#pragma once
// Plane geometry for colliders and for drawing filled shapes: hulls, areas, triangulation and
// convex decomposition of simple polygons. Results depend only on the input order.

#include <glm/vec2.hpp>

#include <cstdint>
#include <vector>

namespace engine::geometry2d {

/// The signed area, positive for counter-clockwise outlines.
float SignedArea(const std::vector<glm::vec2>& polygon);
/// Convex hull, counter-clockwise, with points closer than `weld` merged and collinear ones dropped.
std::vector<glm::vec2> ConvexHull(const std::vector<glm::vec2>& points, float weld);
/// The smallest width of a convex counter-clockwise polygon (0 when degenerate).
float MinimumWidth(const std::vector<glm::vec2>& convex);
bool IsConvex(const std::vector<glm::vec2>& polygon);
/// Ear-clipping triangulation of a simple polygon of either winding: indices, three per triangle,
/// counter-clockwise. Empty when the polygon has fewer than three usable points.
std::vector<uint32_t> Triangulate(const std::vector<glm::vec2>& polygon);
/// Splits a simple polygon into convex counter-clockwise pieces of at most `maxVertices` corners.
std::vector<std::vector<glm::vec2>> DecomposeConvex(const std::vector<glm::vec2>& polygon, int maxVertices);

}  // namespace engine::geometry2d
