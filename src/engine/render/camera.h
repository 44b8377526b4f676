#pragma once
// The world camera: where it looks and how much of the world it shows. World units have y up;
// the camera shows orthoSize units above and below its position, whatever the output's height,
// and as much sideways as the output's shape gives.
//
// Screen coordinates (interface drawing, pointer input) are output pixels from the bottom-left
// corner, y up.

#include <glm/vec2.hpp>

#include "engine/render/affine2.h"

namespace engine {

struct CameraView {
  glm::vec2 position{0.0f, 0.0f};  // world point at the centre of the output
  float orthoSize = 5.0f;          // half the visible height, world units

  /// Output pixels per world unit.
  float PixelsPerUnit(glm::ivec2 output) const { return static_cast<float>(output.y) / (2.0f * orthoSize); }

  /// World units to device pixels (top-left origin, y down), the form the batcher needs.
  Affine2 WorldToPixels(glm::ivec2 output) const {
    const float k = PixelsPerUnit(output);
    return {k,
            0.0f,
            0.0f,
            -k,
            static_cast<float>(output.x) * 0.5f - position.x * k,
            static_cast<float>(output.y) * 0.5f + position.y * k};
  }

  glm::vec2 WorldToScreen(glm::vec2 world, glm::ivec2 output) const {
    const float k = PixelsPerUnit(output);
    return (world - position) * k + glm::vec2{output} * 0.5f;
  }

  glm::vec2 ScreenToWorld(glm::vec2 screen, glm::ivec2 output) const {
    const float k = PixelsPerUnit(output);
    return (screen - glm::vec2{output} * 0.5f) / k + position;
  }

  /// Half the visible width and height, world units.
  glm::vec2 HalfExtent(glm::ivec2 output) const {
    return {orthoSize * static_cast<float>(output.x) / static_cast<float>(output.y), orthoSize};
  }
};

/// Screen pixels (bottom-left origin, y up) to device pixels (top-left origin, y down).
inline Affine2 ScreenToPixels(glm::ivec2 output) {
  return {1.0f, 0.0f, 0.0f, -1.0f, 0.0f, static_cast<float>(output.y)};
}

}  // namespace engine
