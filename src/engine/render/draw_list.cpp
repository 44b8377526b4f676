/*
 * Records shapes as commands, each owning a run of vertices and indices, and later turns them into
 * sorted, culled batches in pixels. An Add method calls Begin first, since Push and the index code
 * raise the counts of the last command. Recorded indices start from 0 within their command, and
 * Build shifts them to the joined vertex array. Build reads the recorded arrays without changing
 * them and refills the built ones, so it can run again with another view.
 */
#include "engine/render/draw_list.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/common.hpp>
#include <limits>
#include <numbers>

namespace engine {
namespace {

constexpr float kDegreesToRadians = std::numbers::pi_v<float> / 180.0f;
constexpr float kFullTurn = 360.0f;
constexpr float kQuarterTurn = 90.0f;
constexpr float kCornerDegrees = 45.0f;     // first corner of the unit square seen from its centre
constexpr size_t kMaxRibbonRepeats = 4096;  // per segment; more means the caller's u went astray

/// Whether the convex ring of four points holds every corner of the rectangle 0..size.
bool QuadHoldsRectangle(const PixelVertex* ring, glm::vec2 size) {
  const std::array<glm::vec2, 4> corners{glm::vec2{0.0f, 0.0f}, glm::vec2{size.x, 0.0f}, size, glm::vec2{0.0f, size.y}};
  // The cross product tells on which side of an edge a corner lies. A corner strictly inside gets
  // the same sign from all four edges, whichever way the ring winds. Zero sets both flags, so a
  // quad that fits the rectangle exactly does not count as holding it, nor does one collapsed to a
  // line.
  for (glm::vec2 corner : corners) {
    bool below = false, above = false;
    for (int i = 0; i < 4; ++i) {
      const glm::vec2 a = ring[i].position, b = ring[(i + 1) % 4].position;
      const float side = (b.x - a.x) * (corner.y - a.y) - (b.y - a.y) * (corner.x - a.x);
      below = below || side <= 0.0f;
      above = above || side >= 0.0f;
    }
    if (below && above) return false;  // outside, or on an edge
  }
  return true;
}

/// Point on the border of the square 0..1 seen from its centre at this angle.
glm::vec2 SquareBorder(float degrees) {
  const float radians = degrees * kDegreesToRadians;
  const glm::vec2 direction{std::cos(radians), std::sin(radians)};
  // Stretches the direction until its longer component is 0.5, which puts the point on the border.
  // At 45 degrees both components are about 0.707, so reach is about 0.707 and the point is (1,
  // 1); at 0 degrees it is (1, 0.5). The longer component is at least 0.707, so the division holds
  // for every angle.
  const float reach = 0.5f / std::max(std::abs(direction.x), std::abs(direction.y));
  return glm::vec2{0.5f, 0.5f} + direction * reach;
}

}  // namespace

void DrawList::Clear() {
  commands.clear();
  vertices.clear();
  indices.clear();
}

void DrawList::Begin(TextureId texture, const DrawStyle& style) {
  // Notes where the shared arrays end now. A command's run stays contiguous because everything
  // pushed until the next Begin belongs to it.
  commands.push_back({style.layer, style.order, texture, style.blend, style.clip, static_cast<int>(vertices.size()), 0,
                      static_cast<int>(indices.size()), 0, false});
}

void DrawList::Push(glm::vec2 position, glm::vec2 uv, const Color& color) {
  vertices.push_back(
      {position, Color::ToByte(color.r), Color::ToByte(color.g), Color::ToByte(color.b), Color::ToByte(color.a), uv});
  // Needs a command from Begin; back() on an empty vector is undefined.
  ++commands.back().vertexCount;
}

void DrawList::Quad(int first) {
  // Two triangles sharing the diagonal from the first to the third corner.
  for (int corner : {0, 1, 2, 0, 2, 3}) indices.push_back(first + corner);
  commands.back().indexCount += 6;
}

void DrawList::AddSprite(const Sprite& sprite, const Affine2& transform, const DrawStyle& style) {
  if (!sprite.Valid()) return;
  // Sprite pixels to pass units: 200 pixels at 0.01 units per pixel are 2 units wide.
  const glm::vec2 size = sprite.size * unitsPerPixel;
  Begin(sprite.texture, style);
  // Opaque art alone is not enough: a see-through tint or additive blending lets the background
  // show, and a clip may cut part of the quad away. Build relies on this flag to tell that nothing
  // beneath can be seen.
  commands.back().opaque = sprite.opaque && style.color.a >= 1.0f && style.blend == BlendMode::Alpha && !style.clip.on;
  static constexpr std::array<glm::vec2, 4> kCorners{glm::vec2{0.0f, 0.0f}, glm::vec2{1.0f, 0.0f},
                                                     glm::vec2{1.0f, 1.0f}, glm::vec2{0.0f, 1.0f}};
  for (glm::vec2 corner : kCorners) {
    // Taking the pivot off before scaling puts it at the transform's origin, so the sprite turns
    // about it. With pivot (0.5, 0.5) the corners run from -size/2 to size/2.
    Push(transform.Apply((corner - sprite.pivot) * size), sprite.Uv(corner), style.color);
  }
  Quad(0);
}

void DrawList::AddSprite(const Sprite& sprite, glm::vec2 position, float degrees, glm::vec2 scale,
                         const DrawStyle& style) {
  AddSprite(sprite, Affine2::FromTransform(position, degrees, scale), style);
}

void DrawList::AddSliced(const Sprite& sprite, const Affine2& transform, glm::vec2 size, const DrawStyle& style,
                         const SliceBorders* borders) {
  if (!sprite.Valid()) return;
  const SliceBorders b = borders ? *borders : sprite.slice;
  // Border widths in pass units, shrunk together when the target is smaller than both borders.
  float left = b.left * unitsPerPixel;
  float right = b.right * unitsPerPixel;
  float bottom = b.bottom * unitsPerPixel;
  float top = b.top * unitsPerPixel;
  // Keeps the two inner columns from crossing. With left 30, right 10 and a width of 20, shrink is
  // 0.5, the borders become 15 and 5, and both inner columns meet at 15.
  if (left + right > std::abs(size.x) && left + right > 0.0f) {
    const float shrink = std::abs(size.x) / (left + right);
    left *= shrink;
    right *= shrink;
  }
  if (bottom + top > std::abs(size.y) && bottom + top > 0.0f) {
    const float shrink = std::abs(size.y) / (bottom + top);
    bottom *= shrink;
    top *= shrink;
  }
  const glm::vec2 origin = -sprite.pivot * size;
  const std::array<float, 4> xs{0.0f, left, size.x - right, size.x};
  const std::array<float, 4> ys{0.0f, bottom, size.y - top, size.y};
  // Texture cuts use the unshrunk borders, so a squeezed corner still shows its whole art. A left
  // border of 10 on a sprite 40 wide cuts at u = 0.25.
  const std::array<float, 4> us{0.0f, b.left / sprite.size.x, 1.0f - b.right / sprite.size.x, 1.0f};
  const std::array<float, 4> vs{0.0f, b.bottom / sprite.size.y, 1.0f - b.top / sprite.size.y, 1.0f};
  Begin(sprite.texture, style);
  // Sixteen shared vertices, row by row from the bottom, so the vertex at (row, column) has index
  // row * 4 + column. The index loop below depends on this order.
  for (int row = 0; row < 4; ++row) {
    for (int column = 0; column < 4; ++column) {
      Push(transform.Apply(origin + glm::vec2{xs[column], ys[row]}), sprite.Uv({us[column], vs[row]}), style.color);
    }
  }
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const int first = row * 4 + column;
      // One cell as two triangles; + 4 is the vertex one row up. Row 1, column 2 starts at 6 and
      // uses 6, 7, 11 and 6, 11, 10.
      for (int corner : {first, first + 1, first + 5, first, first + 5, first + 4}) indices.push_back(corner);
      commands.back().indexCount += 6;
    }
  }
}

