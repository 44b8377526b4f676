/*
 * Builds the triangles for sprites and glyphs and appends them to a mesh that may already hold
 * others. AppendSpriteMesh picks a builder by image type; the builders work in unrotated space,
 * and each vertex passes through Placer, which mirrors and then rotates it. Positions grow upwards
 * while the atlas v grows downwards, so UvAt and Quad swap the vertical ends.
 */
#include "engine/ui/sprite_mesh.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <glm/common.hpp>

namespace engine {
namespace {

constexpr float kDegToRad = 0.017453292519943295f;
constexpr float kTwoPi = 6.2831853f;
constexpr int kMaxTiles = 4096;  // a tiny tile over a large rectangle draws this many and stops

// Places sprite-space points (unrotated, unmirrored) into the picture.
struct Placer {
  // Held by reference: the draw must outlive the Placer.
  const UiSpriteDraw& draw;
  float cosine, sine;

  explicit Placer(const UiSpriteDraw& d)
      : draw(d), cosine(std::cos(d.rotation * kDegToRad)), sine(std::sin(d.rotation * kDegToRad)) {}

  glm::vec2 operator()(glm::vec2 p) const {
    const UiRect& r = draw.rect;
    // Mirrors about the middle of the rectangle: with x 10 and width 100, a point at 30 goes to
    // 90. This comes before the rotation, so the flip follows the picture's own axes and not the
    // screen's.
    if (draw.mirrorX) p.x = r.x + r.x + r.width - p.x;
    if (draw.mirrorY) p.y = r.y + r.y + r.height - p.y;
    const glm::vec2 d = p - draw.pivot;
    return draw.pivot + glm::vec2(d.x * cosine - d.y * sine, d.x * sine + d.y * cosine);
  }
};

void Quad(UiMesh& mesh, const Placer& place, glm::vec2 min, glm::vec2 max, glm::vec2 uvTopLeft, glm::vec2 uvBottomRight,
          Color color) {
  // Empty pieces add nothing. The builders rely on this for borders of zero, a middle squeezed to
  // nothing and a fill amount of 0.
  if (max.x <= min.x || max.y <= min.y) return;
  // Indices count from the vertices already in the mesh, so this must be read before the first
  // push.
  const int base = static_cast<int>(mesh.vertices.size());
  mesh.vertices.push_back({place(min), {uvTopLeft.x, uvBottomRight.y}, color});
  mesh.vertices.push_back({place({max.x, min.y}), uvBottomRight, color});
  mesh.vertices.push_back({place(max), {uvBottomRight.x, uvTopLeft.y}, color});
  mesh.vertices.push_back({place({min.x, max.y}), uvTopLeft, color});
  for (int i : {0, 1, 2, 0, 2, 3}) mesh.indices.push_back(base + i);
}

// The sprite's picture inside the rectangle: all of it, or its aspect fitted and centred.
UiRect PictureRect(const UiSpriteDraw& draw, const UiSpriteInfo& sprite) {
  UiRect r = draw.rect;
  if (!draw.preserveAspect || sprite.size.x <= 0.0f || sprite.size.y <= 0.0f || r.width <= 0.0f || r.height <= 0.0f)
    return r;
  const float spriteAspect = sprite.size.x / sprite.size.y;
  // A rectangle wider than the sprite keeps its height: a square sprite in 200 x 100 becomes 100
  // wide and moves 50 to the right.
  if (r.width / r.height > spriteAspect) {
    const float w = r.height * spriteAspect;
    r.x += (r.width - w) * 0.5f;
    r.width = w;
  } else {
    const float h = r.width / spriteAspect;
    r.y += (r.height - h) * 0.5f;
    r.height = h;
  }
  return r;
}

// The atlas point at a share (0..1 from the left, 0..1 from the bottom) of the sprite.
glm::vec2 UvAt(const UiSpriteInfo& s, glm::vec2 share) {
  // Share y 0 is the bottom and gives uvMax.y. With uvMin.y 0.2 and uvMax.y 0.6, a share of 0.25
  // gives 0.5.
  return {s.uvMin.x + (s.uvMax.x - s.uvMin.x) * share.x, s.uvMax.y + (s.uvMin.y - s.uvMax.y) * share.y};
}

void Sliced(const UiSpriteDraw& draw, const UiSpriteInfo& s, const Placer& place, UiMesh& mesh) {
  const UiRect& r = draw.rect;
  glm::vec4 b = s.border * draw.pixelScale;  // left, bottom, right, top in pixels
  // Borders wider than the rectangle shrink together.
  if (b.x + b.z > r.width && b.x + b.z > 0.0f) {
    // Borders of 30 and 30 in a width of 40 are scaled by 2/3 to 20 each, which leaves no middle
    // column.
    const float k = r.width / (b.x + b.z);
    b.x *= k;
    b.z *= k;
  }
  if (b.y + b.w > r.height && b.y + b.w > 0.0f) {
    const float k = r.height / (b.y + b.w);
    b.y *= k;
    b.w *= k;
  }
  const std::array<float, 4> xs = {r.x, r.x + b.x, r.x + r.width - b.z, r.x + r.width};
  const std::array<float, 4> ys = {r.y, r.y + b.y, r.y + r.height - b.w, r.y + r.height};
  // Keeps the divisions below from dividing by zero for a sprite without a size.
  const glm::vec2 size = glm::max(s.size, glm::vec2(1e-6f));
  // Texture cuts use the sprite's own border, not the scaled or shrunk one, so a shrunk corner
  // still shows its whole picture, only smaller.
  const std::array<float, 4> us = {0.0f, s.border.x / size.x, 1.0f - s.border.z / size.x, 1.0f};
  const std::array<float, 4> vs = {0.0f, s.border.y / size.y, 1.0f - s.border.w / size.y, 1.0f};
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const glm::vec2 uvLow = UvAt(s, {us[column], vs[row]});
      const glm::vec2 uvHigh = UvAt(s, {us[column + 1], vs[row + 1]});
      Quad(mesh, place, {xs[column], ys[row]}, {xs[column + 1], ys[row + 1]}, {uvLow.x, uvHigh.y}, {uvHigh.x, uvLow.y},
           draw.color);
    }
  }
}

