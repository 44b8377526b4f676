#pragma once
// Private to src/engine/physics: the Box2D side of the physics components. The only header that
// includes Box2D; nothing outside this folder includes it.

#include <box2d/b2_distance.h>
#include <box2d/box2d.h>
#include <glm/mat3x3.hpp>
#include <glm/vec2.hpp>

#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/layers.h"
#include "engine/core/lifetime.h"
#include "engine/physics/physics_types.h"

namespace engine {
class Component;
class Object;
class Joint2D;
class PhysicsWorld;
class Scene;
}  // namespace engine

namespace engine::physics {

inline constexpr int32 kVelocityIterations = 8;
inline constexpr int32 kPositionIterations = 3;
inline constexpr float kDegToRad = 0.017453292519943295f;
inline constexpr float kRadToDeg = 57.29577951308232f;
inline constexpr float kPi = 3.14159265358979f;
/// Smallest extent of a shape Box2D is handed: half again its weld tolerance, so it never asserts.
inline constexpr float kMinExtent = b2_linearSlop;
/// Points closer than this merge into one (Box2D merges at half a linear slop).
inline constexpr float kWeldDistance = 2.0f * b2_linearSlop;

inline b2Vec2 ToB2(glm::vec2 v) { return {v.x, v.y}; }
inline glm::vec2 ToGlm(const b2Vec2& v) { return {v.x, v.y}; }
inline bool Finite(float v) { return std::isfinite(v); }
inline bool Finite(glm::vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }
/// An angle in (-pi, pi].
float WrapPi(float radians);
/// An object's local transform, composed as the object composes it.
glm::mat3 LocalMatrix(const Object& object);
glm::mat3 ScaleMatrix(glm::vec2 scale);
/// The world scale as a product of local scales, mirror in x: exact under any rotation of the
/// parents, so it changes only when a scale does.
glm::vec2 WorldScale(const Object& object);
/// From an object's local space to that of an ancestor (the object itself: identity).
glm::mat3 ChainMatrix(const Object& bodyObject, const Object& object);

struct ColliderRecord;
struct JointRecord;
class WorldImpl;

struct BodyRecord {
  Rigidbody2D* component = nullptr;
  uint64_t id = 0;
  b2Body* body = nullptr;
  uint64_t seenVersion = 0;
  glm::vec2 scale{1.0f};  // the object's world scale (mirror in x), baked into fixtures and anchors
  int depth = 0;
  bool massDirty = true;
  bool nanLogged = false;
  // The body's angle as last set from the object or written back to it, radians: a body that did not
  // turn leaves the object's rotation as code set it, so degrees that do not survive the trip to
  // radians and back are not taken for a move.
  float knownAngle = 0.0f;
  std::vector<ColliderRecord*> colliders;  // attached, in creation order
  std::vector<JointRecord*> joints;        // joints on either side
  b2Joint* freezeJoint = nullptr;
  // Waiting for the body to be built.
  glm::vec2 pendingForce{0.0f};
  float pendingTorque = 0.0f;
  glm::vec2 pendingImpulse{0.0f};
  float pendingAngularImpulse = 0.0f;
  // MovePosition / MoveRotation for the next step.
  bool moveTo = false;
  glm::vec2 moveTarget{0.0f};
  bool rotateTo = false;
  float rotateTarget = 0.0f;  // radians
};

struct ColliderRecord {
  Collider* component = nullptr;
  uint64_t id = 0;
  uint64_t serial = 0;  // tells a record from a later one at the same address
  BodyRecord* attached = nullptr;
  b2Body* ownBody = nullptr;  // the static body of a collider that belongs to no Rigidbody2D
  std::vector<b2Fixture*> fixtures;
  glm::mat3 toBody{1.0f};  // object-local to body space, as the fixtures were built
  uint64_t seenVersion = 0;
  int layer = 0;
  bool dirty = true;
  bool reattach = false;  // a body at or above it came, went or was built: find its body again

