/*
 * Measures how much of a triangle lies in a rectangle by cutting it along the four sides in turn
 * and summing cross products around what remains. The polygon lives in a fixed array, so no cut
 * allocates memory.
 */
#include "engine/render/pixel_fill.h"

#include <array>
#include <cmath>
#include <cstddef>

namespace engine {
namespace {

constexpr size_t kMaxCorners = 3 + 4;  // a triangle cut by four edges gains at most one corner each

struct Polygon {
  std::array<glm::vec2, kMaxCorners> points{};
  size_t count = 0;
};

// Keeps the part of the polygon where inside(p) holds; `cross(p, q)` is where the edge p-q
// crosses the boundary.
template <class Inside, class Cross>
Polygon Cut(const Polygon& in, Inside inside, Cross cross) {
  Polygon out;
  for (size_t i = 0; i < in.count; ++i) {
    const glm::vec2 p = in.points[i];
    const glm::vec2 q = in.points[(i + 1) % in.count];
    const bool pIn = inside(p), qIn = inside(q);
    // Keeps the outline in order: a corner inside is copied, and an edge that changes sides adds
    // its crossing. One corner outside turns three points into four.
    if (pIn) out.points[out.count++] = p;
    if (pIn != qIn) out.points[out.count++] = cross(p, q);
  }
  return out;
}

// Cut asks for a crossing only when p and q lie on different sides, so the divisor is not zero.
glm::vec2 AtX(glm::vec2 p, glm::vec2 q, float x) { return {x, p.y + (q.y - p.y) * ((x - p.x) / (q.x - p.x))}; }
glm::vec2 AtY(glm::vec2 p, glm::vec2 q, float y) { return {p.x + (q.x - p.x) * ((y - p.y) / (q.y - p.y)), y}; }

}  // namespace

double ClippedTriangleArea(glm::vec2 a, glm::vec2 b, glm::vec2 c, glm::vec2 low, glm::vec2 high) {
  Polygon shape;
  shape.points[0] = a;
  shape.points[1] = b;
  shape.points[2] = c;
  shape.count = 3;
  // Skips the four cuts for a triangle wholly inside, which they would leave unchanged.
  const bool inside = a.x >= low.x && b.x >= low.x && c.x >= low.x && a.x <= high.x && b.x <= high.x && c.x <= high.x &&
                      a.y >= low.y && b.y >= low.y && c.y >= low.y && a.y <= high.y && b.y <= high.y && c.y <= high.y;
  if (!inside) {
    shape = Cut(
        shape, [&](glm::vec2 p) { return p.x >= low.x; }, [&](glm::vec2 p, glm::vec2 q) { return AtX(p, q, low.x); });
    shape = Cut(
        shape, [&](glm::vec2 p) { return p.x <= high.x; }, [&](glm::vec2 p, glm::vec2 q) { return AtX(p, q, high.x); });
    shape = Cut(
        shape, [&](glm::vec2 p) { return p.y >= low.y; }, [&](glm::vec2 p, glm::vec2 q) { return AtY(p, q, low.y); });
    shape = Cut(
        shape, [&](glm::vec2 p) { return p.y <= high.y; }, [&](glm::vec2 p, glm::vec2 q) { return AtY(p, q, high.y); });
  }
  double twice = 0.0;
  for (size_t i = 0; i < shape.count; ++i) {
    const glm::vec2 p = shape.points[i];
    const glm::vec2 q = shape.points[(i + 1) % shape.count];
    // The sum's sign depends on the winding, hence the abs below. For (0,0), (4,0), (0,3) it is
    // 12, an area of 6.
    twice += static_cast<double>(p.x) * static_cast<double>(q.y) - static_cast<double>(q.x) * static_cast<double>(p.y);
  }
  return std::abs(twice) / 2.0;
}

}  // namespace engine