void DrawList::AddFilled(const Sprite& sprite, const Affine2& transform, const Fill& fill, const DrawStyle& style) {
  if (!sprite.Valid()) return;
  const float amount = std::clamp(fill.amount, 0.0f, 1.0f);
  // An empty fill adds no command at all, so it cannot split a batch.
  if (amount <= 0.0f) return;
  const glm::vec2 size = sprite.size * unitsPerPixel;
  auto place = [&](glm::vec2 local) { return transform.Apply((local - sprite.pivot) * size); };

  if (fill.method != FillMethod::Radial) {
    // Position and uv both come from the same cut corners, so the picture is uncovered and not
    // squeezed. Horizontal with amount 0.3 shows x from 0 to 0.3; reversed it shows 0.7 to 1.
    glm::vec2 low{0.0f, 0.0f};
    glm::vec2 high{1.0f, 1.0f};
    const int axis = fill.method == FillMethod::Horizontal ? 0 : 1;
    if (fill.reversed) {
      low[axis] = 1.0f - amount;
    } else {
      high[axis] = amount;
    }
    Begin(sprite.texture, style);
    for (glm::vec2 corner : {low, glm::vec2{high.x, low.y}, high, glm::vec2{low.x, high.y}}) {
      Push(place(corner), sprite.Uv(corner), style.color);
    }
    Quad(0);
    return;
  }

  // A fan from the centre through the border points where the sweep starts, every square corner
  // it passes, and where it ends. Clockwise means decreasing angle.
  const float sweep = amount * kFullTurn;
  const float direction = fill.reversed ? 1.0f : -1.0f;
  std::vector<float> angles{fill.startDegrees};
  // std::fmod keeps the sign of its input, hence the added quarter turn and second fmod. A start
  // of 0 gives -45, then 45 after the addition, and stays 45.
  const float startRelative = std::fmod(std::fmod(fill.startDegrees - kCornerDegrees, kQuarterTurn) + kQuarterTurn,
                                        kQuarterTurn);  // angle past the last corner, 0..90
  float toCorner = fill.reversed ? kQuarterTurn - startRelative : startRelative;
  // A start exactly on a corner has that corner as its first point already, so the next one is a
  // full quarter turn away.
  if (toCorner <= 0.0f) toCorner = kQuarterTurn;
  // Start 90, clockwise, amount 0.5: the sweep is 180 and corners come after 45 and 135, giving
  // angles 90, 45, -45, -90. The strict comparison keeps a corner that ends the sweep from being
  // added twice.
  for (float travelled = toCorner; travelled < sweep; travelled += kQuarterTurn) {
    angles.push_back(fill.startDegrees + direction * travelled);
  }
  angles.push_back(fill.startDegrees + direction * sweep);

  Begin(sprite.texture, style);
  const glm::vec2 centre{0.5f, 0.5f};
  Push(place(centre), sprite.Uv(centre), style.color);
  for (float angle : angles) {
    const glm::vec2 border = SquareBorder(angle);
    Push(place(border), sprite.Uv(border), style.color);
  }
  // Vertex 0 is the centre and the border points follow from 1, so four angles make three
  // triangles. A full sweep ends on its starting point with a vertex of its own.
  for (int i = 1; i < static_cast<int>(angles.size()); ++i) {
    indices.push_back(0);
    indices.push_back(i);
    indices.push_back(i + 1);
    commands.back().indexCount += 3;
  }
}

