/*
 * Turns joint components into Box2D joints and keeps the two in step. A setter stores its value,
 * then asks for a rebuild when the value is part of the joint's definition (anchors, axis,
 * connected body) or a refresh when the live joint can take it (motor, limits, spring). BuildJoint
 * resolves both bodies, fills a JointBuilder, lets the component's Build create the joint and ends
 * in ApplyJoint, whose call to Apply pushes the live values. The JointRecord carries what outlasts
 * one build, such as the mirror sign and the reference angle.
 */
#include "engine/physics/joint2d.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/physics/physics_internal.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody2d.h"

namespace engine {

ENGINE_COMPONENT(WheelJoint2D);
ENGINE_COMPONENT(HingeJoint2D);
ENGINE_COMPONENT(FixedJoint2D);
ENGINE_COMPONENT(DistanceJoint2D);
ENGINE_COMPONENT(SliderJoint2D);

using physics::Finite;
using physics::kDegToRad;
using physics::kRadToDeg;
using physics::ToB2;
using physics::ToGlm;

namespace physics {

// Reads mirror and joint from the record at construction, so BuildJoint must set j.mirror before
// it makes a builder.
JointBuilder::JointBuilder(WorldImpl& worldImpl, JointRecord& jointRecord, b2Body* a, b2Body* b)
    : world(worldImpl), record(jointRecord), bodyA(a), bodyB(b), mirror(jointRecord.mirror), joint(jointRecord.joint) {}

// Scales the direction by the connected object's scale and normalises it again, so the axis
// follows a stretched or flipped object. At 45 degrees with scale (2, 1), (0.707, 0.707) becomes
// (1.414, 0.707) and then (0.894, 0.447), about 26.6 degrees.
b2Vec2 JointBuilder::AxisInA(float degrees) {
  const float radians = degrees * kDegToRad;
  const glm::vec2 axis = glm::vec2(std::cos(radians), std::sin(radians)) * connectedScale;
  const float length = std::sqrt(axis.x * axis.x + axis.y * axis.y);
  // Written as a negated comparison so that a NaN length is refused too. The returned axis is only
  // a placeholder: Build has to check valid before it calls Create.
  if (!(length > b2_epsilon) || !Finite(degrees)) {
    valid = false;
    return {1.0f, 0.0f};
  }
  return ToB2(axis / length);
}

// The relative angle is captured once, at the first build, and kept in the record, so a rebuild
// does not move the joint's zero. It is stored in the joint's frame: 30 degrees captured
// unmirrored comes back as -30 after the object is flipped.
float JointBuilder::ReferenceAngle() {
  const float relative = bodyB->GetAngle() - bodyA->GetAngle();
  if (!record.hasReference) {
    record.referenceLocal = mirror * relative;
    record.hasReference = true;
  }
  float reference = mirror * record.referenceLocal;
  // The bodies may carry whole turns of their own: keep the joint angle within half a turn.
  const float twoPi = 2.0f * kPi;
  // With a reference of 0 and bodies 370 degrees apart, round(370 / 360) is 1, the reference
  // becomes 360 and the joint starts at 10 degrees instead of 370.
  reference += twoPi * std::round((relative - reference) / twoPi);
  return reference;
}

// Build fills in anchors, axis and angle first; this adds what all the joints share. The result
// stays in the builder until BuildJoint copies it to the record.
void JointBuilder::Create(b2JointDef& def, bool collideConnected) {
  def.bodyA = bodyA;
  def.bodyB = bodyB;
  def.collideConnected = collideConnected;
  // The joint holds the record's address, so the record must not move while the joint lives.
  def.userData.pointer = reinterpret_cast<uintptr_t>(&record);
  joint = world.World()->CreateJoint(&def);
}

// Works on a record that was never built, since each step checks its pointer. It leaves dirty set,
// so a caller that wants the joint to stay away must clear the flag afterwards. The reference
// angle and the measured distance survive.
void WorldImpl::DestroyJoint(JointRecord& j) {
  if (j.joint && world_) world_->DestroyJoint(j.joint);
  j.joint = nullptr;
  if (j.own) std::erase(j.own->joints, &j);
  if (j.connected) std::erase(j.connected->joints, &j);
  j.own = j.connected = nullptr;
  j.dirty = true;
}

// Returns early in two ways: with dirty still set when a body is not ready yet and the build
// should be tried again, and with dirty cleared when trying again would change nothing.
void WorldImpl::BuildJoint(JointRecord& j) {
  DestroyJoint(j);
  Joint2D& joint = *j.component;
  const Object& object = joint.Obj();
  BodyRecord* own = ResolveBody(object);
  // Limits the error messages below to the first attempt, as a waiting joint can come through here
  // many times.
  const bool first = !j.attempted;
  j.attempted = true;
  if (!own) {
    // Built without any body is a mistake in the data; losing the body later is not.
    if (first && !object.GetComponentInParent<Rigidbody2D>()) {
      Log::Error("{}: {} needs a Rigidbody2D on its object or above it", object.Path(), joint.TypeName());
    }
    return;  // waits for a body
  }
  if (!own->body) return;
  BodyRecord* connected = nullptr;
  // A nonzero generation means that a connected body was set at some time. This tells a destroyed
  // body, which ends the joint, from none at all, which ties the joint to the world.
  if (joint.connectedBody.Handle().generation != 0) {
    Rigidbody2D* rb = joint.connectedBody.Get();
    if (!rb) {
      j.dirty = false;  // the connected body is gone, and the joint with it
      return;
    }
    // The connected body exists but is disabled or has no Box2D body: dirty stays set and the
    // joint waits.
    if (!rb->IsActiveAndEnabled() || !rb->record_.value || !rb->record_.value->body) return;
    connected = rb->record_.value;
    // Box2D needs two different bodies for a joint.
    if (connected == own) {
      if (first) {
        Log::Error("{}: {} is connected to its own body", object.Path(), joint.TypeName());
      }
      j.dirty = false;
      return;
    }
  }

  // A negative determinant means that the object is mirrored relative to its body. Flipping x
  // alone gives -1; flipping both x and y gives +1, which is a half turn and not a mirror.
  const glm::mat3 toOwn = ToBody(*own, object);
  const float det = toOwn[0][0] * toOwn[1][1] - toOwn[0][1] * toOwn[1][0];
  j.mirror = det < 0.0f ? -1.0f : 1.0f;
  // The connected body, or the ground body without one, is always body A and this object's body is
  // B. Axes are therefore given in the connected frame, and angles measure this body against the
  // connected one.
  JointBuilder builder(*this, j, connected ? connected->body : ground_, own->body);
  builder.connectedScale = connected ? connected->scale : glm::vec2(1.0f);
  const glm::vec3 anchorB = toOwn * glm::vec3(joint.anchor, 1.0f);
  builder.localAnchorB = {anchorB.x, anchorB.y};
  // Takes the anchor's present world position into body A's frame, so each rebuild configures it
  // afresh from the current pose. The component gets the value back in unscaled object units; a
  // zero scale would divide by zero, so then only the builder has it.
  if (joint.autoConfigureConnectedAnchor) {
    const b2Vec2 worldAnchor = own->body->GetWorldPoint(builder.localAnchorB);
    builder.localAnchorA = builder.bodyA->GetLocalPoint(worldAnchor);
    const glm::vec2 s = builder.connectedScale;
    if (s.x != 0.0f && s.y != 0.0f) joint.connectedAnchor = ToGlm(builder.localAnchorA) / s;
  } else {
    builder.localAnchorA = ToB2(joint.connectedAnchor * builder.connectedScale);
  }
  // Build reads the anchors, the scale and the mirror, so all of them must be in place by now.
  joint.Build(builder);
  j.dirty = false;
  if (!builder.joint) return;  // a scale of 0 left nothing to build; a change of scale tries again
  j.joint = builder.joint;
  // Set only once a joint exists; DestroyJoint uses these two to unlink the record from the
  // bodies' lists.
  j.own = own;
  j.connected = connected;
  // Keeps each body's list sorted by joint id, so its order does not depend on when joints were
  // built: id 5 goes between 2 and 7, and returns there after a rebuild.
  auto link = [&j](BodyRecord* body) {
    auto at = std::lower_bound(body->joints.begin(), body->joints.end(), j.id,
                               [](const JointRecord* r, uint64_t id) { return r->id < id; });
    body->joints.insert(at, &j);
  };
  link(own);
  if (connected) link(connected);
  ApplyJoint(j);
}

// Without a live joint the values simply wait in the component, because BuildJoint calls this
// after creating one.
void WorldImpl::ApplyJoint(JointRecord& j) {
  j.refresh = false;
  if (!j.joint) return;
  JointBuilder builder(*this, j, j.joint->GetBodyA(), j.joint->GetBodyB());
  j.component->Apply(builder);
}

}  // namespace physics

// ---------------------------------------------------------------------------------------------
// Joint2D

Joint2D::~Joint2D() = default;

void Joint2D::Describe(Fields& fields) {
  fields("connectedBody", connectedBody);
  fields("anchor", anchor);
  fields("connectedAnchor", connectedAnchor);
  fields("autoConfigureConnectedAnchor", autoConfigureConnectedAnchor);
  fields("enableCollision", enableCollision);
}

void Joint2D::OnEnable() { record_.value = physics::WorldOf(*this).AddJoint(*this); }

// With the record pointer cleared, setters on a disabled joint only store their values.
void Joint2D::OnDisable() {
  if (record_.value) physics::WorldOf(*this).RemoveJoint(record_.value);
  record_.value = nullptr;
}

// A false result makes the setter return with the old value kept, so NaN and infinity never reach
// Box2D through a setter.
bool Joint2D::Accept(bool finite, const char* what) const {
  return physics::AcceptFinite(*this, refusedLogged_.value, finite, what);
}

// For values that are fixed when a Box2D joint is created; the joint is destroyed and made again.
void Joint2D::Rebuild() {
  if (record_.value) physics::WorldOf(*this).JointChanged(*record_.value, true);
}

void Joint2D::Refresh() {
  if (record_.value) physics::WorldOf(*this).JointChanged(*record_.value, false);
}

// A disabled Rigidbody2D is passed over and the search goes on upwards; null when no enabled one
// is found.
Rigidbody2D* Joint2D::AttachedRigidbody() const {
  for (const Object* o = ObjPtr(); o; o = o->Parent()) {
    Rigidbody2D* rb = o->GetComponent<Rigidbody2D>();
    if (rb && rb->IsActiveAndEnabled()) return rb;
  }
  return nullptr;
}

bool Joint2D::IsBuilt() const { return record_.value && record_.value->joint; }

void Joint2D::SetConnectedBody(Rigidbody2D* body) {
  connectedBody.Reset(body);
  Rebuild();
}

void Joint2D::SetAnchor(glm::vec2 value) {
  if (!Accept(Finite(value), "an anchor")) return;
  anchor = value;
  Rebuild();
}

void Joint2D::SetConnectedAnchor(glm::vec2 value) {
  if (!Accept(Finite(value), "an anchor")) return;
  connectedAnchor = value;
  Rebuild();
}

void Joint2D::SetAutoConfigureConnectedAnchor(bool value) {
  autoConfigureConnectedAnchor = value;
  Rebuild();
}

void Joint2D::SetEnableCollision(bool value) {
  enableCollision = value;
  Rebuild();
}

namespace {

// The cast is unchecked: T must be the type that the same class's Build creates. Null for a
// disabled or unbuilt joint, which the read-backs turn into 0.
template <class T>
T* Live(const physics::JointRecord* record) {
  return record && record->joint ? static_cast<T*>(record->joint) : nullptr;
}

// Turns a frequency into Box2D's stiffness and damping, which depend on the masses (or inertias)
// of both bodies at this moment. At 2 Hz and ratio 0.7 with an effective mass of 1, stiffness is
// about 158 and damping 17.6. A frequency of 0 or less gives 0 for both: no spring for a wheel, a
// rigid weld for a fixed joint.
float Stiffness(float frequency, float dampingRatio, const physics::JointBuilder& b, bool angular, float& damping) {
  float stiffness = 0.0f;
  damping = 0.0f;
  if (!(frequency > 0.0f)) return 0.0f;
  if (angular)
    b2AngularStiffness(stiffness, damping, frequency, std::max(0.0f, dampingRatio), b.bodyA, b.bodyB);
  else
    b2LinearStiffness(stiffness, damping, frequency, std::max(0.0f, dampingRatio), b.bodyA, b.bodyB);
  return stiffness;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// WheelJoint2D

void WheelJoint2D::Describe(Fields& fields) {
  Joint2D::Describe(fields);
  fields("suspension", suspension);
  fields("useMotor", useMotor);
  fields("motor", motor);
}

void WheelJoint2D::SetSuspension(const JointSuspension2D& value) {
  if (!Accept(Finite(value.frequency) && Finite(value.dampingRatio) && Finite(value.angle), "a suspension")) return;
  // Compared before the assignment overwrites the old angle. The axis is part of the definition,
  // so 90 to 80 degrees rebuilds, while 2 to 3 Hz only refreshes.
  const bool axis = value.angle != suspension.angle;
  suspension = value;
  if (axis)
    Rebuild();
  else
    Refresh();
}

void WheelJoint2D::SetUseMotor(bool value) {
  useMotor = value;
  Refresh();
}

void WheelJoint2D::SetMotor(const JointMotor2D& value) {
  if (!Accept(Finite(value.motorSpeed) && Finite(value.maxMotorTorque), "a motor")) return;
  motor = value;
  Refresh();
}

void WheelJoint2D::SetMotorSpeed(float degreesPerSecond) {
  if (!Accept(Finite(degreesPerSecond), "a motor speed")) return;
  motor.motorSpeed = degreesPerSecond;
  Refresh();
}

// The mirror sign undoes the one applied to the motor speed: under a mirror, a motor at 90 degrees
// a second runs at -90 in Box2D and reads back as 90.
float WheelJoint2D::JointSpeed() const {
  const auto* joint = Live<b2WheelJoint>(Record());
  return joint ? Record()->mirror * joint->GetJointAngularSpeed() * kRadToDeg : 0.0f;
}

// Needs no mirror sign, as the axis already carries the connected object's scale.
float WheelJoint2D::JointTranslation() const {
  const auto* joint = Live<b2WheelJoint>(Record());
  return joint ? joint->GetJointTranslation() : 0.0f;
}

void WheelJoint2D::Build(physics::JointBuilder& b) {
  b2WheelJointDef def;
  def.localAnchorA = b.localAnchorA;
  def.localAnchorB = b.localAnchorB;
  def.localAxisA = b.AxisInA(suspension.angle);
  // No joint is created for an unusable axis; BuildJoint sees the null and stops.
  if (!b.valid) return;
  b.Create(def, EnableCollision());
}

void WheelJoint2D::Apply(physics::JointBuilder& b) {
  auto* joint = b.Get<b2WheelJoint>();
  float damping = 0.0f;
  // Stiffness also writes damping, so this must run before SetDamping.
  joint->SetStiffness(Stiffness(suspension.frequency, suspension.dampingRatio, b, false, damping));
  joint->SetDamping(damping);
  joint->EnableMotor(useMotor);
  joint->SetMotorSpeed(b.mirror * motor.motorSpeed * kDegToRad);
  // A negative maximum passes the setter's finite check, so it is cut to 0 here.
  joint->SetMaxMotorTorque(std::max(0.0f, motor.maxMotorTorque));
}

// ---------------------------------------------------------------------------------------------
// HingeJoint2D

void HingeJoint2D::Describe(Fields& fields) {
  Joint2D::Describe(fields);
  fields("useMotor", useMotor);
  fields("motor", motor);
  fields("useLimits", useLimits);
  fields("limits", limits);
}

void HingeJoint2D::SetUseMotor(bool value) {
  useMotor = value;
  Refresh();
}

void HingeJoint2D::SetMotor(const JointMotor2D& value) {
  if (!Accept(Finite(value.motorSpeed) && Finite(value.maxMotorTorque), "a motor")) return;
  motor = value;
  Refresh();
}

void HingeJoint2D::SetMotorSpeed(float degreesPerSecond) {
  if (!Accept(Finite(degreesPerSecond), "a motor speed")) return;
  motor.motorSpeed = degreesPerSecond;
  Refresh();
}

void HingeJoint2D::SetUseLimits(bool value) {
  useLimits = value;
  Refresh();
}

void HingeJoint2D::SetLimits(const JointLimits2D& value) {
  if (!Accept(Finite(value.min) && Finite(value.max), "limits")) return;
  limits = value;
  Refresh();
}

// Measured from the reference angle, so it reads 0 in the pose of the first build.
float HingeJoint2D::JointAngle() const {
  const auto* joint = Live<b2RevoluteJoint>(Record());
  return joint ? Record()->mirror * joint->GetJointAngle() * kRadToDeg : 0.0f;
}

float HingeJoint2D::JointSpeed() const {
  const auto* joint = Live<b2RevoluteJoint>(Record());
  return joint ? Record()->mirror * joint->GetJointSpeed() * kRadToDeg : 0.0f;
}

void HingeJoint2D::Build(physics::JointBuilder& b) {
  b2RevoluteJointDef def;
  def.localAnchorA = b.localAnchorA;
  def.localAnchorB = b.localAnchorB;
  def.referenceAngle = b.ReferenceAngle();
  b.Create(def, EnableCollision());
}

void HingeJoint2D::Apply(physics::JointBuilder& b) {
  auto* joint = b.Get<b2RevoluteJoint>();
  // Limits may be given in either order. A min of 30 and a max of -10 become -10 to 30, and under
  // a mirror -30 to 10, which keeps the lower limit below the upper one.
  const float low = std::min(limits.min, limits.max) * kDegToRad;
  const float high = std::max(limits.min, limits.max) * kDegToRad;
  // Under a mirror the joint's angles run the other way.
  if (b.mirror > 0.0f)
    joint->SetLimits(low, high);
  else
    joint->SetLimits(-high, -low);
  joint->EnableLimit(useLimits);
  joint->EnableMotor(useMotor);
  joint->SetMotorSpeed(b.mirror * motor.motorSpeed * kDegToRad);
  joint->SetMaxMotorTorque(std::max(0.0f, motor.maxMotorTorque));
}

// ---------------------------------------------------------------------------------------------
// FixedJoint2D

void FixedJoint2D::Describe(Fields& fields) {
  Joint2D::Describe(fields);
  fields("frequency", frequency);
  fields("dampingRatio", dampingRatio);
}

void FixedJoint2D::SetFrequency(float hertz) {
  if (!Accept(Finite(hertz), "a frequency")) return;
  frequency = hertz;
  Refresh();
}

void FixedJoint2D::SetDampingRatio(float value) {
  if (!Accept(Finite(value), "a damping ratio")) return;
  dampingRatio = value;
  Refresh();
}

void FixedJoint2D::Build(physics::JointBuilder& b) {
  b2WeldJointDef def;
  def.localAnchorA = b.localAnchorA;
  def.localAnchorB = b.localAnchorB;
  def.referenceAngle = b.ReferenceAngle();
  b.Create(def, EnableCollision());
}

void FixedJoint2D::Apply(physics::JointBuilder& b) {
  auto* joint = b.Get<b2WeldJoint>();
  float damping = 0.0f;
  // Uses the angular conversion, based on the bodies' rotational inertia; the weld's spring acts
  // on the angle.
  joint->SetStiffness(Stiffness(frequency, dampingRatio, b, true, damping));
  joint->SetDamping(damping);
}

// ---------------------------------------------------------------------------------------------
// DistanceJoint2D

void DistanceJoint2D::Describe(Fields& fields) {
  Joint2D::Describe(fields);
  fields("distance", distance);
  fields("autoConfigureDistance", autoConfigureDistance);
  fields("maxDistanceOnly", maxDistanceOnly);
}

void DistanceJoint2D::SetDistance(float value) {
  if (!Accept(Finite(value), "a distance")) return;
  distance = value;
  // Otherwise a first build still to come would replace the given distance with the measured one.
  autoConfigureDistance = false;
  Refresh();
}

void DistanceJoint2D::SetMaxDistanceOnly(bool value) {
  maxDistanceOnly = value;
  Refresh();
}

void DistanceJoint2D::Build(physics::JointBuilder& b) {
  // Measures only once per record. A rebuild while the joint is stretched would otherwise adopt
  // the stretched length. Anchors at (0, 0) and (3, 4) give 5.
  if (autoConfigureDistance && !b.record.distanceSet) {
    const b2Vec2 d = b.bodyB->GetWorldPoint(b.localAnchorB) - b.bodyA->GetWorldPoint(b.localAnchorA);
    distance = d.Length();
    b.record.distanceSet = true;
  }
  b2DistanceJointDef def;
  def.localAnchorA = b.localAnchorA;
  def.localAnchorB = b.localAnchorB;
  // Box2D needs a length above zero, so zero and negative distances are raised to b2_linearSlop.
  def.length = def.minLength = def.maxLength = std::max(distance, b2_linearSlop);
  b.Create(def, EnableCollision());
}

void DistanceJoint2D::Apply(physics::JointBuilder& b) {
  auto* joint = b.Get<b2DistanceJoint>();
  const float length = std::max(distance, b2_linearSlop);
  joint->SetLength(length);
  joint->SetMaxLength(length);
  // With maxDistanceOnly the anchors may come together until b2_linearSlop; without it, a distance
  // of 5 also gives a minimum of 5.
  joint->SetMinLength(maxDistanceOnly ? b2_linearSlop : length);
}

// ---------------------------------------------------------------------------------------------
// SliderJoint2D

void SliderJoint2D::Describe(Fields& fields) {
  Joint2D::Describe(fields);
  fields("angle", angle);
  fields("useMotor", useMotor);
  fields("motor", motor);
  fields("useLimits", useLimits);
  fields("limits", limits);
}

void SliderJoint2D::SetAngle(float degrees) {
  if (!Accept(Finite(degrees), "an angle")) return;
  angle = degrees;
  // The axis is part of the joint's definition, so the live joint cannot take a new one.
  Rebuild();
}

void SliderJoint2D::SetUseMotor(bool value) {
  useMotor = value;
  Refresh();
}

void SliderJoint2D::SetMotor(const JointMotor2D& value) {
  if (!Accept(Finite(value.motorSpeed) && Finite(value.maxMotorTorque), "a motor")) return;
  motor = value;
  Refresh();
}

void SliderJoint2D::SetUseLimits(bool value) {
  useLimits = value;
  Refresh();
}

void SliderJoint2D::SetLimits(const JointLimits2D& value) {
  if (!Accept(Finite(value.min) && Finite(value.max), "limits")) return;
  limits = value;
  Refresh();
}

float SliderJoint2D::JointTranslation() const {
  const auto* joint = Live<b2PrismaticJoint>(Record());
  return joint ? joint->GetJointTranslation() : 0.0f;
}

float SliderJoint2D::JointSpeed() const {
  const auto* joint = Live<b2PrismaticJoint>(Record());
  return joint ? joint->GetJointSpeed() : 0.0f;
}

void SliderJoint2D::Build(physics::JointBuilder& b) {
  b2PrismaticJointDef def;
  def.localAnchorA = b.localAnchorA;
  def.localAnchorB = b.localAnchorB;
  def.localAxisA = b.AxisInA(angle);
  // Runs before the valid check, so the first relative angle is captured even when the axis cannot
  // be used.
  def.referenceAngle = b.ReferenceAngle();
  if (!b.valid) return;
  b.Create(def, EnableCollision());
}

void SliderJoint2D::Apply(physics::JointBuilder& b) {
  auto* joint = b.Get<b2PrismaticJoint>();
  // Sorted like the hinge's limits but neither converted nor mirrored: these are distances along
  // an axis that already carries the scale.
  joint->SetLimits(std::min(limits.min, limits.max), std::max(limits.min, limits.max));
  joint->EnableLimit(useLimits);
  joint->EnableMotor(useMotor);
  // Sliders read the shared motor struct in linear units: the speed goes in without conversion
  // from degrees, and the torque field is used as a force.
  joint->SetMotorSpeed(motor.motorSpeed);
  joint->SetMaxMotorForce(std::max(0.0f, motor.maxMotorTorque));
}

}  // namespace engine
