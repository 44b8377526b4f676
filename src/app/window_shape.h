#pragma once
// The shapes the interface is laid out for run from 4:3 to 21:9. A window dragged narrower or wider
// is brought back to the nearest of them, keeping its height where it can, so that no screen is
// ever laid out portrait or wider than the widest phones.

#include <glm/vec2.hpp>

namespace app {

inline constexpr float kNarrowestShape = 4.0f / 3.0f;
inline constexpr float kWidestShape = 21.0f / 9.0f;

/// The size nearest to `size` (points) whose width over height lies within the two shapes; the
/// size itself when it already does. A window too narrow for its height at its minimum width
/// keeps the width and loses height instead.
glm::ivec2 WithinShapes(glm::ivec2 size, glm::ivec2 minSize);

}  // namespace app