  b2Body* Body() const { return attached ? attached->body : ownBody; }
};

struct JointRecord {
  Joint2D* component = nullptr;
  uint64_t id = 0;
  b2Joint* joint = nullptr;
  BodyRecord* own = nullptr;
  BodyRecord* connected = nullptr;
  bool dirty = true;
  bool refresh = false;
  bool hasReference = false;
  float referenceLocal = 0.0f;  // radians, in the joint's frame
  float mirror = 1.0f;          // -1 when built under a mirror
  bool distanceSet = false;
  bool attempted = false;
};

/// Collects a collider's shapes, placed in its body's space and checked so that Box2D never sees
/// a degenerate one.
class ShapeBuilder {
 public:
  explicit ShapeBuilder(const glm::mat3& toBody);
  void Circle(glm::vec2 center, float radius);
  /// A convex outline (its hull is taken); `radius` rounds it outward.
  void Polygon(const std::vector<glm::vec2>& points, float radius = 0.0f);
  void Box(glm::vec2 center, glm::vec2 size, float radius = 0.0f);
  /// A one-sided chain; things collide with the right side of travel (counter-clockwise loops:
  /// the outside).
  void Chain(const std::vector<glm::vec2>& points, bool loop);
  /// Two-sided segments.
  void Edges(const std::vector<glm::vec2>& points, float radius);
  /// Marks a value that is not a number.
  void Refuse() { refused_ = true; }

  bool Refused() const { return refused_; }
  std::vector<std::unique_ptr<b2Shape>>& Shapes() { return shapes_; }

 private:
  glm::vec2 Place(glm::vec2 local) const;
  float ScaleOfRadius() const;
  bool Mirrored() const;

  glm::mat3 toBody_;
  bool refused_ = false;
  std::vector<std::unique_ptr<b2Shape>> shapes_;
};

/// What a joint component needs to fill its Box2D definition.
class JointBuilder {
 public:
  JointBuilder(WorldImpl& world, JointRecord& record, b2Body* bodyA, b2Body* bodyB);

  WorldImpl& world;
  JointRecord& record;
  b2Body* bodyA;  // the connected body, or the world's ground
  b2Body* bodyB;  // this joint's own body
  b2Vec2 localAnchorA{0.0f, 0.0f};
  b2Vec2 localAnchorB{0.0f, 0.0f};
  float mirror = 1.0f;
  bool valid = true;  // false when a scale of 0 makes an axis meaningless
  b2Joint* joint = nullptr;

  /// A unit axis in bodyA's space from degrees in the connected object's frame.
  b2Vec2 AxisInA(float degrees);
  /// The world reference angle (bodyB - bodyA) for this build, from the one first captured.
  float ReferenceAngle();
  /// Connected-frame scale (world: 1).
  glm::vec2 connectedScale{1.0f};
  void Create(b2JointDef& def, bool collideConnected);
  template <class T>
  T* Get() const {
    return static_cast<T*>(joint);
  }
};

class WorldImpl : public b2ContactListener, public b2ContactFilter, public b2DestructionListener {
 public:
  WorldImpl();
  ~WorldImpl() override;

  // Registration, from the components' OnEnable and OnDisable.
  BodyRecord* AddBody(Rigidbody2D& component);
  void RemoveBody(BodyRecord* record);
  ColliderRecord* AddCollider(Collider& component);
  void RemoveCollider(ColliderRecord* record);
  JointRecord* AddJoint(Joint2D& component);
  void RemoveJoint(JointRecord* record);

  void Sync();
  /// Something of the world changed that Sync must look at.
  void Touch() { changed_ = true; }
  void Step();
  void Reset();
  uint64_t Hash() const;

  // Changes from the components.
  void ColliderChanged(ColliderRecord& record);
  void BodyChanged(BodyRecord& record);  // type, constraints, mass settings
  void JointChanged(JointRecord& record, bool rebuild);
  void SetLayerCollision(int a, int b, bool collide);
  void ApplyMass(BodyRecord& record);

  // Queries (physics_queries.cpp).
  RaycastHit2D Raycast(glm::vec2 origin, glm::vec2 direction, float distance, LayerMask mask);
  std::vector<RaycastHit2D> RaycastAll(glm::vec2 origin, glm::vec2 direction, float distance, LayerMask mask);
  RaycastHit2D ShapeCast(const b2Shape& shape, glm::vec2 origin, float radians, glm::vec2 direction, float distance,
                         LayerMask mask);
  std::vector<Collider*> Overlap(const b2Shape& shape, glm::vec2 center, float radians, LayerMask mask, bool firstOnly);
  std::vector<Collider*> OverlapPoint(glm::vec2 point, LayerMask mask, bool firstOnly);
  Bounds2D BoundsOf(const ColliderRecord& record) const;
  glm::vec2 ClosestPoint(const ColliderRecord& record, glm::vec2 point) const;
  bool TestPoint(const ColliderRecord& record, glm::vec2 point) const;
  ColliderDistance2D Distance(const ColliderRecord& a, const ColliderRecord& b) const;
  bool IsTouching(const ColliderRecord& a, const ColliderRecord& b) const;
  bool IsTouchingLayers(const ColliderRecord& a, LayerMask mask) const;

