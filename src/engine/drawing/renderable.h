#pragma once
// The base of every component that shows something in the world, and what drawing hands it.
//
// A Renderable joins its scene's RenderSystem when it is created and leaves it when destroyed;
// the system draws the active ones in creation order, and the draw list then sorts them by
// sorting layer and order in layer. Submit is const: drawing reads the scene and changes
// nothing, so a run without pictures plays out the same. Components that move in time
// (skeletons, particles) do so in Animate, which the system calls in the frame phase.

#include <glm/mat3x3.hpp>
#include <glm/vec2.hpp>

#include <array>
#include <cstdint>
#include <span>

#include "engine/core/component.h"
#include "engine/drawing/sorting_layer.h"
#include "engine/render/affine2.h"
#include "engine/render/draw_list.h"

namespace engine {

class Renderer;

/// An axis-aligned rectangle in world units.
struct WorldRect {
  glm::vec2 min{0.0f, 0.0f};
  glm::vec2 max{0.0f, 0.0f};

  static WorldRect Around(std::span<const glm::vec2> points);
  glm::vec2 Size() const { return max - min; }
  glm::vec2 Center() const { return (min + max) * 0.5f; }
  bool Overlaps(const WorldRect& other) const {
    return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y && other.min.y <= max.y;
  }
  bool Contains(glm::vec2 point) const {
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
  }
  WorldRect Grown(float margin) const { return {min - glm::vec2{margin}, max + glm::vec2{margin}}; }
  WorldRect Union(const WorldRect& other) const;
};

/// The world pass of one picture.
struct DrawContext {
  Renderer& renderer;
  DrawList& list;       // world units
  WorldRect visible;    // what the camera shows
  float unitsPerPixel;  // world units one SVG pixel covers at scale 1
};

/// A scene transform as the draw list takes it.
Affine2 ToAffine(const glm::mat3& matrix);

/// Runtime state that a template copy must not share: copies start empty.
template <class T>
class Uncopied {
 public:
  Uncopied() = default;
  Uncopied(const Uncopied&) {}
  Uncopied& operator=(const Uncopied&) { return *this; }
  T& operator*() { return value; }
  const T& operator*() const { return value; }
  T* operator->() { return &value; }
  const T* operator->() const { return &value; }

 private:
  T value = T();
};

class Renderable : public Component {
 public:
  Renderable();
  Renderable(const Renderable& other);

  void Describe(Fields& fields) override;
  /// Subclasses that override these call them first.
  void OnCreate() override;

  /// Adds this component's shapes to the world pass.
  virtual void Submit(const DrawContext& context) const = 0;
  /// Where it draws, for culling; false when unknown (then it is always submitted).
  virtual bool Bounds(float unitsPerPixel, WorldRect& bounds) const {
    (void)unitsPerPixel;
    (void)bounds;
    return false;
  }
  /// Advances what moves in time; true for the kinds that do.
  virtual bool Animates() const { return false; }
  virtual void Animate() {}

  /// Creation order of drawables: a copy made later draws later among equal keys.
  uint64_t Serial() const { return serial; }
  DrawStyle Style(const Color& color, bool additive) const {
    return {color, additive ? BlendMode::Additive : BlendMode::Alpha, sortingLayer.index, order};
  }

  SortingLayer sortingLayer;
  int order = 0;  // order in layer: lower draws first

 private:
  uint64_t serial;
};

}  // namespace engine
