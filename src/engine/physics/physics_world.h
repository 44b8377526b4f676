#pragma once
// The scene's 2D physics: one Box2D world, stepped once per physics step of the scene.
//
// Each Step: objects that code moved since their body last saw them teleport their bodies (and
// everything nested under them), pending bodies, colliders and joints are built in creation
// order, Box2D steps by kStepSeconds, every non-static body's pose is written back to its object
// (parents before children), then trigger and collision events are delivered in a stable order.
// Queries see the world as of the last step plus any moves made since.
//
// Get it with scene.System<PhysicsWorld>(); Physics2D::World() gives the current scene's.

#include <glm/vec2.hpp>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/layers.h"
#include "engine/core/scene.h"
#include "engine/physics/physics_types.h"

namespace engine {

namespace physics {
class WorldImpl;
}

inline constexpr float kQueryDistanceInfinity = 1.0e6f;  // world units: further than any battle

class PhysicsWorld : public SceneSystem {
 public:
  PhysicsWorld();
  ~PhysicsWorld() override;

  void Step() override;
  /// A fresh world: bodies, contacts and counters start over; settings and the layer matrix stay.
  /// Live components are rebuilt in the new world at their objects' poses.
  void Reset();
  /// Pushes moves made by code and builds pending bodies, colliders and joints; queries call it.
  void Sync();
  /// FNV-1a over the bit patterns of every body's position, angle and velocities, in creation order.
  uint64_t Hash() const;
  uint64_t StepCount() const;
  /// Milliseconds that Box2D spent inside its last step, by its own clock: the solver alone,
  /// without the sync before it or the write-back and contact events after it. For benchmarks.
  float LastBox2DStepMs() const;
  int BodyCount() const;

  glm::vec2 Gravity() const;
  void SetGravity(glm::vec2 gravity);
  /// Whether queries report trigger colliders (on by default).
  bool QueriesHitTriggers() const;
  void SetQueriesHitTriggers(bool hit);

  // The layer collision matrix; every pair collides until told otherwise.
  void SetLayerCollision(int layerA, int layerB, bool collide);
  void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true) { SetLayerCollision(layerA, layerB, !ignore); }
  bool GetLayerCollision(int layerA, int layerB) const;
  /// The layers a collider on this layer collides with.
  LayerMask CollisionMask(int layer) const;

  // Queries. Colliders whose layer is not in the mask are not seen. A ray or cast that starts
  // inside a collider hits it at distance 0 with the normal against the direction.
  RaycastHit2D Raycast(glm::vec2 origin, glm::vec2 direction, float distance = kQueryDistanceInfinity,
                       LayerMask mask = LayerMask::Everything());
  /// Every collider on the ray once (its nearest hit), nearest first, ties by creation.
  std::vector<RaycastHit2D> RaycastAll(glm::vec2 origin, glm::vec2 direction, float distance = kQueryDistanceInfinity,
                                       LayerMask mask = LayerMask::Everything());
  RaycastHit2D Linecast(glm::vec2 start, glm::vec2 end, LayerMask mask = LayerMask::Everything());
  /// A box (size, rotation in degrees) moved along the direction; the first collider it touches.
  RaycastHit2D BoxCast(glm::vec2 origin, glm::vec2 size, float degrees, glm::vec2 direction,
                       float distance = kQueryDistanceInfinity, LayerMask mask = LayerMask::Everything());
  RaycastHit2D CircleCast(glm::vec2 origin, float radius, glm::vec2 direction, float distance = kQueryDistanceInfinity,
                          LayerMask mask = LayerMask::Everything());
  /// The overlapping collider created first, or null.
  Collider* OverlapBox(glm::vec2 center, glm::vec2 size, float degrees, LayerMask mask = LayerMask::Everything());
  /// Every overlapping collider, in creation order.
  std::vector<Collider*> OverlapBoxAll(glm::vec2 center, glm::vec2 size, float degrees,
                                       LayerMask mask = LayerMask::Everything());
  Collider* OverlapCircle(glm::vec2 center, float radius, LayerMask mask = LayerMask::Everything());
  std::vector<Collider*> OverlapCircleAll(glm::vec2 center, float radius, LayerMask mask = LayerMask::Everything());
  Collider* OverlapPoint(glm::vec2 point, LayerMask mask = LayerMask::Everything());
  std::vector<Collider*> OverlapPointAll(glm::vec2 point, LayerMask mask = LayerMask::Everything());
  /// Closest points of two colliders.
  ColliderDistance2D Distance(const Collider& a, const Collider& b);

  physics::WorldImpl& Impl() { return *impl_; }

 private:
  std::unique_ptr<physics::WorldImpl> impl_;
};

/// The current scene's physics, for game code that has no scene at hand.
class Physics2D {
 public:
  static PhysicsWorld& World();
  static ColliderDistance2D Distance(const Collider& a, const Collider& b) { return World().Distance(a, b); }
};

}  // namespace engine
