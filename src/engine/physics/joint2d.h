#pragma once
// Joints tie this object's body (the nearest enabled Rigidbody2D on the object or above it) to a
// connected body, or to the world when none is set. The anchor is in this object's local units;
// the connected anchor in the connected body's object's local units (world units without one).
// Axes and angles are in the connected body's object frame (the world's without one).
//
// Joint values live in the joint's own frame: under a mirrored object (x scale -1) a motor that
// turns counter-clockwise in that frame turns clockwise in the world, and read-backs (joint speed,
// angle) are given in the same frame, so a mirrored vehicle drives the other way with the same
// settings. Mirroring or scaling either object rebuilds the joint. A joint whose connected body
// is destroyed is removed from the world.

#include <glm/vec2.hpp>

#include "engine/core/component.h"
#include "engine/physics/physics_types.h"

namespace engine {

namespace physics {
struct JointRecord;
class JointBuilder;
class WorldImpl;
}  // namespace physics

/// A motor: target speed and the most it may push.
struct JointMotor2D {
  float motorSpeed = 0.0f;       // degrees a second (sliders: world units a second)
  float maxMotorTorque = 10.0f;  // N·m (sliders: N)

  void Describe(Fields& fields) {
    fields("motorSpeed", motorSpeed);
    fields("maxMotorTorque", maxMotorTorque);
  }
};

/// A spring along the suspension axis.
struct JointSuspension2D {
  float frequency = 2.0f;     // Hz; 0 leaves the wheel free along the axis
  float dampingRatio = 0.7f;  // 1 is critical damping
  float angle = 90.0f;        // axis in degrees, in the connected body's frame; 90 is its up

  void Describe(Fields& fields) {
    fields("frequency", frequency);
    fields("dampingRatio", dampingRatio);
    fields("angle", angle);
  }
};

struct JointLimits2D {
  float min = 0.0f;  // degrees (sliders: world units)
  float max = 0.0f;

  void Describe(Fields& fields) {
    fields("min", min);
    fields("max", max);
  }
};

class Joint2D : public Component {
 public:
  Joint2D() = default;
  Joint2D(const Joint2D& other) = default;
  ~Joint2D() override;

  void Describe(Fields& fields) override;
  void OnEnable() override;
  void OnDisable() override;

  Rigidbody2D* AttachedRigidbody() const;
  Rigidbody2D* ConnectedBody() const { return connectedBody.Get(); }
  void SetConnectedBody(Rigidbody2D* body);
  glm::vec2 Anchor() const { return anchor; }
  void SetAnchor(glm::vec2 value);
  glm::vec2 ConnectedAnchor() const { return connectedAnchor; }
  void SetConnectedAnchor(glm::vec2 value);
  /// When on, the connected anchor is set where the anchor is when the joint is built.
  bool AutoConfigureConnectedAnchor() const { return autoConfigureConnectedAnchor; }
  void SetAutoConfigureConnectedAnchor(bool value);
  /// Whether the two connected bodies collide with each other.
  bool EnableCollision() const { return enableCollision; }
  void SetEnableCollision(bool value);
  /// True while the joint exists in the world.
  bool IsBuilt() const;

 protected:
  /// Fills the Box2D definition for the bodies the builder has resolved.
  virtual void Build(physics::JointBuilder& builder) = 0;
  /// Pushes motor, limit and spring values to the live joint; called after Build and on change.
  virtual void Apply(physics::JointBuilder& builder) = 0;
  /// Rebuilds the joint at the next step or query.
  void Rebuild();
  /// Updates the live joint's values now, or at its build.
  void Refresh();
  bool Accept(bool finite, const char* what) const;
  physics::JointRecord* Record() const { return record_.value; }

 private:
  friend class physics::WorldImpl;
  friend class physics::JointBuilder;

  Ref<Rigidbody2D> connectedBody;
  glm::vec2 anchor{0.0f};
  glm::vec2 connectedAnchor{0.0f};
  bool autoConfigureConnectedAnchor = false;
  bool enableCollision = false;