void DrawList::AddStrip(const Sprite& sprite, std::span<const Vertex> strip, const DrawStyle& style) {
  if (!sprite.Valid() || strip.size() < 3) return;
  Begin(sprite.texture, style);
  for (const Vertex& vertex : strip) Push(vertex.position, sprite.Uv(vertex.uv), vertex.color * style.color);
  for (int i = 0; i + 2 < static_cast<int>(strip.size()); ++i) {
    for (int corner : {i, i + 1, i + 2}) indices.push_back(corner);
    commands.back().indexCount += 3;
  }
}

void DrawList::AddRibbon(const Sprite& sprite, std::span<const RibbonPoint> points, const DrawStyle& style) {
  if (!sprite.Valid() || points.size() < 2) return;
  Begin(sprite.texture, style);
  // Vertices pushed so far in this command, not in the list, because recorded indices are relative
  // to the command.
  int pushed = 0;
  std::vector<RepeatPiece> pieces;
  for (size_t i = 0; i + 1 < points.size(); ++i) {
    const RibbonPoint& from = points[i];
    const RibbonPoint& to = points[i + 1];
    const float span = to.u - from.u;
    // A segment along which u does not change draws nothing.
    if (span == 0.0f) continue;
    CutAtRepeats(from.u, to.u, pieces);
    for (const RepeatPiece& piece : pieces) {
      const float t0 = piece.t0, t1 = piece.t1, u0 = piece.u0, u1 = piece.u1;
      // Every piece gets four vertices of its own. Neighbours share positions at a cut but not uv:
      // u is 1 at the end of one repeat and 0 at the start of the next.
      Push(from.bottom + (to.bottom - from.bottom) * t0, sprite.Uv({u0, 0.0f}), style.color);
      Push(from.bottom + (to.bottom - from.bottom) * t1, sprite.Uv({u1, 0.0f}), style.color);
      Push(from.top + (to.top - from.top) * t1, sprite.Uv({u1, 1.0f}), style.color);
      Push(from.top + (to.top - from.top) * t0, sprite.Uv({u0, 1.0f}), style.color);
      Quad(pushed);
      pushed += 4;
    }
  }
}

