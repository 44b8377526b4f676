/*
 * Keeps a body's settings in component fields and forwards them to the Box2D body that the physics
 * world builds later. Two pointers decide where a call goes: record_ is set between OnEnable and
 * OnDisable, and the body inside it can still be null until the world has built it. Setters store
 * the value first, then push it to the body or report the change to the world, so a value set
 * early stays in the field. Forces and move targets have no field here; they go into the record or
 * the body and are dropped while there is no record.
 */
#include "engine/physics/rigidbody2d.h"

#include "engine/base/log.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/physics/physics_internal.h"
#include "engine/physics/physics_world.h"

namespace engine {

ENGINE_COMPONENT(Rigidbody2D);

using physics::Finite;
using physics::kDegToRad;
using physics::kRadToDeg;
using physics::ToB2;
using physics::ToGlm;

Rigidbody2D::~Rigidbody2D() = default;

void Rigidbody2D::Describe(Fields& fields) {
  fields("bodyType", bodyType);
  fields("useAutoMass", useAutoMass);
  fields("mass", mass);
  fields("centerOfMass", centerOfMass);
  fields("gravityScale", gravityScale);
  fields("drag", drag);
  fields("angularDrag", angularDrag);
  fields("constraints", constraints);
  fields("collisionDetection", collisionDetection);
  fields("interpolation", interpolation);
  fields("velocity", velocity);
  fields("angularVelocity", angularVelocity);
}

// Joins the world, which hands back a record. Its body may still be null, so later code checks the
// record and the body separately.
void Rigidbody2D::OnEnable() { record_.value = physics::WorldOf(*this).AddBody(*this); }

void Rigidbody2D::OnDisable() {
  if (record_.value) physics::WorldOf(*this).RemoveBody(record_.value);
  // Clearing the pointer sends the getters back to the fields and keeps later calls from reaching
  // a removed record.
  record_.value = nullptr;
}

// Returns true when the caller must leave at once. Callers ask before they write the field, so a
// bad number reaches neither the component nor Box2D. The flag limits the log to the first
// refusal, so a NaN produced every frame does not flood it.
bool Rigidbody2D::Refuse(bool finite, const char* what) const {
  if (finite) return false;
  if (!refusedLogged_.value) {
    refusedLogged_.value = true;
    Log::Error("{}: Rigidbody2D refused {} that is not a number", ObjPtr() ? Obj().Path() : std::string("(none)"),
               what);
  }
  return true;
}

namespace {

// Null both without a record and with a record whose body is not built yet, so callers need one
// test for the two cases.
b2Body* BodyOf(const Transient<physics::BodyRecord*>& record) { return record.value ? record.value->body : nullptr; }

}  // namespace

// Goes through the world instead of calling Box2D here, as the mass, centre of mass and constraint
// setters also do. Without a record only the field changes.
void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
  bodyType = type;
  if (record_.value) physics::WorldOf(*this).BodyChanged(*record_.value);
}

float Rigidbody2D::Mass() const {
  if (b2Body* body = BodyOf(record_)) return body->GetMass();
  return mass;
}

void Rigidbody2D::SetMass(float kilograms) {
  if (Refuse(Finite(kilograms), "a mass")) return;
  mass = kilograms;
  if (record_.value) physics::WorldOf(*this).BodyChanged(*record_.value);
}

void Rigidbody2D::SetUseAutoMass(bool automatic) {
  useAutoMass = automatic;
  if (record_.value) physics::WorldOf(*this).BodyChanged(*record_.value);
}

void Rigidbody2D::SetCenterOfMass(glm::vec2 offset) {
  if (Refuse(Finite(offset), "a centre of mass")) return;
  centerOfMass = offset;
  if (record_.value) physics::WorldOf(*this).BodyChanged(*record_.value);
}

glm::vec2 Rigidbody2D::WorldCenterOfMass() const {
  if (b2Body* body = BodyOf(record_)) return ToGlm(body->GetWorldCenter());
  // With no body to ask, the offset is measured from the object's own origin.
  return Obj().TransformPoint(centerOfMass);
}

