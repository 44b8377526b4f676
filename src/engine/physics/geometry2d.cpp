/*
 * Stateless polygon helpers: hull, width, convexity test, triangulation and splitting into convex
 * pieces. Counterclockwise order is the common convention: ConvexHull returns it, MinimumWidth
 * expects it, and Triangulate turns a clockwise outline round before cutting. DecomposeConvex
 * starts from the triangles of Triangulate and joins them back into larger convex pieces.
 * Triangles are passed as indices into the caller's points, so shared edges can be found by
 * comparing integers.
 */
#include "engine/physics/geometry2d.h"

#include <algorithm>
#include <cmath>

namespace engine::geometry2d {
namespace {

float Cross(glm::vec2 a, glm::vec2 b) { return a.x * b.y - a.y * b.x; }
// Positive when o, a, b turn left, negative for a right turn, zero on a line: (0, 0), (1, 0), (0,
// 1) gives 1.
float Cross(glm::vec2 o, glm::vec2 a, glm::vec2 b) { return Cross(a - o, b - o); }
float LengthSquared(glm::vec2 v) { return v.x * v.x + v.y * v.y; }

// Needs a, b, c counterclockwise. Points on an edge count as inside.
bool InTriangle(glm::vec2 p, glm::vec2 a, glm::vec2 b, glm::vec2 c) {
  return Cross(a, b, p) >= 0.0f && Cross(b, c, p) >= 0.0f && Cross(c, a, p) >= 0.0f;
}

// Drops points that repeat their predecessor (and a last point equal to the first).
std::vector<uint32_t> DistinctLoop(const std::vector<glm::vec2>& polygon) {
  // Holds indices rather than points, so the triangles built from it refer to the caller's array.
  std::vector<uint32_t> loop;
  for (uint32_t i = 0; i < polygon.size(); ++i) {
    if (!loop.empty() && polygon[loop.back()] == polygon[i]) continue;
    loop.push_back(i);
  }
  while (loop.size() > 1 && polygon[loop.front()] == polygon[loop.back()]) loop.pop_back();
  return loop;
}

}  // namespace

float SignedArea(const std::vector<glm::vec2>& polygon) {
  float twice = 0.0f;
  const size_t n = polygon.size();
  // Shoelace sum: a unit square gives 1 counterclockwise and -1 clockwise. An empty polygon never
  // enters the loop, so the modulo is not reached with n = 0.
  for (size_t i = 0; i < n; ++i) twice += Cross(polygon[i], polygon[(i + 1) % n]);
  return twice * 0.5f;
}

std::vector<glm::vec2> ConvexHull(const std::vector<glm::vec2>& points, float weld) {
  std::vector<glm::vec2> kept;
  const float weldSquared = weld * weld;
  for (glm::vec2 p : points) {
    bool near = false;
    for (glm::vec2 q : kept) {
      // The first of several close points is the one kept, so the input order decides which
      // position survives.
      if (LengthSquared(p - q) < weldSquared) {
        near = true;
        break;
      }
    }
    if (!near) kept.push_back(p);
  }
  if (kept.size() < 3) return {};
  // The chain passes below rely on going left to right, with ties in x settled by y.
  std::sort(kept.begin(), kept.end(), [](glm::vec2 a, glm::vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
  // Andrew's monotone chain; a cross of zero drops the middle point.
  std::vector<glm::vec2> hull(kept.size() * 2);
  // Number of hull entries in use; lowering it pops the newest point.
  size_t k = 0;
  for (size_t i = 0; i < kept.size(); ++i) {
    while (k >= 2 && Cross(hull[k - 2], hull[k - 1], kept[i]) <= 0.0f) --k;
    hull[k++] = kept[i];
  }
  // Walks back for the upper side, starting at the second-last point because the last is already
  // on the hull. `lower` stops the popping from eating into the finished lower side.
  for (size_t i = kept.size() - 1, lower = k + 1; i-- > 0;) {
    while (k >= lower && Cross(hull[k - 2], hull[k - 1], kept[i]) <= 0.0f) --k;
    hull[k++] = kept[i];
  }
  // The second pass ends on the starting point again, so the last entry is dropped: a square
  // reaches k = 5 and keeps 4.
  hull.resize(k > 0 ? k - 1 : 0);
  if (hull.size() < 3) return {};
  return hull;
}

// Takes each edge's distance to its farthest corner and returns the smallest, since a convex
// polygon is narrowest square to one of its edges. A 4 by 1 rectangle gives 1 and 4, so 1.
// Clockwise input yields 0.
float MinimumWidth(const std::vector<glm::vec2>& convex) {
  const size_t n = convex.size();
  if (n < 3) return 0.0f;
  float best = INFINITY;
  for (size_t i = 0; i < n; ++i) {
    glm::vec2 a = convex[i];
    glm::vec2 edge = convex[(i + 1) % n] - a;
    float length = std::sqrt(LengthSquared(edge));
    if (length <= 0.0f) return 0.0f;
    float widest = 0.0f;
    for (size_t j = 0; j < n; ++j) widest = std::max(widest, Cross(edge, convex[j] - a) / length);
    best = std::min(best, widest);
  }
  return best;
}

bool IsConvex(const std::vector<glm::vec2>& polygon) {
  const size_t n = polygon.size();
  if (n < 3) return false;
  // The area's sign cancels the winding, so both directions are accepted; corners on a straight
  // line pass too.
  const float sign = SignedArea(polygon) >= 0.0f ? 1.0f : -1.0f;
  for (size_t i = 0; i < n; ++i) {
    if (sign * Cross(polygon[i], polygon[(i + 1) % n], polygon[(i + 2) % n]) < 0.0f) return false;
  }
  return true;
}

// Ear clipping: repeatedly cuts off a convex corner whose triangle contains no other corner. Each
// triangle comes out as three counterclockwise indices.
std::vector<uint32_t> Triangulate(const std::vector<glm::vec2>& polygon) {
  std::vector<uint32_t> loop = DistinctLoop(polygon);
  std::vector<uint32_t> triangles;
  if (loop.size() < 3) return triangles;
  std::vector<glm::vec2> ordered;
  for (uint32_t i : loop) ordered.push_back(polygon[i]);
  if (SignedArea(ordered) < 0.0f) std::reverse(loop.begin(), loop.end());

  while (loop.size() > 3) {
    const size_t n = loop.size();
    bool clipped = false;
    for (size_t i = 0; i < n; ++i) {
      // Adding n before subtracting keeps the unsigned index from wrapping: with n = 5, i = 0 the
      // previous corner is 4.
      const uint32_t ia = loop[(i + n - 1) % n], ib = loop[i], ic = loop[(i + 1) % n];
      glm::vec2 a = polygon[ia], b = polygon[ib], c = polygon[ic];
      if (Cross(a, b, c) <= 0.0f) continue;  // reflex or flat: not an ear
      bool empty = true;
      for (size_t j = 0; j < n && empty; ++j) {
        const uint32_t other = loop[j];
        if (other == ia || other == ib || other == ic) continue;
        glm::vec2 p = polygon[other];
        // Where an outline touches itself, another index can share a corner's position; it would
        // count as inside and block the ear.
        if (p == a || p == b || p == c) continue;
        if (InTriangle(p, a, b, c)) empty = false;
      }
      if (!empty) continue;
      triangles.insert(triangles.end(), {ia, ib, ic});
      // Removes the ear's tip, so its two neighbours become adjacent.
      loop.erase(loop.begin() + static_cast<std::ptrdiff_t>(i));
      clipped = true;
      break;
    }
    if (!clipped) {
      // Self-touching or flat leftovers: drop the flattest corner and go on.
      size_t flattest = 0;
      float smallest = INFINITY;
      for (size_t i = 0; i < n; ++i) {
        float turn = std::fabs(Cross(polygon[loop[(i + n - 1) % n]], polygon[loop[i]], polygon[loop[(i + 1) % n]]));
        if (turn < smallest) {
          smallest = turn;
          flattest = i;
        }
      }
      // No triangle is added here, but the loop still gets shorter, so the search ends even when
      // no ear exists.
      loop.erase(loop.begin() + static_cast<std::ptrdiff_t>(flattest));
    }
  }
  // A flat or reversed remainder adds nothing, so the result may be empty.
  if (Cross(polygon[loop[0]], polygon[loop[1]], polygon[loop[2]]) > 0.0f) {
    triangles.insert(triangles.end(), {loop[0], loop[1], loop[2]});
  }
  return triangles;
}

std::vector<std::vector<glm::vec2>> DecomposeConvex(const std::vector<glm::vec2>& polygon, int maxVertices) {
  std::vector<uint32_t> triangles = Triangulate(polygon);
  std::vector<std::vector<uint32_t>> pieces;
  for (size_t i = 0; i + 2 < triangles.size(); i += 3)
    pieces.push_back({triangles[i], triangles[i + 1], triangles[i + 2]});

  auto convex = [&](const std::vector<uint32_t>& piece) {
    const size_t n = piece.size();
    for (size_t i = 0; i < n; ++i) {
      if (Cross(polygon[piece[i]], polygon[piece[(i + 1) % n]], polygon[piece[(i + 2) % n]]) < 0.0f) return false;
    }
    return true;
  };
  // Hertel-Mehlhorn: remove diagonals while the two sides stay convex together.
  bool merged = true;
  // One merge per round, then the scan restarts because the piece indices have shifted. Each merge
  // leaves one piece fewer, so this ends.
  while (merged) {
    merged = false;
    for (size_t i = 0; i < pieces.size() && !merged; ++i) {
      for (size_t j = i + 1; j < pieces.size() && !merged; ++j) {
        const auto& p = pieces[i];
        const auto& q = pieces[j];
        // The two corners of the shared edge are counted once: two triangles make 3 + 3 - 2 = 4.
        if (static_cast<int>(p.size() + q.size()) - 2 > maxVertices) continue;
        for (size_t a = 0; a < p.size() && !merged; ++a) {
          const uint32_t u = p[a], v = p[(a + 1) % p.size()];
          auto it = std::find(q.begin(), q.end(), v);
          if (it == q.end()) continue;
          const size_t b = static_cast<size_t>(it - q.begin());
          // Both pieces run counterclockwise, so a shared edge appears in opposite directions.
          if (q[(b + 1) % q.size()] != u) continue;
          // p runs ... u v ..., q runs ... v u ...: splice q's other corners between u and v.
          std::vector<uint32_t> combined;
          for (size_t k = 0; k < p.size(); ++k) {
            combined.push_back(p[(a + 1 + k) % p.size()]);  // starts at v, ends at u
          }
          // For p = 0 1 2 and q = 0 2 3 the shared edge is u = 2, v = 0: p contributes 0 1 2, q
          // adds 3, giving 0 1 2 3.
          for (size_t k = 2; k < q.size(); ++k) combined.push_back(q[(b + k) % q.size()]);
          if (!convex(combined)) continue;
          pieces[i] = std::move(combined);
          // j is greater than i, so erasing it does not move the merged piece.
          pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(j));
          merged = true;
        }
      }
    }
  }
  std::vector<std::vector<glm::vec2>> result;
  for (const auto& piece : pieces) {
    std::vector<glm::vec2> points;
    for (uint32_t i : piece) points.push_back(polygon[i]);
    result.push_back(std::move(points));
  }
  return result;
}

}  // namespace engine::geometry2d
