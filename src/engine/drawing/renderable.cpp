/*
 * Gives drawables their serial numbers, enters them in the scene's RenderSystem on creation, and
 * supplies the rectangle and transform helpers that drawing uses.
 */
#include "engine/drawing/renderable.h"

#include <glm/glm.hpp>

#include <algorithm>

#include "engine/core/scene.h"
#include "engine/drawing/render_system.h"

namespace engine {
namespace {

uint64_t NextSerial() {
  static uint64_t counter = 0;
  return ++counter;
}

}  // namespace

WorldRect WorldRect::Around(std::span<const glm::vec2> points) {
  // No points give a rectangle of zero size at the origin, which still counts as a place.
  if (points.empty()) return {};
  WorldRect rect{points[0], points[0]};
  for (glm::vec2 p : points) {
    rect.min = glm::min(rect.min, p);
    rect.max = glm::max(rect.max, p);
  }
  return rect;
}

WorldRect WorldRect::Union(const WorldRect& other) const {
  return {glm::min(min, other.min), glm::max(max, other.max)};
}

Affine2 ToAffine(const glm::mat3& m) { return {m[0][0], m[0][1], m[1][0], m[1][1], m[2][0], m[2][1]}; }

Renderable::Renderable() : serial(NextSerial()) {}

// The copy takes a serial of its own, since RenderSystem sorts and finds drawables by it.
Renderable::Renderable(const Renderable& other)
    : Component(other), sortingLayer(other.sortingLayer), order(other.order), serial(NextSerial()) {}

void Renderable::Describe(Fields& fields) {
  fields("sortingLayer", sortingLayer);
  fields("order", order);
}

void Renderable::OnCreate() { GetScene().System<RenderSystem>().Add(this); }

}  // namespace engine