float Rigidbody2D::Inertia() const {
  if (b2Body* body = BodyOf(record_)) {
    const b2Vec2 c = body->GetLocalCenter();
    // Box2D reports inertia about the body's origin, so the parallel axis term is taken off to get
    // it about the centre of mass. With mass 2, centre (3, 0) and a reported 20, the result is 20
    // - 2 * 9 = 2.
    return body->GetInertia() - body->GetMass() * b2Dot(c, c);
  }
  return 0.0f;
}

void Rigidbody2D::SetGravityScale(float scale) {
  if (Refuse(Finite(scale), "a gravity scale")) return;
  gravityScale = scale;
  if (b2Body* body = BodyOf(record_)) body->SetGravityScale(scale);
}

void Rigidbody2D::SetDrag(float perSecond) {
  if (Refuse(Finite(perSecond), "a drag")) return;
  // A negative damping would add speed, so -0.5 is stored and sent as 0.
  drag = std::max(0.0f, perSecond);
  if (b2Body* body = BodyOf(record_)) body->SetLinearDamping(drag);
}

void Rigidbody2D::SetAngularDrag(float perSecond) {
  if (Refuse(Finite(perSecond), "an angular drag")) return;
  angularDrag = std::max(0.0f, perSecond);
  if (b2Body* body = BodyOf(record_)) body->SetAngularDamping(angularDrag);
}

void Rigidbody2D::SetConstraints(const RigidbodyConstraints2D& value) {
  // Setting equal constraints again costs nothing, as the world is not told of a change.
  if (value == constraints) return;
  constraints = value;
  if (record_.value) physics::WorldOf(*this).BodyChanged(*record_.value);
}

void Rigidbody2D::SetCollisionDetection(CollisionDetectionMode2D mode) {
  collisionDetection = mode;
  if (b2Body* body = BodyOf(record_)) body->SetBullet(mode == CollisionDetectionMode2D::Continuous);
}

glm::vec2 Rigidbody2D::Velocity() const {
  if (b2Body* body = BodyOf(record_)) return ToGlm(body->GetLinearVelocity());
  return velocity;
}

void Rigidbody2D::SetVelocity(glm::vec2 value) {
  if (Refuse(Finite(value), "a velocity")) return;
  velocity = value;
  if (b2Body* body = BodyOf(record_)) body->SetLinearVelocity(ToB2(value));
}

float Rigidbody2D::AngularVelocity() const {
  if (b2Body* body = BodyOf(record_)) return body->GetAngularVelocity() * kRadToDeg;
  return angularVelocity;
}

// The field keeps degrees while Box2D works in radians: 180 is stored as 180 and sent as about
// 3.14. AngularVelocity converts back on reading.
void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
  if (Refuse(Finite(degreesPerSecond), "an angular velocity")) return;
  angularVelocity = degreesPerSecond;
  if (b2Body* body = BodyOf(record_)) body->SetAngularVelocity(degreesPerSecond * kDegToRad);
}

glm::vec2 Rigidbody2D::GetPointVelocity(glm::vec2 worldPoint) const {
  if (b2Body* body = BodyOf(record_)) return ToGlm(body->GetLinearVelocityFromWorldPoint(ToB2(worldPoint)));
  return velocity;
}

glm::vec2 Rigidbody2D::Position() const {
  // A move by code that the body has not seen yet wins.
  const physics::BodyRecord* record = record_.value;
  if (record && record->body && record->seenVersion == Obj().TransformVersion()) {
    return ToGlm(record->body->GetPosition());
  }
  return glm::vec2(Obj().Position());
}

