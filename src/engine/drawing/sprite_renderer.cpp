/*
 * Works out where an atlas sprite lies in the world and adds it to the frame's draw list.
 * Placement is the shared step: it turns the object's world matrix and the drawn size into a
 * transform and an area, which Submit draws with and WorldCorners measures with, so bounds and
 * picture agree. Size and pivot for measuring come from the sprite asset, while Submit also needs
 * the renderer's sprite of the same name and draws nothing without it.
 */
#include "engine/drawing/sprite_renderer.h"

#include <glm/glm.hpp>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/component_types.h"
#include "engine/core/object.h"
#include "engine/render/renderer.h"

namespace engine {

ENGINE_COMPONENT(SpriteRenderer);

namespace {

constexpr int kMaxTilesPerSide = 64;  // a tiled area larger than this in tiles is cut off

// Runs counter-clockwise from the bottom-left; the two triangles in SubmitTiled depend on this
// order.
constexpr std::array<glm::vec2, 4> kUnitCorners{glm::vec2{0.0f, 0.0f}, glm::vec2{1.0f, 0.0f}, glm::vec2{1.0f, 1.0f},
                                                glm::vec2{0.0f, 1.0f}};

FillMethod ToFillMethod(SpriteFill fill) {
  switch (fill) {
    case SpriteFill::Horizontal: return FillMethod::Horizontal;
    case SpriteFill::Vertical: return FillMethod::Vertical;
    case SpriteFill::Radial: return FillMethod::Radial;
  }
  return FillMethod::Horizontal;
}

}  // namespace

void SpriteRenderer::Describe(Fields& fields) {
  Renderable::Describe(fields);
  fields("sprite", sprite);
  fields("color", color);
  fields("flipX", flipX);
  fields("flipY", flipY);
  fields("drawMode", drawMode);
  fields("size", size);
  fields("fillMethod", fillMethod);
  fields("fillAmount", fillAmount);
  fields("fillReversed", fillReversed);
  fields("additive", additive);
}

glm::vec2 SpriteRenderer::LocalSize(float unitsPerPixel) const {
  const SpriteAsset* art = sprite.Get();
  if (!art) return {0.0f, 0.0f};
  // Both sides must be positive for the size to count: {3, 0} falls back to the art's own size on
  // both axes.
  if (FillsArea() && size.x > 0.0f && size.y > 0.0f) return size;
  return art->WorldSize(unitsPerPixel);
}

// Writes area as well as returning the transform. For Sliced and Tiled the length of each matrix
// axis moves into the area: a 3 by 1 size on an object scaled by 2 in x gives an area of 6 by 1
// and an x axis of length 1.
Affine2 SpriteRenderer::Placement(glm::vec2& area, float unitsPerPixel) const {
  Affine2 placement = ToAffine(Obj().WorldMatrix());
  area = LocalSize(unitsPerPixel);
  if (FillsArea()) {
    const float lengthX = std::hypot(placement.a, placement.b);
    const float lengthY = std::hypot(placement.c, placement.d);
    // An axis scaled to zero cannot be normalised, and its area becomes zero below anyway.
    if (lengthX > 0.0f) {
      placement.a /= lengthX;
      placement.b /= lengthX;
    }
    if (lengthY > 0.0f) {
      placement.c /= lengthY;
      placement.d /= lengthY;
    }
    area *= glm::vec2{lengthX, lengthY};
  }
  // Multiplied on the right, the flip mirrors the art about its pivot before the object turns and
  // moves it.
  if (flipX || flipY) placement = placement * Affine2::Scale({flipX ? -1.0f : 1.0f, flipY ? -1.0f : 1.0f});
  return placement;
}

std::array<glm::vec2, 4> SpriteRenderer::WorldCorners(float unitsPerPixel) const {
  std::array<glm::vec2, 4> corners{};
  const SpriteAsset* art = sprite.Get();
  if (!art) return corners;
  glm::vec2 area;
  const Affine2 placement = Placement(area, unitsPerPixel);
  for (size_t i = 0; i < corners.size(); ++i) {
    // The pivot lands on the object's origin: with pivot 0.5, 0.5 and an area of 2 by 1, the first
    // corner is at -1, -0.5.
    corners[i] = placement.Apply((kUnitCorners[i] - art->entry.pivot) * area);
  }
  return corners;
}

bool SpriteRenderer::Bounds(float unitsPerPixel, WorldRect& bounds) const {
  // Checked first because WorldCorners answers zeros without a sprite, which would pass for a
  // point at the world's origin.
  if (!sprite.Get()) return false;
  const std::array<glm::vec2, 4> corners = WorldCorners(unitsPerPixel);
  bounds = WorldRect::Around(corners);
  return true;
}

void SpriteRenderer::Submit(const DrawContext& context) const {
  const SpriteAsset* art = sprite.Get();
  if (!art) return;
  const Sprite found = context.renderer.FindSprite(art->name);
  if (!found.Valid()) return;
  glm::vec2 area;
  const Affine2 placement = Placement(area, context.unitsPerPixel);
  const DrawStyle style = Style(color, additive);
  switch (drawMode) {
    case SpriteDrawMode::Simple: context.list.AddSprite(found, placement, style); break;
    case SpriteDrawMode::Sliced: context.list.AddSliced(found, placement, area, style); break;
    case SpriteDrawMode::Tiled: SubmitTiled(context, found, placement, area); break;
    case SpriteDrawMode::Filled:
      context.list.AddFilled(found, placement, {ToFillMethod(fillMethod), fillAmount, fillReversed}, style);
      break;
  }
}

void SpriteRenderer::SubmitTiled(const DrawContext& context, const Sprite& art, const Affine2& placement,
                                 glm::vec2 area) const {
  const glm::vec2 tile = art.size * context.unitsPerPixel;
  if (tile.x <= 0.0f || tile.y <= 0.0f || area.x <= 0.0f || area.y <= 0.0f) return;
  // Rounded up so that a cut tile still gets its column: 2.5 units over tiles of 1 make 3 columns.
  const int columns = std::min(kMaxTilesPerSide, static_cast<int>(std::ceil(area.x / tile.x)));
  const int rows = std::min(kMaxTilesPerSide, static_cast<int>(std::ceil(area.y / tile.y)));
  const glm::vec2 origin = -art.pivot * area;
  std::vector<Vertex> vertices;
  std::vector<int> indices;
  vertices.reserve(static_cast<size_t>(columns * rows * 4));
  indices.reserve(static_cast<size_t>(columns * rows * 6));
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      const glm::vec2 low = glm::vec2{static_cast<float>(column), static_cast<float>(row)} * tile;
      const glm::vec2 high = glm::min(low + tile, area);
      // Crops the art instead of squeezing it: in that third column low is 2 and high is 2.5, so u
      // ends at 0.5.
      const glm::vec2 uvHigh = (high - low) / tile;
      const int first = static_cast<int>(vertices.size());
      for (glm::vec2 corner : kUnitCorners) {
        vertices.push_back({placement.Apply(origin + low + (high - low) * corner), corner * uvHigh, colors::kWhite});
      }
      for (int index : {0, 1, 2, 0, 2, 3}) indices.push_back(first + index);
    }
  }
  // The vertices are white because the sprite's colour comes in through the style.
  context.list.AddTriangles(&art, vertices, indices, Style(color, additive));
}

}  // namespace engine
