/*
 * Hands out positions on a page from a list of free rectangles that may overlap one another.
 * Insert scans the list for the tightest fit, then Split cuts the chosen area out of the list and
 * Prune drops leftovers that lie inside others. Placed items are neither stored nor moved, so the
 * order of the Insert calls decides the layout.
 */
#include "rect_packer.h"

#include <algorithm>
#include <climits>

namespace atlas {
namespace {

// Strict comparisons: rectangles that merely share an edge do not intersect, so Split keeps such a
// neighbour whole.
bool Intersects(const PackRect& a, const PackRect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

bool Contains(const PackRect& outer, const PackRect& inner) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
         inner.y + inner.h <= outer.y + outer.h;
}

}  // namespace

RectPacker::RectPacker(int width, int height) { freeRects.push_back({0, 0, width, height}); }

std::optional<PackRect> RectPacker::Insert(int w, int h) {
  if (w <= 0 || h <= 0) return std::nullopt;
  std::optional<PackRect> best;
  int bestShort = INT_MAX;
  int bestLong = INT_MAX;
  for (const PackRect& free : freeRects) {
    if (free.w < w || free.h < h) continue;
    const int leftoverX = free.w - w;
    const int leftoverY = free.h - h;
    const int shortSide = std::min(leftoverX, leftoverY);
    const int longSide = std::max(leftoverX, leftoverY);
    // A 30x20 item leaves 2 and 80 in a free 32x100, but 10 and 5 in a free 40x25, so the first
    // wins with 2 against 5. A full tie stays with the earlier rectangle.
    if (shortSide < bestShort || (shortSide == bestShort && longSide < bestLong)) {
      best = PackRect{free.x, free.y, w, h};
      bestShort = shortSide;
      bestLong = longSide;
    }
  }
  if (!best) return std::nullopt;
  Split(*best);
  Prune();
  usedWidth = std::max(usedWidth, best->x + best->w);
  usedHeight = std::max(usedHeight, best->y + best->h);
  return best;
}

// A 30x20 item at the corner of a free 100x100 leaves 70x100 at x 30 and 100x80 at y 20. These
// overlap, so a later item has to be cut from every free rectangle it touches, not just the one it
// was fitted to.
void RectPacker::Split(const PackRect& placed) {
  std::vector<PackRect> next;
  next.reserve(freeRects.size() + 4);
  for (const PackRect& free : freeRects) {
    if (!Intersects(free, placed)) {
      next.push_back(free);
      continue;
    }
    // Up to four maximal pieces of the free rectangle survive around the placed one.
    if (placed.x > free.x) next.push_back({free.x, free.y, placed.x - free.x, free.h});
    if (placed.x + placed.w < free.x + free.w) {
      next.push_back({placed.x + placed.w, free.y, free.x + free.w - (placed.x + placed.w), free.h});
    }
    if (placed.y > free.y) next.push_back({free.x, free.y, free.w, placed.y - free.y});
    if (placed.y + placed.h < free.y + free.h) {
      next.push_back({free.x, placed.y + placed.h, free.w, free.y + free.h - (placed.y + placed.h)});
    }
  }
  freeRects = std::move(next);
}

void RectPacker::Prune() {
  std::vector<bool> redundant(freeRects.size(), false);
  for (size_t i = 0; i < freeRects.size(); ++i) {
    for (size_t j = 0; j < freeRects.size() && !redundant[i]; ++j) {
      // Passing over rectangles already marked keeps one of two identical ones; otherwise each
      // would remove the other and the space would be lost.
      if (i == j || redundant[j]) continue;
      if (Contains(freeRects[j], freeRects[i])) redundant[i] = true;
    }
  }
  std::vector<PackRect> kept;
  kept.reserve(freeRects.size());
  for (size_t i = 0; i < freeRects.size(); ++i) {
    if (!redundant[i]) kept.push_back(freeRects[i]);
  }
  freeRects = std::move(kept);
}

}  // namespace atlas