float Rigidbody2D::Rotation() const {
  const physics::BodyRecord* record = record_.value;
  if (record && record->body && record->seenVersion == Obj().TransformVersion()) {
    // Box2D angles are not wrapped, and fmod keeps the sign: -450 gives -90, then 270. A tiny
    // negative remainder plus 360 can round to exactly 360, which the last line turns into 0 to
    // keep the range half open.
    float degrees = std::fmod(record->body->GetAngle() * kRadToDeg, 360.0f);
    if (degrees < 0.0f) degrees += 360.0f;
    return degrees >= 360.0f ? 0.0f : degrees;
  }
  return Obj().Rotation();
}

// Before the body exists the push is summed in the record, with forces and impulses kept apart
// because they act differently on velocity. With a body, the true argument wakes it, since a
// sleeping body would ignore the push.
void Rigidbody2D::AddForce(glm::vec2 force, ForceMode2D mode) {
  if (Refuse(Finite(force), "a force") || !record_.value) return;
  b2Body* body = record_.value->body;
  if (mode == ForceMode2D::Impulse) {
    if (body)
      body->ApplyLinearImpulseToCenter(ToB2(force), true);
    else
      record_.value->pendingImpulse += force;
  } else {
    if (body)
      body->ApplyForceToCenter(ToB2(force), true);
    else
      record_.value->pendingForce += force;
  }
}

void Rigidbody2D::AddForceAtPosition(glm::vec2 force, glm::vec2 worldPoint, ForceMode2D mode) {
  if (Refuse(Finite(force) && Finite(worldPoint), "a force") || !record_.value) return;
  b2Body* body = record_.value->body;
  if (!body) {
    // Until the body exists its centre is the object's position.
    const glm::vec2 arm = worldPoint - glm::vec2(Obj().Position());
    // The 2D cross product of arm and force, positive counter-clockwise: an arm of (2, 0) with a
    // force of (0, 3) gives 6. It is stored beside the force because the point itself is not kept.
    const float torque = arm.x * force.y - arm.y * force.x;
    if (mode == ForceMode2D::Impulse) {
      record_.value->pendingImpulse += force;
      record_.value->pendingAngularImpulse += torque;
    } else {
      record_.value->pendingForce += force;
      record_.value->pendingTorque += torque;
    }
    return;
  }
  if (mode == ForceMode2D::Impulse)
    body->ApplyLinearImpulse(ToB2(force), ToB2(worldPoint), true);
  else
    body->ApplyForce(ToB2(force), ToB2(worldPoint), true);
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
  if (Refuse(Finite(torque), "a torque") || !record_.value) return;
  b2Body* body = record_.value->body;
  if (mode == ForceMode2D::Impulse) {
    if (body)
      body->ApplyAngularImpulse(torque, true);
    else
      record_.value->pendingAngularImpulse += torque;
  } else {
    if (body)
      body->ApplyTorque(torque, true);
    else
      record_.value->pendingTorque += torque;
  }
}

// Only notes the target in the record, so it works before the body is built. A second call made
// before the target is used replaces the first; targets do not add up as forces do.
void Rigidbody2D::MovePosition(glm::vec2 position) {
  if (Refuse(Finite(position), "a position") || !record_.value) return;
  record_.value->moveTo = true;
  record_.value->moveTarget = position;
}

void Rigidbody2D::MoveRotation(float degrees) {
  if (Refuse(Finite(degrees), "a rotation") || !record_.value) return;
  record_.value->rotateTo = true;
  // The record holds radians, unlike the fields of this component.
  record_.value->rotateTarget = degrees * kDegToRad;
}

// Box2D also zeroes the velocities and pending forces of a body put to sleep this way. Without a
// body the request is not remembered.
void Rigidbody2D::Sleep() {
  if (b2Body* body = BodyOf(record_)) body->SetAwake(false);
}

void Rigidbody2D::WakeUp() {
  if (b2Body* body = BodyOf(record_)) body->SetAwake(true);
}

bool Rigidbody2D::HasBody() const { return BodyOf(record_) != nullptr; }

// Without a body the answer is false, so IsAwake reports true.
bool Rigidbody2D::IsSleeping() const {
  if (b2Body* body = BodyOf(record_)) return !body->IsAwake();
  return false;
}

}  // namespace engine
