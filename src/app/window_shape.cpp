#include "app/window_shape.h"

#include <algorithm>
#include <cmath>

namespace app {

glm::ivec2 WithinShapes(glm::ivec2 size, glm::ivec2 minSize) {
  if (size.x <= 0 || size.y <= 0) return size;
  const float height = static_cast<float>(size.y);
  const int narrowest = static_cast<int>(std::ceil(height * kNarrowestShape));
  const int widest = static_cast<int>(std::floor(height * kWidestShape));
  if (size.x >= narrowest && size.x <= widest) return size;
  if (size.x > widest) {
    // Too wide: narrower, or taller when that would go below the minimum width.
    if (widest >= minSize.x) return {widest, size.y};
    return {size.x, static_cast<int>(std::ceil(static_cast<float>(size.x) / kWidestShape))};
  }
  // Too narrow (a portrait window): lower, unless that goes below the minimum height.
  const int lower = static_cast<int>(std::floor(static_cast<float>(size.x) / kNarrowestShape));
  if (lower >= minSize.y) return {size.x, lower};
  return {std::max(narrowest, minSize.x), size.y};
}

}  // namespace app