void Tiled(const UiSpriteDraw& draw, const UiSpriteInfo& s, const Placer& place, UiMesh& mesh) {
  const UiRect& r = draw.rect;
  const glm::vec2 tile = s.size * draw.pixelScale;
  // A step of zero or less would never reach the far edge.
  if (tile.x <= 0.0f || tile.y <= 0.0f) return;
  int count = 0;
  for (float y = r.y; y < r.y + r.height && count < kMaxTiles; y += tile.y) {
    // The last row and column are cut at the edge: tiles of 32 across 80 start at 0, 32 and 64,
    // and the third is 16 wide and shows half the sprite.
    const float h = std::min(tile.y, r.y + r.height - y);
    for (float x = r.x; x < r.x + r.width && count < kMaxTiles; x += tile.x, ++count) {
      const float w = std::min(tile.x, r.x + r.width - x);
      // A cut tile shows the part of the sprite from its bottom-left corner.
      const glm::vec2 uvLow = UvAt(s, {0.0f, 0.0f});
      const glm::vec2 uvHigh = UvAt(s, {w / tile.x, h / tile.y});
      Quad(mesh, place, {x, y}, {x + w, y + h}, {uvLow.x, uvHigh.y}, {uvHigh.x, uvLow.y}, draw.color);
    }
  }
}

void FilledLinear(const UiSpriteDraw& draw, const UiSpriteInfo& s, const UiRect& r, const Placer& place, UiMesh& mesh) {
  const float t = std::clamp(draw.fillAmount, 0.0f, 1.0f);
  glm::vec2 low(0.0f), high(1.0f);  // the shown share of the picture
  if (draw.fillMethod == ImageFillMethod::Horizontal) {
    if (draw.fillOrigin == ImageFillOrigin::Right)
      low.x = 1.0f - t;
    else
      high.x = t;
  } else {
    if (draw.fillOrigin == ImageFillOrigin::Top)
      low.y = 1.0f - t;
    else
      high.y = t;
  }
  // The same shares cut both the position and the texture, so the fill uncovers the picture
  // instead of squeezing it. With amount 0.3 from the right, low.x is 0.7 and a picture from 0 to
  // 100 shows 70 to 100.
  const glm::vec2 min = r.Min() + r.Size() * low;
  const glm::vec2 max = r.Min() + r.Size() * high;
  const glm::vec2 uvLow = UvAt(s, low);
  const glm::vec2 uvHigh = UvAt(s, high);
  Quad(mesh, place, min, max, {uvLow.x, uvHigh.y}, {uvHigh.x, uvLow.y}, draw.color);
}

// The point where a ray from the centre of the square [-1, 1]^2 leaves it.
glm::vec2 OnSquare(float angle) {
  const glm::vec2 d(std::cos(angle), std::sin(angle));
  // Stretches the direction until its longer component is 1: at 45 degrees both are about 0.707,
  // and the point becomes (1, 1). Sine and cosine are never both zero, so the division holds.
  const float reach = 1.0f / std::max(std::fabs(d.x), std::fabs(d.y));
  return d * reach;
}