  Transient<physics::JointRecord*> record_;
  mutable Transient<bool> refusedLogged_;
};

/// A wheel on a suspension: the wheel (this object's body) slides along the axis of the connected
/// body (the chassis) on a spring, turns freely, and a motor can drive it.
class WheelJoint2D : public Joint2D {
 public:
  void Describe(Fields& fields) override;
  const JointSuspension2D& Suspension() const { return suspension; }
  void SetSuspension(const JointSuspension2D& value);
  bool UseMotor() const { return useMotor; }
  void SetUseMotor(bool value);
  const JointMotor2D& Motor() const { return motor; }
  void SetMotor(const JointMotor2D& value);
  /// Degrees a second, counter-clockwise in the joint's frame.
  void SetMotorSpeed(float degreesPerSecond);
  /// The wheel's turning speed relative to the connected body, degrees a second, joint frame.
  float JointSpeed() const;
  /// How far the wheel is along the axis from the anchors' rest, world units.
  float JointTranslation() const;

 protected:
  void Build(physics::JointBuilder& builder) override;
  void Apply(physics::JointBuilder& builder) override;

 private:
  JointSuspension2D suspension;
  bool useMotor = false;
  JointMotor2D motor;
};

/// A pin: the two bodies turn about one point, with optional limits and motor.
class HingeJoint2D : public Joint2D {
 public:
  void Describe(Fields& fields) override;
  bool UseMotor() const { return useMotor; }
  void SetUseMotor(bool value);
  const JointMotor2D& Motor() const { return motor; }
  void SetMotor(const JointMotor2D& value);
  void SetMotorSpeed(float degreesPerSecond);
  bool UseLimits() const { return useLimits; }
  void SetUseLimits(bool value);
  const JointLimits2D& Limits() const { return limits; }
  void SetLimits(const JointLimits2D& value);
  /// This body's angle relative to the connected one, from where it was when first built.
  float JointAngle() const;
  float JointSpeed() const;

 protected:
  void Build(physics::JointBuilder& builder) override;
  void Apply(physics::JointBuilder& builder) override;

 private:
  bool useMotor = false;
  JointMotor2D motor;
  bool useLimits = false;
  JointLimits2D limits;
};

/// Holds the two bodies in their relative pose as first built; springy with a frequency above 0.
class FixedJoint2D : public Joint2D {
 public:
  void Describe(Fields& fields) override;
  float Frequency() const { return frequency; }
  void SetFrequency(float hertz);
  float DampingRatio() const { return dampingRatio; }
  void SetDampingRatio(float value);

 protected:
  void Build(physics::JointBuilder& builder) override;
  void Apply(physics::JointBuilder& builder) override;

 private:
  float frequency = 0.0f;
  float dampingRatio = 0.0f;
};

/// Keeps the anchors at a distance (at most that distance with maxDistanceOnly: a rope).
class DistanceJoint2D : public Joint2D {
 public:
  void Describe(Fields& fields) override;
  float Distance() const { return distance; }
  void SetDistance(float value);
  bool AutoConfigureDistance() const { return autoConfigureDistance; }
  bool MaxDistanceOnly() const { return maxDistanceOnly; }
  void SetMaxDistanceOnly(bool value);

 protected:
  void Build(physics::JointBuilder& builder) override;
  void Apply(physics::JointBuilder& builder) override;

 private:
  float distance = 1.0f;
  bool autoConfigureDistance = false;  // take the anchors' distance when built
  bool maxDistanceOnly = false;
};

/// Slides along an axis without turning, with optional limits and motor.
class SliderJoint2D : public Joint2D {
 public:
  void Describe(Fields& fields) override;
  float Angle() const { return angle; }
  void SetAngle(float degrees);
  bool UseMotor() const { return useMotor; }
  void SetUseMotor(bool value);
  const JointMotor2D& Motor() const { return motor; }
  void SetMotor(const JointMotor2D& value);
  bool UseLimits() const { return useLimits; }
  void SetUseLimits(bool value);
  const JointLimits2D& Limits() const { return limits; }
  void SetLimits(const JointLimits2D& value);
  float JointTranslation() const;
  float JointSpeed() const;  // world units a second

 protected:
  void Build(physics::JointBuilder& builder) override;
  void Apply(physics::JointBuilder& builder) override;

 private:
  float angle = 0.0f;  // axis in degrees, in the connected body's frame
  bool useMotor = false;
  JointMotor2D motor;
  bool useLimits = false;
  JointLimits2D limits;
};

}  // namespace engine
