#pragma once
// Colliders give bodies their shape. A collider belongs to the nearest enabled Rigidbody2D on its
// object or above it, with its shape placed by the object's transform relative to that body's
// object; without one it is static. Its layer is its object's layer.
//
// Shapes are given in the object's local units and follow its scale, mirror included. A shape that
// is too small to simulate (size or scale 0, fewer than three distinct corners) simply has no
// fixture until it grows; values that are not numbers are refused and logged once.

#include <glm/vec2.hpp>

#include <vector>

#include "engine/core/component.h"
#include "engine/physics/physics_types.h"

namespace engine {

namespace physics {
struct ColliderRecord;
class ShapeBuilder;
class WorldImpl;
}  // namespace physics

class Collider : public Component {
 public:
  Collider() = default;
  Collider(const Collider& other) = default;
  ~Collider() override;

  void Describe(Fields& fields) override;
  void OnEnable() override;
  void OnDisable() override;

  bool IsTrigger() const { return isTrigger; }
  void SetTrigger(bool trigger);
  /// Shifts the shape, in the object's local units.
  glm::vec2 Offset() const { return offset; }
  void SetOffset(glm::vec2 value);
  const PhysicsMaterial2D& Material() const { return material; }
  void SetMaterial(const PhysicsMaterial2D& value);
  /// kg per square metre; decides the body's mass when it uses auto mass.
  float Density() const { return density; }
  void SetDensity(float value);

  /// The body this collider belongs to, or null when it is static.
  Rigidbody2D* AttachedRigidbody() const;
  /// True when the collider has a valid shape in the world now.
  bool HasShape() const;
  /// World box around the shape; an empty box at the object's position when there is none.
  /// Read-only: it never syncs the world, so drawing may call it.
  Bounds2D Bounds() const;
  /// The point of the shape nearest to a world point; the point itself when inside.
  glm::vec2 ClosestPoint(glm::vec2 point) const;
  bool OverlapPoint(glm::vec2 point) const;
  /// Touching as of the last step (triggers: overlapping).
  bool IsTouching(const Collider& other) const;
  bool IsTouchingLayers(LayerMask mask = LayerMask::Everything()) const;

 protected:
  /// Adds the shapes in the object's local space; the builder places them in the body.
  virtual void BuildShapes(physics::ShapeBuilder& out) const = 0;
  /// Rebuilds the shape at the next step or query; call after changing what BuildShapes reads.
  void ShapeChanged();
  /// Checks a value from game code; false (and one log line) when it is not a number.
  bool Accept(bool finite, const char* what) const;

 private:
  friend class physics::WorldImpl;
  friend class PhysicsWorld;

  bool isTrigger = false;
  glm::vec2 offset{0.0f};
  PhysicsMaterial2D material;
  float density = 1.0f;

  Transient<physics::ColliderRecord*> record_;
  mutable Transient<bool> refusedLogged_;
};

/// A rectangle, optionally with rounded corners that grow it outward by the edge radius.
class BoxCollider2D : public Collider {
 public:
  void Describe(Fields& fields) override;
  glm::vec2 Size() const { return size; }
  void SetSize(glm::vec2 value);
  float EdgeRadius() const { return edgeRadius; }
  void SetEdgeRadius(float value);

 protected:
  void BuildShapes(physics::ShapeBuilder& out) const override;

 private:
  glm::vec2 size{1.0f, 1.0f};
  float edgeRadius = 0.0f;
};

class CircleCollider2D : public Collider {
 public:
  void Describe(Fields& fields) override;
  float Radius() const { return radius; }
  void SetRadius(float value);

 protected:
  void BuildShapes(physics::ShapeBuilder& out) const override;

 private:
  float radius = 0.5f;  // scaled by the larger of the object's two scales
};

ENGINE_ENUM(CapsuleDirection2D, uint8_t, Vertical, Horizontal)

/// A box with round ends: two circles and the rectangle between them.
class CapsuleCollider2D : public Collider {
 public:
  void Describe(Fields& fields) override;
  glm::vec2 Size() const { return size; }
  void SetSize(glm::vec2 value);
  CapsuleDirection2D Direction() const { return direction; }
  void SetDirection(CapsuleDirection2D value);

 protected:
  void BuildShapes(physics::ShapeBuilder& out) const override;

 private:
  glm::vec2 size{0.5f, 1.0f};
  CapsuleDirection2D direction = CapsuleDirection2D::Vertical;
};

/// One outline of a polygon collider.
struct PolygonPath2D {
  std::vector<glm::vec2> points;
  void Describe(Fields& fields) { fields("points", points); }
};

/// Any simple polygon: `points` is one outline, concave allowed, split into convex pieces;
/// `paths` adds more outlines, each split the same way.
class PolygonCollider2D : public Collider {
 public:
  void Describe(Fields& fields) override;
  const std::vector<glm::vec2>& Points() const { return points; }
  void SetPoints(std::vector<glm::vec2> value);
  const std::vector<PolygonPath2D>& Paths() const { return paths; }
  void SetPaths(std::vector<PolygonPath2D> value);

 protected:
  void BuildShapes(physics::ShapeBuilder& out) const override;

 private:
  std::vector<glm::vec2> points;
  std::vector<PolygonPath2D> paths;
};

/// An open line of two-sided segments.
class EdgeCollider2D : public Collider {
 public:
  void Describe(Fields& fields) override;
  const std::vector<glm::vec2>& Points() const { return points; }
  void SetPoints(std::vector<glm::vec2> value);
  float EdgeRadius() const { return edgeRadius; }
  void SetEdgeRadius(float value);

 protected:
  void BuildShapes(physics::ShapeBuilder& out) const override;

 private:
  std::vector<glm::vec2> points{{-0.5f, 0.0f}, {0.5f, 0.0f}};
  float edgeRadius = 0.0f;
};

}  // namespace engine