  // Box2D callbacks.
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
  void BeginContact(b2Contact* contact) override;
  void SayGoodbye(b2Joint* joint) override;
  void SayGoodbye(b2Fixture*) override {}

  b2World* World() { return world_.get(); }
  b2Body* Ground() { return ground_; }
  static BodyRecord* ResolveBody(const Object& object);
  /// Object-local to body space for an object at or below the body's object.
  static glm::mat3 ToBody(const BodyRecord& body, const Object& object);

  glm::vec2 gravity{0.0f, -9.81f};
  std::array<uint32_t, kLayerCount> matrix;
  bool queriesHitTriggers = true;
  uint64_t steps = 0;
  std::vector<std::unique_ptr<BodyRecord>> bodies;  // creation order
  std::vector<std::unique_ptr<ColliderRecord>> colliders;
  std::vector<std::unique_ptr<JointRecord>> joints;

 private:
  struct PairKey {
    uint64_t a = 0, b = 0;  // creation ids, a < b
    bool trigger = false;
    auto operator<=>(const PairKey&) const = default;
  };
  struct Pair {
    PairKey key;
    ColliderRecord* a = nullptr;
    ColliderRecord* b = nullptr;
    glm::vec2 normal{0.0f};            // from a towards b
    glm::vec2 relativeVelocity{0.0f};  // b's velocity minus a's
    int count = 0;
    std::array<ContactPoint2D, kMaxContactPoints> points{};
  };
  enum class Phase { Enter, Stay, Exit };
  struct Event {
    Phase phase = Phase::Stay;
    Pair pair;
    // Taken when the event is made: handlers of earlier events may remove either side.
    std::array<Collider*, 2> collider{};
    std::array<LifeHandle, 2> handle{};
    std::array<uint64_t, 2> serial{};  // 0: the side is being removed, still valid for this event
    std::array<Rigidbody2D*, 2> body{};
    std::array<LifeHandle, 2> bodyHandle{};
  };
  struct Begun {
    PairKey key;
    glm::vec2 relativeVelocity;
  };

  void EnsureWorld();
  /// Looks at every record; SyncMoved looks only at the records of objects that moved since.
  void SyncAll();
  void SyncMoved(const std::vector<Object*>& moved);
  /// True when some record waits for a later sync (a body not built, a dirty collider or joint):
  /// the next sync then looks at every record again, as it would retry them.
  bool Unsettled() const;
  void BuildBody(BodyRecord& record);
  void Reattach(const Object& top);
  void Teleport(BodyRecord& record);
  void BuildFreeze(BodyRecord& record);
  void DestroyFreeze(BodyRecord& record);
  void UpdateCollider(ColliderRecord& record);
  void DestroyFixtures(ColliderRecord& record);
  void BuildFixtures(ColliderRecord& record);
  void Detach(ColliderRecord& record);
  void BuildJoint(JointRecord& record);
  void DestroyJoint(JointRecord& record);
  void ApplyJoint(JointRecord& record);
  void WriteBack();
  void GatherContacts(std::vector<Pair>& now);
  void DeliverContacts();
  Event MakeEvent(Phase phase, const Pair& pair, const ColliderRecord* removed) const;
  void Deliver(const Event& event);
  static bool SideValid(const Event& event, int side);
  void ReportNaN(BodyRecord& record);

  std::unique_ptr<b2World> world_;
  b2Body* ground_ = nullptr;
  std::vector<Pair> pairs_;  // touching as of the last step, by key
  std::vector<Begun> begun_;
  std::vector<BodyRecord*> writeOrder_;
  bool writeOrderDirty_ = true;
  bool attachmentsDirty_ = false;
  bool syncing_ = false;
  bool changed_ = true;     // a record, a pair or the world itself changed since the last sync
  bool unsettled_ = true;   // the last sync left work for the next one
  Scene* scene_ = nullptr;  // of the registered components: it notes which of their objects moved
  uint64_t syncedAt_ = 0;   // Object::ChangeCount() when the last sync ended
  bool stepping_ = false;
  // Whether a record changed since the last sync, and the objects' change stamp it saw.
  bool touched_ = true;
  uint64_t syncedStamp_ = 0;
  uint64_t serials_ = 0;
};

WorldImpl& WorldOf(const Component& component);
/// True for a finite value; otherwise logs once per component (through `logged`) that it refused a
/// value that is not a number, and answers false.
bool AcceptFinite(const Component& component, bool& logged, bool finite, const char* what);

}  // namespace engine::physics
