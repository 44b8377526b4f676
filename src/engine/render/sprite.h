#pragma once
// A handle to a picture inside a texture: which texture (an atlas page or a standalone image),
// which rectangle of it, where its pivot is and how big it is in SVG pixels. Copy it freely; the
// renderer owns the texture and loads it on the first draw.

#include <glm/vec2.hpp>

namespace engine {

using TextureId = int;
inline constexpr TextureId kNoTexture = -1;

/// Distances from the edges of a sprite to the part that stretches when it is 9-sliced, in SVG
/// pixels.
struct SliceBorders {
  float left = 0.0f;
  float bottom = 0.0f;
  float right = 0.0f;
  float top = 0.0f;
};

struct Sprite {
  TextureId texture = kNoTexture;
  glm::ivec2 sourcePosition{0, 0};  // texels from the texture's top-left corner
  glm::ivec2 sourceSize{0, 0};      // texels
  glm::ivec2 textureSize{0, 0};     // the whole page, texels
  glm::vec2 size{0.0f, 0.0f};       // SVG pixels: the art's own size, whatever the atlas scale
  glm::vec2 pivot{0.5f, 0.5f};      // 0..1 over the sprite, (0, 0) at its bottom-left, y up
  SliceBorders slice;
  bool hasSlice = false;
  /// Every texel of it is fully opaque, so drawn untinted it hides all below it.
  bool opaque = false;

  bool Valid() const { return texture != kNoTexture && sourceSize.x > 0 && sourceSize.y > 0; }

  /// Texture coordinates of a point given 0..1 over the sprite, y up; textures run y down.
  glm::vec2 Uv(glm::vec2 local) const {
    const float u = (static_cast<float>(sourcePosition.x) + local.x * static_cast<float>(sourceSize.x)) /
                    static_cast<float>(textureSize.x);
    const float v = (static_cast<float>(sourcePosition.y) + (1.0f - local.y) * static_cast<float>(sourceSize.y)) /
                    static_cast<float>(textureSize.y);
    return {u, v};
  }
};

}  // namespace engine