void DrawList::AddTriangles(const Sprite* sprite, std::span<const Vertex> triangleVertices,
                            std::span<const int> triangleIndices, const DrawStyle& style) {
  // Null means plain colour, while a sprite that is given but not valid draws nothing.
  if (sprite && !sprite->Valid()) return;
  if (triangleVertices.empty() || triangleIndices.size() < 3) return;
  Begin(sprite ? sprite->texture : kNoTexture, style);
  for (const Vertex& vertex : triangleVertices) {
    Push(vertex.position, sprite ? sprite->Uv(vertex.uv) : glm::vec2{0.0f, 0.0f}, vertex.color * style.color);
  }
  const int count = static_cast<int>(triangleVertices.size());
  // Drops a trailing incomplete triangle: 8 indices become 6.
  const size_t whole = triangleIndices.size() - triangleIndices.size() % 3;
  for (size_t i = 0; i < whole; ++i) {
    const int index = triangleIndices[i];
    // Replaces an index outside this shape by 0. Left as it was, it would point into another
    // shape's vertices once Build adds the base.
    indices.push_back(index >= 0 && index < count ? index : 0);
  }
  commands.back().indexCount += static_cast<int>(whole);
}

void DrawList::AddSolid(std::span<const glm::vec2> triangle, const DrawStyle& style) {
  const size_t whole = triangle.size() - triangle.size() % 3;
  if (whole == 0) return;
  Begin(kNoTexture, style);
  for (size_t i = 0; i < whole; ++i) {
    Push(triangle[i], {0.0f, 0.0f}, style.color);
    indices.push_back(static_cast<int>(i));
  }
  commands.back().indexCount += static_cast<int>(whole);
}

void CutAtRepeats(float fromU, float toU, std::vector<RepeatPiece>& pieces) {
  pieces.clear();
  const float span = toU - fromU;
  // The ends are cuts too, so even a segment inside one repeat yields one piece. From u 0.5 to 2.5
  // the whole numbers 1 and 2 add cuts at 0.25 and 0.75, and the pieces run over u 0.5..1, 0..1
  // and 0..0.5.
  std::vector<float> cuts = {0.0f, 1.0f};
  if (span != 0.0f) {
    const float lowU = std::min(fromU, toU);
    const float highU = std::max(fromU, toU);
    // Starts strictly above lowU and stops before highU, so a whole number at either end adds no
    // empty piece. The cap also ends the loop for huge u, where adding 1 no longer changes a
    // float.
    for (float whole = std::floor(lowU) + 1.0f; whole < highU && cuts.size() < kMaxRibbonRepeats; whole += 1.0f) {
      cuts.push_back((whole - fromU) / span);
    }
    // The list starts with 0 and 1, and falling u yields its cuts in descending order.
    std::sort(cuts.begin(), cuts.end());
  }
  for (size_t c = 0; c + 1 < cuts.size(); ++c) {
    const float t0 = cuts[c];
    const float t1 = cuts[c + 1];
    // Picks the repeat from the middle of the piece. At its ends u is a whole number give or take
    // rounding, and floor could land in the neighbouring repeat.
    const float tile = std::floor(fromU + span * (t0 + t1) * 0.5f);
    pieces.push_back({t0, t1, fromU + span * t0 - tile, fromU + span * t1 - tile});
  }
}

