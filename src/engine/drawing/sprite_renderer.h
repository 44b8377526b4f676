#pragma once
// Shows one sprite of an atlas on its object.
//
//   "SpriteRenderer": { "sprite": "tank_1/hull", "sortingLayer": "Units", "order": 3 }
//
// Simple draws the sprite at its own size about its pivot, through the object's transform.
// Sliced and Tiled fill `size` world units (the sprite's own size when left at 0): sliced keeps
// the corners of a 9-sliced sprite and stretches the rest, tiled repeats the sprite from the
// bottom-left corner and crops the last row and column. Both take the object's scale into the
// size, not into the art, so a bar with round ends keeps them however far it is scaled. Filled
// shows the part of the sprite that fillAmount uncovers, for bars over units.

#include <glm/vec2.hpp>

#include <array>

#include "engine/core/assets.h"
#include "engine/drawing/renderable.h"
#include "engine/drawing/sprite_asset.h"

namespace engine {

struct Sprite;

ENGINE_ENUM(SpriteDrawMode, uint8_t, Simple, Sliced, Tiled, Filled)
ENGINE_ENUM(SpriteFill, uint8_t, Horizontal, Vertical, Radial)

class SpriteRenderer : public Renderable {
 public:
  void Describe(Fields& fields) override;
  void Submit(const DrawContext& context) const override;
  bool Bounds(float unitsPerPixel, WorldRect& bounds) const override;

  /// The corners of the drawn rectangle in the world: bottom-left, bottom-right, top-right,
  /// top-left of the art as it shows (after flipping). All zero without a sprite.
  std::array<glm::vec2, 4> WorldCorners(float unitsPerPixel) const;
  /// The world units the sprite covers before the object's transform.
  glm::vec2 LocalSize(float unitsPerPixel) const;

  Asset<SpriteAsset> sprite;
  Color color = colors::kWhite;
  bool flipX = false;
  bool flipY = false;
  SpriteDrawMode drawMode = SpriteDrawMode::Simple;
  glm::vec2 size{0.0f, 0.0f};  // world units, for Sliced and Tiled; 0 keeps the sprite's size
  SpriteFill fillMethod = SpriteFill::Horizontal;
  float fillAmount = 1.0f;  // 0..1
  bool fillReversed = false;
  bool additive = false;

 private:
  bool FillsArea() const { return drawMode == SpriteDrawMode::Sliced || drawMode == SpriteDrawMode::Tiled; }
  /// Object transform with the flips; for sliced and tiled, with the object's scale taken out.
  Affine2 Placement(glm::vec2& area, float unitsPerPixel) const;
  void SubmitTiled(const DrawContext& context, const Sprite& art, const Affine2& placement, glm::vec2 area) const;
};

}  // namespace engine