void FilledRadial(const UiSpriteDraw& draw, const UiSpriteInfo& s, const UiRect& r, const Placer& place, UiMesh& mesh) {
  const float t = std::clamp(draw.fillAmount, 0.0f, 1.0f);
  if (t <= 0.0f) return;
  float start = 0.0f;
  switch (draw.fillOrigin) {
    case ImageFillOrigin::Right: start = 0.0f; break;
    case ImageFillOrigin::Top: start = kTwoPi * 0.25f; break;
    case ImageFillOrigin::Left: start = kTwoPi * 0.5f; break;
    case ImageFillOrigin::Bottom: start = kTwoPi * 0.75f; break;
  }
  const float direction = draw.fillClockwise ? -1.0f : 1.0f;
  const float sweep = t * kTwoPi;
  // The outline of the swept part: its start, every square corner passed, its end.
  struct Corner {
    float along;  // radians into the sweep
    float angle;
  };
  // Corners inside the sweep must be rim points, or a straight edge between two sides would cut
  // them off. Half a turn clockwise from the top passes the corners at 45 and 315 degrees, 45 and
  // 135 degrees into the sweep; with the top and bottom middles they outline the right half.
  std::vector<Corner> corners;
  for (int k = 0; k < 4; ++k) {
    const float angle = kTwoPi * (0.125f + 0.25f * static_cast<float>(k));
    float along = std::fmod((angle - start) * direction, kTwoPi);
    // std::fmod keeps the sign of its first argument, so a negative distance is moved up by a full
    // turn.
    if (along < 0.0f) along += kTwoPi;
    if (along > 0.0f && along < sweep) corners.push_back({along, angle});
  }
  // The loop finds corners in counterclockwise order from 45 degrees, but the fan needs them in
  // the order the sweep meets them.
  std::sort(corners.begin(), corners.end(), [](const Corner& a, const Corner& b) { return a.along < b.along; });
  std::vector<glm::vec2> rim;
  rim.push_back(OnSquare(start));
  for (const Corner& c : corners) rim.push_back(OnSquare(c.angle));
  rim.push_back(OnSquare(start + direction * sweep));

  const glm::vec2 centre = r.Center();
  const glm::vec2 half = r.Size() * 0.5f;
  const auto vertex = [&](glm::vec2 unit) {
    // Maps the unit square from -1..1 to shares 0..1. The rim is worked out on a square and then
    // stretched to the picture, so in a wide picture the 45 degree ray still ends in the corner.
    const glm::vec2 share = (unit + glm::vec2(1.0f)) * 0.5f;
    return UiVertex{place(centre + unit * half), UvAt(s, share), draw.color};
  };
  const int base = static_cast<int>(mesh.vertices.size());
  mesh.vertices.push_back(vertex({0.0f, 0.0f}));
  for (const glm::vec2& p : rim) mesh.vertices.push_back(vertex(p));
  // A fan from the centre over the rim's points.
  for (int i = 1; i < static_cast<int>(rim.size()); ++i) {
    mesh.indices.push_back(base);
    mesh.indices.push_back(base + i);
    mesh.indices.push_back(base + i + 1);
  }
}

}  // namespace

void AppendSpriteMesh(const UiSpriteDraw& draw, const UiSpriteInfo& sprite, UiMesh& mesh) {
  const Placer place(draw);
  switch (draw.type) {
    // Sliced and Tiled fill the whole rectangle; preserveAspect counts only for the types that go
    // through PictureRect.
    case ImageType::Sliced: Sliced(draw, sprite, place, mesh); return;
    case ImageType::Tiled: Tiled(draw, sprite, place, mesh); return;
    case ImageType::Filled: {
      const UiRect picture = PictureRect(draw, sprite);
      if (draw.fillMethod == ImageFillMethod::Radial360)
        FilledRadial(draw, sprite, picture, place, mesh);
      else
        FilledLinear(draw, sprite, picture, place, mesh);
      return;
    }
    case ImageType::Simple: {
      const UiRect picture = PictureRect(draw, sprite);
      Quad(mesh, place, picture.Min(), picture.Max(), sprite.uvMin, sprite.uvMax, draw.color);
      return;
    }
  }
}

void AppendGlyphMesh(const UiGlyphDraw& draw, UiMesh& mesh) {
  // Lends Placer the rotation and pivot, so all the glyphs turn together about one point. It has
  // to stay alive until the loop ends, since Placer refers to it.
  UiSpriteDraw frame;
  frame.rotation = draw.rotation;
  frame.pivot = draw.pivot;
  const Placer place(frame);
  for (const UiGlyphQuad& q : draw.quads) Quad(mesh, place, q.rect.Min(), q.rect.Max(), q.uvMin, q.uvMax, q.color);
}

}  // namespace engine
