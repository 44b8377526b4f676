#pragma once
// Small value types shared by the physics components: materials, bounds, contact data, and the
// wrapper that keeps a component's Box2D state out of template copies.
//
// Units: world units are metres, mass is kilograms, forces are newtons, torques newton-metres.
// Angles are degrees, counter-clockwise; angular velocities are degrees a second.

#include <glm/vec2.hpp>

#include <array>
#include <cstdint>

#include "engine/core/fields.h"

namespace engine {

class Collider;
class Rigidbody2D;
/// The engine's 2D collider base; Collider is the name the scene's contact handlers use.
using Collider2D = Collider;

/// A member that copies leave behind: the runtime state of a component that templates copy.
template <class T>
class Transient {
 public:
  Transient() = default;
  Transient(const Transient&) {}
  Transient& operator=(const Transient&) { return *this; }
  T value{};
};

/// Surface properties of a collider.
struct PhysicsMaterial2D {
  float friction = 0.4f;    // Coulomb coefficient; contacts mix by the geometric mean
  float bounciness = 0.0f;  // restitution; contacts take the larger of the two

  void Describe(Fields& fields) {
    fields("friction", friction);
    fields("bounciness", bounciness);
  }
};

/// A world-space axis-aligned box.
struct Bounds2D {
  glm::vec2 min{0.0f};
  glm::vec2 max{0.0f};

  glm::vec2 Center() const { return (min + max) * 0.5f; }
  glm::vec2 Size() const { return max - min; }
  bool Contains(glm::vec2 p) const { return p.x >= min.x && p.y >= min.y && p.x <= max.x && p.y <= max.y; }
};

/// One point of a touching pair, in world space.
struct ContactPoint2D {
  glm::vec2 point{0.0f};
  float separation = 0.0f;     // negative while overlapping
  float normalImpulse = 0.0f;  // N·s the solver applied this step
};

inline constexpr int kMaxContactPoints = 4;

/// What a collision handler learns about the other collider. The normal points from the other
/// collider towards this one (the way this one is pushed); relativeVelocity is the other body's
/// velocity minus this one's, taken before the step solved the impact for Enter, after it for Stay.
struct Collision {
  Collider* collider = nullptr;      // the other collider
  Collider* ownCollider = nullptr;   // the collider of the object being told
  Rigidbody2D* rigidbody = nullptr;  // the other collider's body, or null when it is static
  Rigidbody2D* ownRigidbody = nullptr;
  glm::vec2 normal{0.0f};
  glm::vec2 relativeVelocity{0.0f};
  int contactCount = 0;  // 0 on Exit
  std::array<ContactPoint2D, kMaxContactPoints> contacts{};
};

/// A hit of a ray or a cast shape. `collider` is null when nothing was hit.
struct RaycastHit2D {
  Collider* collider = nullptr;
  glm::vec2 point{0.0f};     // world point of the hit (a cast shape: the point of touch)
  glm::vec2 normal{0.0f};    // surface normal at the hit, pointing back against the ray
  glm::vec2 centroid{0.0f};  // cast shapes: the shape's centre when it touches; rays: the point
  float distance = 0.0f;     // world units along the direction
  float fraction = 0.0f;     // distance / the query's full distance

  explicit operator bool() const { return collider != nullptr; }
};

/// The closest points of two colliders.
struct ColliderDistance2D {
  bool isValid = false;  // false when either collider has no shape
  glm::vec2 pointA{0.0f};
  glm::vec2 pointB{0.0f};
  glm::vec2 normal{0.0f};  // from A towards B
  float distance = 0.0f;   // 0 when they overlap
};

}  // namespace engine
