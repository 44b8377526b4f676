#pragma once
// A body that the physics world moves. Colliders on this object and below it (down to the next
// body) make up its shape; the world writes the body's pose back to the object after each step,
// and a move of the object by code teleports the body.
//
// Everything here can change at run time. Until the world has built the body (at the next step
// or query), reads return the values set on the component.

#include <glm/vec2.hpp>

#include "engine/core/component.h"
#include "engine/physics/physics_types.h"

namespace engine {

namespace physics {
struct BodyRecord;
class WorldImpl;
}  // namespace physics

ENGINE_ENUM(RigidbodyType2D, uint8_t, Dynamic, Kinematic, Static)
/// Drawing reads the pose of the last step; there is no smoothing between steps.
ENGINE_ENUM(RigidbodyInterpolation2D, uint8_t, None)
/// Continuous also sweeps against other moving bodies (bullets); every body sweeps against static ones.
ENGINE_ENUM(CollisionDetectionMode2D, uint8_t, Discrete, Continuous)
/// Force lasts one step; Impulse changes the velocity at once.
ENGINE_ENUM(ForceMode2D, uint8_t, Force, Impulse)

struct RigidbodyConstraints2D {
  bool freezePositionX = false;
  bool freezePositionY = false;
  bool freezeRotation = false;

  void Describe(Fields& fields) {
    fields("freezePositionX", freezePositionX);
    fields("freezePositionY", freezePositionY);
    fields("freezeRotation", freezeRotation);
  }
  bool operator==(const RigidbodyConstraints2D&) const = default;
};

class Rigidbody2D : public Component {
 public:
  Rigidbody2D() = default;
  Rigidbody2D(const Rigidbody2D& other) = default;
  ~Rigidbody2D() override;

  void Describe(Fields& fields) override;
  void OnEnable() override;
  void OnDisable() override;

  RigidbodyType2D BodyType() const { return bodyType; }
  void SetBodyType(RigidbodyType2D type);

  /// Kilograms. With auto mass, the colliders' densities decide and SetMass is ignored.
  float Mass() const;
  void SetMass(float kilograms);
  bool UseAutoMass() const { return useAutoMass; }
  void SetUseAutoMass(bool automatic);
  /// Offset of the centre of mass from the one the colliders give, in the object's local units.
  glm::vec2 CenterOfMass() const { return centerOfMass; }
  void SetCenterOfMass(glm::vec2 offset);
  glm::vec2 WorldCenterOfMass() const;
  /// Rotational inertia about the centre of mass, kg·m².
  float Inertia() const;

  float GravityScale() const { return gravityScale; }
  void SetGravityScale(float scale);
  /// Linear and angular damping, per second.
  float Drag() const { return drag; }
  void SetDrag(float perSecond);
  float AngularDrag() const { return angularDrag; }
  void SetAngularDrag(float perSecond);
  const RigidbodyConstraints2D& Constraints() const { return constraints; }
  void SetConstraints(const RigidbodyConstraints2D& value);
  CollisionDetectionMode2D CollisionDetection() const { return collisionDetection; }
  void SetCollisionDetection(CollisionDetectionMode2D mode);
  RigidbodyInterpolation2D Interpolation() const { return interpolation; }

  /// World units a second.
  glm::vec2 Velocity() const;
  void SetVelocity(glm::vec2 velocity);
  /// Degrees a second, counter-clockwise.
  float AngularVelocity() const;
  void SetAngularVelocity(float degreesPerSecond);
  /// The velocity of the body at a world point.
  glm::vec2 GetPointVelocity(glm::vec2 worldPoint) const;

  /// The body's pose as the world has it (the object's pose once written back).
  glm::vec2 Position() const;
  float Rotation() const;  // degrees in [0, 360)

  void AddForce(glm::vec2 force, ForceMode2D mode = ForceMode2D::Force);
  void AddForceAtPosition(glm::vec2 force, glm::vec2 worldPoint, ForceMode2D mode = ForceMode2D::Force);
  /// Newton-metres (Force) or N·m·s (Impulse), counter-clockwise.
  void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);
  /// Moves the body to this world position over the next step, pushing what is in the way.
  void MovePosition(glm::vec2 position);
  /// Turns the body to this world angle (degrees) over the next step.
  void MoveRotation(float degrees);

  void Sleep();
  void WakeUp();
  bool IsSleeping() const;
  bool IsAwake() const { return !IsSleeping(); }
  /// True once the world has a Box2D body for this component.
  bool HasBody() const;

 private:
  friend class physics::WorldImpl;
  bool Refuse(bool finite, const char* what) const;

  RigidbodyType2D bodyType = RigidbodyType2D::Dynamic;
  bool useAutoMass = true;
  float mass = 1.0f;
  glm::vec2 centerOfMass{0.0f};
  float gravityScale = 1.0f;
  float drag = 0.0f;
  float angularDrag = 0.0f;
  RigidbodyConstraints2D constraints;
  CollisionDetectionMode2D collisionDetection = CollisionDetectionMode2D::Discrete;
  RigidbodyInterpolation2D interpolation = RigidbodyInterpolation2D::None;
  glm::vec2 velocity{0.0f};
  float angularVelocity = 0.0f;  // degrees a second

  Transient<physics::BodyRecord*> record_;
  mutable Transient<bool> refusedLogged_;
};

}  // namespace engine
