#pragma once
// How many pixels a frame paints: the area of every triangle sent to the device, cut to the
// screen or the batch's clip. Over the screen's own area it tells how many times, on average,
// each pixel was filled; a software rasteriser's frame cost follows it closely.

#include <glm/vec2.hpp>

namespace engine {

/// The area in pixels of the triangle (a, b, c) inside the rectangle [low, high].
double ClippedTriangleArea(glm::vec2 a, glm::vec2 b, glm::vec2 c, glm::vec2 low, glm::vec2 high);

}  // namespace engine