void DrawList::Build(const Affine2& view, glm::vec2 outputSize) {
  sorted.resize(commands.size());
  for (size_t i = 0; i < sorted.size(); ++i) sorted[i] = static_cast<int>(i);
  // Sorts positions rather than commands. Stability is what keeps equal layer and order in
  // submission order.
  std::stable_sort(sorted.begin(), sorted.end(), [&](int x, int y) {
    const Command& a = commands[static_cast<size_t>(x)];
    const Command& b = commands[static_cast<size_t>(y)];
    if (a.layer != b.layer) return a.layer < b.layer;
    return a.order < b.order;
  });

  const bool cull = outputSize.x > 0.0f && outputSize.y > 0.0f;
  firstCoversOutput = false;
  batches.clear();
  builtVertices.clear();
  builtIndices.clear();
  builtVertices.reserve(vertices.size());
  builtIndices.reserve(indices.size());
  for (int commandIndex : sorted) {
    const Command& command = commands[static_cast<size_t>(commandIndex)];
    if (command.indexCount == 0) continue;
    ClipRect clip = command.clip;
    if (clip.on) {
      // A view that turns y over swaps which corner is the lower one, so minimum and maximum are
      // taken afresh.
      const glm::vec2 a = view.Apply(clip.min), b = view.Apply(clip.max);
      clip.min = glm::min(a, b);
      clip.max = glm::max(a, b);
    }
    const int base = static_cast<int>(builtVertices.size());
    glm::vec2 low{std::numeric_limits<float>::max()}, high{std::numeric_limits<float>::lowest()};
    for (int i = 0; i < command.vertexCount; ++i) {
      PixelVertex vertex = vertices[static_cast<size_t>(command.firstVertex + i)];
      vertex.position = view.Apply(vertex.position);
      low = glm::min(low, vertex.position);
      high = glm::max(high, vertex.position);
      builtVertices.push_back(vertex);
    }
    if (cull) {
      glm::vec2 shownLow{0.0f, 0.0f}, shownHigh = outputSize;
      if (clip.on) {
        shownLow = glm::max(shownLow, clip.min);
        shownHigh = glm::min(shownHigh, clip.max);
      }
      if (high.x <= shownLow.x || high.y <= shownLow.y || low.x >= shownHigh.x || low.y >= shownHigh.y) {
        // Takes back the vertices just appended. The test uses the bounding box, so a rotated
        // shape may be kept though none of it shows; one that merely touches the edge is dropped.
        builtVertices.resize(static_cast<size_t>(base));
        continue;
      }
    }
    // No batch yet means this is the first shape to survive culling, the one at the very back.
    if (batches.empty()) {
      firstCoversOutput = cull && command.opaque && command.vertexCount == 4 &&
                          QuadHoldsRectangle(&builtVertices[static_cast<size_t>(base)], outputSize);
    }
    // Joins only neighbours in sorted order, because reaching further back would change what
    // covers what. Textures A, B, A therefore make three batches.
    if (batches.empty() || batches.back().texture != command.texture || batches.back().blend != command.blend ||
        !(batches.back().clip == clip)) {
      batches.push_back({command.texture, command.blend, static_cast<int>(builtIndices.size()), 0, clip});
    }
    for (int i = 0; i < command.indexCount; ++i) {
      // From command-relative to absolute: with 8 vertices built before this shape, index 2
      // becomes 10.
      builtIndices.push_back(base + indices[static_cast<size_t>(command.firstIndex + i)]);
    }
    batches.back().indexCount += command.indexCount;
  }
}

}  // namespace engine
