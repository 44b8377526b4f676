/*
 * Mirrors the scene's bodies, colliders and joints into a Box2D world, steps that world and writes
 * the resulting poses back to the objects. Components own records kept in creation order; most
 * changes only mark a record, and Sync later turns the marks into Box2D calls: bodies, then
 * colliders, masses and joints, since each stage builds on the one before. Step runs Sync, the
 * solver, WriteBack and the contact delivery in that order. The Box2D world is created on first
 * need, and after Reset drops it the next Sync rebuilds it from the records. PhysicsWorld, at the
 * end, checks arguments and forwards to WorldImpl, which holds the shared state.
 */
#include "engine/physics/physics_world.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "engine/base/log.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/joint2d.h"
#include "engine/physics/physics_internal.h"
#include "engine/physics/rigidbody2d.h"

namespace engine {
namespace physics {
namespace {

constexpr uint64_t kFnvOffset = 14695981039346656037ull;
constexpr uint64_t kFnvPrime = 1099511628211ull;
// A box has m(w² + h²) / 12 about its centre, so 1 · (1 + 1) / 12 = 1/6. ApplyMass uses it for
// dynamic bodies that have no mass of their own.
constexpr float kMasslessInertia = 1.0f / 6.0f;  // kg·m² of a 1 kg unit square about its centre

// Bit for bit on purpose: any change of a transform counts, -0 for +0 included.
bool SameMatrix(const glm::mat3& a, const glm::mat3& b) {
  // With ==, a NaN element would differ from itself and count as a change every time; equal bytes
  // do not.
  return std::memcmp(&a, &b, sizeof(glm::mat3)) == 0;  // NOLINT(bugprone-suspicious-memory-comparison)
}

// A root object has depth 0 and its child 1. WriteBack sorts by this to place parents first.
int Depth(const Object& object) {
  int depth = 0;
  for (const Object* o = object.Parent(); o; o = o->Parent()) ++depth;
  return depth;
}

b2BodyType ToB2(RigidbodyType2D type) {
  switch (type) {
    case RigidbodyType2D::Kinematic: return b2_kinematicBody;
    case RigidbodyType2D::Static: return b2_staticBody;
    default: return b2_dynamicBody;
  }
}

// Keeps the list sorted by creation id, whatever the order of registration: with ids 3 and 7
// present, 5 goes between them. Sync, Step and Hash walk these lists, so their order follows
// creation and not the moment a component was enabled.
template <class R>
void InsertById(std::vector<std::unique_ptr<R>>& list, std::unique_ptr<R> record) {
  auto at = std::lower_bound(list.begin(), list.end(), record->id,
                             [](const std::unique_ptr<R>& r, uint64_t id) { return r->id < id; });
  list.insert(at, std::move(record));
}

// The list owns its records, so erasing destroys the record and the pointer must not be used
// afterwards. A record that is not in the list is ignored.
template <class R>
void EraseRecord(std::vector<std::unique_ptr<R>>& list, R* record) {
  auto at = std::find_if(list.begin(), list.end(), [record](const std::unique_ptr<R>& r) { return r.get() == record; });
  if (at != list.end()) list.erase(at);
}

template <class R>
void InsertPointerById(std::vector<R*>& list, R* record) {
  auto at = std::lower_bound(list.begin(), list.end(), record->id, [](R* r, uint64_t id) { return r->id < id; });
  list.insert(at, record);
}

}  // namespace

// The same composition as the object's own: translate, rotate, scale.
glm::mat3 ScaleMatrix(glm::vec2 scale) {
  glm::mat3 m(1.0f);
  m[0][0] = scale.x;
  m[1][1] = scale.y;
  return m;
}

// The world scale as a product of local scales, mirror in x: exact under any rotation of the
// parents, so it changes only when a scale does.
glm::vec2 WorldScale(const Object& object) {
  glm::vec2 scale(1.0f);
  for (const Object* o = &object; o; o = o->Parent()) scale *= glm::vec2(o->LocalScale());
  // Negating both axes is a half turn, so it keeps the handedness: (2, -3) becomes (-2, 3), still
  // mirrored, and (-2, -3) becomes (2, 3), not mirrored.
  if (scale.y < 0.0f) scale = -scale;
  return scale;
}

glm::mat3 ChainMatrix(const Object& bodyObject, const Object& object) {
  glm::mat3 chain(1.0f);
  // Each parent multiplies from the left, so the result takes points of the object into the space
  // of the body's object. The body object's own matrix is left out, and the chain is the identity
  // when both are the same object.
  for (const Object* o = &object; o && o != &bodyObject; o = o->Parent()) chain = o->LocalMatrix() * chain;
  return chain;
}

// Maps an angle to [-π, π). For 3π/2: adding π gives 5π/2, the remainder is π/2, and taking π off
// leaves -π/2. fmod keeps the sign of its argument, hence the correction for negative remainders.
float WrapPi(float radians) {
  const float twoPi = 2.0f * kPi;
  float wrapped = std::fmod(radians + kPi, twoPi);
  if (wrapped < 0.0f) wrapped += twoPi;
  return wrapped - kPi;
}

WorldImpl& WorldOf(const Component& component) { return component.GetScene().System<PhysicsWorld>().Impl(); }

// Passes the verdict through and logs only the first refusal, using a flag the caller keeps;
// nothing here clears that flag.
bool AcceptFinite(const Component& component, bool& logged, bool finite, const char* what) {
  if (finite) return true;
  if (!logged) {
    logged = true;
    Log::Error("{}: {} refused {} that is not a number",
               component.ObjPtr() ? component.Obj().Path() : std::string("(none)"), component.TypeName(), what);
  }
  return false;
}

// All bits set: every layer collides with every other until SetLayerCollision clears a pair.
WorldImpl::WorldImpl() { matrix.fill(0xFFFFFFFFu); }

WorldImpl::~WorldImpl() {
  // Components that outlive the world (never: the scene destroys objects first) lose their records.
  for (auto& b : bodies) b->component->record_.value = nullptr;
  for (auto& c : colliders) c->component->record_.value = nullptr;
  for (auto& j : joints) j->component->record_.value = nullptr;
}

// Does nothing once the world exists. The world keeps raw pointers to this object as its listener
// and filter. The ground is a default, static body at the origin, which the freeze joints use as
// their fixed end.
void WorldImpl::EnsureWorld() {
  if (world_) return;
  world_ = std::make_unique<b2World>(ToB2(gravity));
  world_->SetContactListener(this);
  world_->SetContactFilter(this);
  world_->SetDestructionListener(this);
  b2BodyDef def;
  ground_ = world_->CreateBody(&def);
}

// ---------------------------------------------------------------------------------------------
// Registration

BodyRecord* WorldImpl::AddBody(Rigidbody2D& component) {
  // Makes the next Sync take the full pass, which is the one that builds bodies; SyncMoved only
  // handles records that already have one.
  changed_ = true;
  scene_ = component.Obj().GetScene();
  component.Obj().WatchMoves(true);
  auto record = std::make_unique<BodyRecord>();
  record->component = &component;
  record->id = component.CreationId();
  BodyRecord* raw = record.get();
  InsertById(bodies, std::move(record));
  writeOrderDirty_ = true;
  Reattach(component.Obj());
  // The component's record_ is not set here. Until it is, ResolveBody passes over this body.
  return raw;
}

// Takes down what hangs on the body before the body itself, because Box2D destroys the joints and
// fixtures of a body along with it and the records would keep dead pointers. The loops run over
// copies of the lists, since Detach erases from the original.
void WorldImpl::RemoveBody(BodyRecord* record) {
  changed_ = true;
  record->component->Obj().WatchMoves(false);
  for (JointRecord* j : std::vector<JointRecord*>(record->joints)) DestroyJoint(*j);
  DestroyFreeze(*record);
  for (ColliderRecord* c : std::vector<ColliderRecord*>(record->colliders)) Detach(*c);
  if (record->body) {
    // The current motion goes back into the component, so that a later BuildBody starts from it.
    Rigidbody2D& rb = *record->component;
    rb.velocity = ToGlm(record->body->GetLinearVelocity());
    rb.angularVelocity = record->body->GetAngularVelocity() * kRadToDeg;
    world_->DestroyBody(record->body);
    record->body = nullptr;
  }
  // From here ResolveBody skips this body, so the colliders marked by Reattach find the next body
  // above or get one of their own.
  record->component->record_.value = nullptr;
  Reattach(record->component->Obj());
  EraseRecord(bodies, record);
  writeOrderDirty_ = true;
}

ColliderRecord* WorldImpl::AddCollider(Collider& component) {
  changed_ = true;
  scene_ = component.Obj().GetScene();
  component.Obj().WatchMoves(true);
  auto record = std::make_unique<ColliderRecord>();
  record->component = &component;
  record->id = component.CreationId();
  record->serial = ++serials_;
  record->layer = component.Obj().Layer();
  ColliderRecord* raw = record.get();
  InsertById(colliders, std::move(record));
  return raw;
}

void WorldImpl::RemoveCollider(ColliderRecord* record) {
  changed_ = true;
  record->component->Obj().WatchMoves(false);
  // Pairs end at once, so that the other side hears of it while this collider still exists.
  std::vector<Event> exits;
  std::erase_if(pairs_, [&](const Pair& pair) {
    if (pair.a != record && pair.b != record) return false;
    exits.push_back(MakeEvent(Phase::Exit, pair, record));
    return true;
  });
  Detach(*record);
  record->component->record_.value = nullptr;
  EraseRecord(colliders, record);
  // Handlers run last, when the pairs and the collider list are no longer being changed here and
  // the record has left both.
  for (const Event& e : exits) Deliver(e);
}

JointRecord* WorldImpl::AddJoint(Joint2D& component) {
  changed_ = true;
  auto record = std::make_unique<JointRecord>();
  record->component = &component;
  record->id = component.CreationId();
  JointRecord* raw = record.get();
  InsertById(joints, std::move(record));
  return raw;
}

void WorldImpl::RemoveJoint(JointRecord* record) {
  changed_ = true;
  DestroyJoint(*record);
  record->component->record_.value = nullptr;
  EraseRecord(joints, record);
}

// ---------------------------------------------------------------------------------------------
// Sync: what code changed since the last step reaches Box2D, in creation order.

BodyRecord* WorldImpl::ResolveBody(const Object& object) {
  // Finds the nearest active, registered body at or above the object. A disabled body is passed
  // over, so its colliders go to a body further up; null means the collider needs a body of its
  // own.
  for (const Object* o = &object; o; o = o->Parent()) {
    Rigidbody2D* rb = o->GetComponent<Rigidbody2D>();
    if (rb && rb->IsActiveAndEnabled() && rb->record_.value) return rb->record_.value;
  }
  return nullptr;
}

glm::mat3 WorldImpl::ToBody(const BodyRecord& body, const Object& object) {
  // A Box2D body has a position and an angle but no scale, so the body's world scale is baked into
  // the shapes. Its position and rotation are left out, as Box2D applies those itself.
  return ScaleMatrix(body.scale) * ChainMatrix(body.component->Obj(), object);
}

void WorldImpl::Sync() {
  // Box2D's world is locked while it steps, so a sync asked for from a callback must not create or
  // destroy anything. The other flag stops a sync from starting inside a sync.
  if (syncing_ || stepping_) return;
  // Nothing moved, changed layer or changed its physics since the last sync: every query of a
  // frame after the first finds the world as it was. (Each bullet's hit test is a query.)
  if (!changed_ && Object::ChangeCount() == syncedAt_) return;
  syncing_ = true;
  EnsureWorld();
  const std::vector<Object*> moved = scene_ ? scene_->TakeMoved() : std::vector<Object*>{};
  // unsettled_ means that some record could not be finished last time, for instance a body refused
  // for its pose. The full pass retries it even when nothing else changed.
  if (changed_ || unsettled_) {
    SyncAll();
    unsettled_ = Unsettled();
  } else {
    SyncMoved(moved);
  }
  syncing_ = false;
  // Cleared after the pass, so that marks set by the pass itself do not cause another one.
  changed_ = false;
  syncedAt_ = Object::ChangeCount();
}

void WorldImpl::SyncAll() {
  // seenVersion is the transform version physics last took in or wrote itself. Only a move made by
  // code differs from it, so the solver's own results never come back as teleports.
  for (auto& b : bodies) {
    if (!b->body)
      BuildBody(*b);
    else if (b->component->Obj().TransformVersion() != b->seenVersion)
      Teleport(*b);
  }
  for (auto& c : colliders) UpdateCollider(*c);
  attachmentsDirty_ = false;
  // Waits until all colliders are done, so a body whose fixtures changed several times has its
  // mass worked out once.
  for (auto& b : bodies) {
    if (b->body && b->massDirty) ApplyMass(*b);
  }
  // A dirty joint is created anew; one that only needs a refresh takes its settings in place.
  for (auto& j : joints) {
    if (j->dirty)
      BuildJoint(*j);
    else if (j->refresh && j->joint)
      ApplyJoint(*j);
  }
}

// The same work as SyncAll, in the same order, over the records that can have any: every other
// record's object kept its pose and layer, and no registration or setting changed since.
void WorldImpl::SyncMoved(const std::vector<Object*>& moved) {
  std::vector<BodyRecord*> movedBodies;
  std::vector<ColliderRecord*> movedColliders;
  for (const Object* o : moved) {
    for (const auto& component : o->Components()) {
      if (auto* rb = ComponentAs<Rigidbody2D>(component.get()); rb && rb->record_.value)
        movedBodies.push_back(rb->record_.value);
      else if (auto* collider = ComponentAs<Collider>(component.get()); collider && collider->record_.value)
        movedColliders.push_back(collider->record_.value);
    }
  }
  // Sorting restores creation order, which the list of moved objects need not have, so both passes
  // make their Box2D calls in the same order.
  const auto byId = [](const auto* a, const auto* b) { return a->id < b->id; };
  std::sort(movedBodies.begin(), movedBodies.end(), byId);
  std::sort(movedColliders.begin(), movedColliders.end(), byId);
  std::vector<BodyRecord*> touched;  // bodies whose mass or joints this sync may change
  for (BodyRecord* b : movedBodies) {
    // Teleport needs an existing Box2D body. That holds here because a body without one leaves the
    // world unsettled, and Sync then takes the full pass.
    if (b->component->Obj().TransformVersion() == b->seenVersion) continue;
    Teleport(*b);
    touched.push_back(b);
  }
  for (ColliderRecord* c : movedColliders) {
    // Noted both before and after the update: a collider that changes from body A to body B alters
    // the mass of both.
    if (c->attached) touched.push_back(c->attached);
    UpdateCollider(*c);
    if (c->attached) touched.push_back(c->attached);
  }
  std::sort(touched.begin(), touched.end(), byId);
  touched.erase(std::unique(touched.begin(), touched.end()), touched.end());
  std::vector<JointRecord*> touchedJoints;
  for (BodyRecord* b : touched) {
    if (b->body && b->massDirty) ApplyMass(*b);
    touchedJoints.insert(touchedJoints.end(), b->joints.begin(), b->joints.end());
  }
  std::sort(touchedJoints.begin(), touchedJoints.end(), byId);
  touchedJoints.erase(std::unique(touchedJoints.begin(), touchedJoints.end()), touchedJoints.end());
  for (JointRecord* j : touchedJoints) {
    if (j->dirty)
      BuildJoint(*j);
    else if (j->refresh && j->joint)
      ApplyJoint(*j);
  }
  // What this sync did not touch was settled before it.
  for (const BodyRecord* b : touched) unsettled_ = unsettled_ || !b->body || b->massDirty;
  for (const ColliderRecord* c : movedColliders) unsettled_ = unsettled_ || c->dirty;
  for (const JointRecord* j : touchedJoints) unsettled_ = unsettled_ || j->dirty || (j->refresh && j->joint);
}

bool WorldImpl::Unsettled() const {
  for (const auto& b : bodies) {
    if (!b->body || b->massDirty) return true;
  }
  for (const auto& c : colliders) {
    if (c->dirty) return true;
  }
  for (const auto& j : joints) {
    if (j->dirty || (j->refresh && j->joint)) return true;
  }
  return false;
}

// A body that comes, goes or is built changes which body the colliders at and below its object
// belong to, and no other collider's.
void WorldImpl::Reattach(const Object& top) {
  for (const auto& component : top.Components()) {
    if (auto* collider = ComponentAs<Collider>(component.get()); collider && collider->record_.value)
      collider->record_.value->reattach = true;
  }
  for (const Object* child : top.Children()) Reattach(*child);
}

void WorldImpl::ReportNaN(BodyRecord& record) {
  // One message for each record, since an unfinished body is retried on every full pass.
  if (record.nanLogged) return;
  record.nanLogged = true;
  Log::Error("{}: Rigidbody2D refused a pose that is not a number", record.component->Obj().Path());
}

void WorldImpl::BuildBody(BodyRecord& b) {
  const Object& o = b.component->Obj();
  const glm::vec2 position(o.Position());
  const float degrees = o.Rotation();
  const glm::vec2 scale = WorldScale(o);
  if (!Finite(position) || !Finite(degrees) || !Finite(scale)) {
    // The body stays null, which keeps the world unsettled, so later syncs try again until the
    // pose is finite.
    ReportNaN(b);
    return;
  }
  const Rigidbody2D& rb = *b.component;
  b2BodyDef def;
  def.type = ToB2(rb.bodyType);
  def.position = ToB2(position);
  def.angle = degrees * kDegToRad;
  def.linearVelocity = ToB2(rb.velocity);
  def.angularVelocity = rb.angularVelocity * kDegToRad;
  def.linearDamping = rb.drag;
  def.angularDamping = rb.angularDrag;
  def.gravityScale = rb.gravityScale;
  def.fixedRotation = rb.constraints.freezeRotation;
  def.bullet = rb.collisionDetection == CollisionDetectionMode2D::Continuous;
  // Lets Box2D callbacks get back to the record. The pointer stays valid when the list shifts,
  // because each record is its own heap allocation.
  def.userData.pointer = reinterpret_cast<uintptr_t>(&b);
  b.body = world_->CreateBody(&def);
  b.scale = scale;
  b.seenVersion = o.TransformVersion();
  b.massDirty = true;
  writeOrderDirty_ = true;
  // Colliders that resolved to this body before it existed have no fixtures yet; the mark makes
  // UpdateCollider look at them again.
  Reattach(o);
  if (b.pendingForce != glm::vec2(0.0f)) b.body->ApplyForceToCenter(ToB2(b.pendingForce), true);
  if (b.pendingTorque != 0.0f) b.body->ApplyTorque(b.pendingTorque, true);
  if (b.pendingImpulse != glm::vec2(0.0f)) b.body->ApplyLinearImpulseToCenter(ToB2(b.pendingImpulse), true);
  if (b.pendingAngularImpulse != 0.0f) b.body->ApplyAngularImpulse(b.pendingAngularImpulse, true);
  b.pendingForce = b.pendingImpulse = glm::vec2(0.0f);
  b.pendingTorque = b.pendingAngularImpulse = 0.0f;
  BuildFreeze(b);
}

void WorldImpl::Teleport(BodyRecord& b) {
  const Object& o = b.component->Obj();
  // Noted before the pose is checked, so a refused pose is not tried again until the object
  // changes; the body stays where it was.
  b.seenVersion = o.TransformVersion();
  writeOrderDirty_ = true;
  const glm::vec2 position(o.Position());
  const float radians = o.Rotation() * kDegToRad;
  const glm::vec2 scale = WorldScale(o);
  if (!Finite(position) || !Finite(radians) || !Finite(scale)) {
    ReportNaN(b);
    return;
  }
  b2Body* body = b.body;
  const float oldAngle = body->GetAngle();
  if (scale != b.scale) {
    // The product of the two scales is negative when exactly one axis is mirrored.
    const bool mirroredBefore = b.scale.x * b.scale.y < 0.0f;
    const bool mirroredNow = scale.x * scale.y < 0.0f;
    if (mirroredBefore != mirroredNow) {
      // The motion is mirrored along with the body: into the old frame, flip, out of the new one.
      const glm::vec2 v = ToGlm(body->GetLinearVelocity());
      const float ca = std::cos(-oldAngle), sa = std::sin(-oldAngle);
      glm::vec2 local(ca * v.x - sa * v.y, sa * v.x + ca * v.y);
      // With both angles 0, a velocity of (3, 1) becomes (-3, 1), and a spin of 90 degrees a
      // second becomes -90.
      local.x = -local.x;
      const float cb = std::cos(radians), sb = std::sin(radians);
      body->SetLinearVelocity({cb * local.x - sb * local.y, sb * local.x + cb * local.y});
      body->SetAngularVelocity(-body->GetAngularVelocity());
    }
    b.scale = scale;
    // The fixtures have the old scale baked in and must be built again; the joints are rebuilt for
    // the same change.
    for (ColliderRecord* c : b.colliders) c->dirty = true;
    for (JointRecord* j : b.joints) j->dirty = true;
  }
  // Keep Box2D's angle continuous, so joint angles do not jump by whole turns.
  body->SetTransform(ToB2(position), oldAngle + WrapPi(radians - oldAngle));
  // A sleeping body would otherwise hang at the new place without falling or noticing what it now
  // touches.
  if (body->GetType() != b2_staticBody) body->SetAwake(true);
  // The old joint is anchored to the ground at the former position and would drag the body back
  // there.
  if (b.freezeJoint) BuildFreeze(b);
}

void WorldImpl::DestroyFreeze(BodyRecord& b) {
  if (b.freezeJoint && world_) world_->DestroyJoint(b.freezeJoint);
  b.freezeJoint = nullptr;
}

void WorldImpl::BuildFreeze(BodyRecord& b) {
  DestroyFreeze(b);
  // Static and kinematic bodies are not moved by forces, so there is nothing to hold.
  if (!b.body || b.body->GetType() != b2_dynamicBody) return;
  const RigidbodyConstraints2D& c = b.component->constraints;
  // The revolute joint pins the body's origin but lets it turn; frozen rotation is handled by
  // Box2D's fixed rotation flag instead.
  if (c.freezePositionX && c.freezePositionY) {
    b2RevoluteJointDef def;
    def.Initialize(ground_, b.body, b.body->GetPosition());
    b.freezeJoint = world_->CreateJoint(&def);
  } else if (c.freezePositionX || c.freezePositionY) {
    // A wheel joint without a spring: free along the axis, free to turn.
    b2WheelJointDef def;
    // The axis given is the one that stays free: freezing x leaves (0, 1).
    def.Initialize(ground_, b.body, b.body->GetPosition(), c.freezePositionX ? b2Vec2(0.0f, 1.0f) : b2Vec2(1.0f, 0.0f));
    b.freezeJoint = world_->CreateJoint(&def);
  }
}

void WorldImpl::ApplyMass(BodyRecord& b) {
  b.massDirty = false;
  b2Body* body = b.body;
  // Starts again from the fixtures' densities, so the settings below never pile up on an earlier
  // result.
  body->ResetMassData();
  for (JointRecord* j : b.joints) j->refresh = true;
  if (body->GetType() != b2_dynamicBody) return;
  const Rigidbody2D& rb = *b.component;
  b2MassData data;
  body->GetMassData(&data);
  // Box2D reports inertia about the body's origin; the parallel axis theorem moves it to the
  // centre of mass. For 2 kg at (3, 0) with I = 20, that is 20 - 2 · 9 = 2.
  float centralInertia = data.I - data.mass * b2Dot(data.center, data.center);
  bool changed = false;
  if (data.mass <= 0.0f) {
    // Box2D leaves a dynamic body without mass unmoved by gravity: give it a unit square's.
    data.mass = 1.0f;
    data.center.SetZero();
    centralInertia = kMasslessInertia;
    changed = true;
  }
  const b2Vec2 oldCenter = data.center;
  const glm::vec2 offset = rb.centerOfMass * b.scale;
  data.center = oldCenter + ToB2(offset);
  if (!rb.useAutoMass && rb.mass > 0.0f) {
    // Inertia grows in proportion to mass when the shape stays the same: going from 2 kg to 6 kg
    // turns 2 into 6.
    centralInertia *= rb.mass / data.mass;
    data.mass = rb.mass;
  }
  if (offset == glm::vec2(0.0f) && rb.useAutoMass && !changed) return;
  // Box2D takes the inertia about the body origin.
  data.I = centralInertia > b2_epsilon ? centralInertia + data.mass * b2Dot(data.center, data.center) : 0.0f;
  // In that example the inertia handed over is 6 + 6 · 9 = 60. A body with fixed rotation has no
  // central inertia, and the epsilon test keeps rounding from giving it a tiny one.
  body->SetMassData(&data);
}

void WorldImpl::UpdateCollider(ColliderRecord& c) {
  const Object& o = c.component->Obj();
  const int layer = o.Layer();
  // A layer change affects only which contacts are allowed, so the fixtures stay and Box2D just
  // filters them again.
  if (layer != c.layer) {
    c.layer = layer;
    for (b2Fixture* f : c.fixtures) f->Refilter();
  }
  const uint64_t version = o.TransformVersion();
  if (!c.dirty && !attachmentsDirty_ && !c.reattach && version == c.seenVersion) return;
  c.reattach = false;
  BodyRecord* target = ResolveBody(o);
  if (target != c.attached) {
    // Must run while c.attached still names the old body, as the fixtures are removed from there
    // and that body's mass is marked.
    Detach(c);
    c.attached = target;
    if (target) InsertPointerById(target->colliders, &c);
    c.dirty = true;
  }
  glm::mat3 toBody;
  if (target) {
    if (!target->body) {
      c.seenVersion = version;
      return;  // built once the body is
    }
    toBody = ToBody(*target, o);
  } else {
    // Asked only because some body came or went: a collider of its own that did not move keeps
    // its pose (putting the terrain's long chains back in place cost more than the rest of it).
    if (c.ownBody && !c.dirty && version == c.seenVersion) return;
    const glm::vec2 position(o.Position());
    const float radians = o.Rotation() * kDegToRad;
    const glm::vec2 scale = WorldScale(o);
    c.seenVersion = version;
    if (!Finite(position) || !Finite(radians) || !Finite(scale)) {
      c.component->Accept(false, "a pose");
      return;
    }
    // The collider's own body carries position and rotation, so only the scale goes into the
    // shapes, and a plain move needs no new fixtures.
    toBody = ScaleMatrix(scale);
    if (!c.ownBody) {
      b2BodyDef def;
      def.position = ToB2(position);
      def.angle = radians;
      c.ownBody = world_->CreateBody(&def);
      c.dirty = true;
    } else {
      c.ownBody->SetTransform(ToB2(position), radians);
    }
  }
  c.seenVersion = version;
  // An attached collider that moves together with its body keeps the same matrix and its fixtures.
  // Only a move relative to the body, a new scale or a changed setting rebuilds them.
  if (c.dirty || !SameMatrix(toBody, c.toBody)) {
    c.toBody = toBody;
    BuildFixtures(c);
  }
}

void WorldImpl::DestroyFixtures(ColliderRecord& c) {
  b2Body* body = c.Body();
  if (body) {
    for (b2Fixture* f : c.fixtures) body->DestroyFixture(f);
  }
  c.fixtures.clear();
  // Losing fixtures changes the mass of a shared body; ApplyMass picks this up later in the sync.
  if (c.attached) c.attached->massDirty = true;
}

void WorldImpl::Detach(ColliderRecord& c) {
  DestroyFixtures(c);
  if (c.attached) std::erase(c.attached->colliders, &c);
  c.attached = nullptr;
  if (c.ownBody && world_) world_->DestroyBody(c.ownBody);
  c.ownBody = nullptr;
  c.dirty = true;
}

void WorldImpl::BuildFixtures(ColliderRecord& c) {
  DestroyFixtures(c);
  b2Body* body = c.Body();
  if (!body) return;
  // Cleared even if the builder refuses a shape below, so bad input is not rebuilt on each sync
  // but only after another change.
  c.dirty = false;
  const Collider& collider = *c.component;
  ShapeBuilder builder(c.toBody);
  collider.BuildShapes(builder);
  if (builder.Refused()) collider.Accept(false, "a shape");
  b2FixtureDef def;
  def.friction = std::max(0.0f, collider.material.friction);
  def.restitution = std::max(0.0f, collider.material.bounciness);
  def.density = std::max(0.0f, collider.density);
  def.isSensor = collider.isTrigger;
  def.userData.pointer = reinterpret_cast<uintptr_t>(&c);
  for (auto& shape : builder.Shapes()) {
    def.shape = shape.get();
    // CreateFixture clones the shape, so the builder may free its own copies when this function
    // returns.
    c.fixtures.push_back(body->CreateFixture(&def));
  }
  // Box2D resets a body's mass when a fixture with density is added, which drops the component's
  // own mass and centre until ApplyMass sets them again.
  if (c.attached) c.attached->massDirty = true;
}

// ---------------------------------------------------------------------------------------------
// The step

void WorldImpl::Step() {
  // Sync returns early when nothing changed, so the world is ensured here first.
  EnsureWorld();
  Sync();
  stepping_ = true;
  struct Restore {
    b2Body* body;
    b2Vec2 velocity;
    float angular;
  };
  std::vector<Restore> restores;
  for (auto& b : bodies) {
    if (!b->body || (!b->moveTo && !b->rotateTo)) continue;
    b2Body* body = b->body;
    // A kinematic body gets its own velocity back after the step; a dynamic one keeps what the
    // move and the solver gave it.
    if (body->GetType() == b2_kinematicBody)
      restores.push_back({body, body->GetLinearVelocity(), body->GetAngularVelocity()});
    constexpr float kPerStep = 1.0f / kStepSeconds;
    // The velocity that covers the whole gap in one step: 0.1 m in a step of, say, 0.02 s needs 5
    // m/s. Dynamic bodies can still be stopped by what they hit.
    if (b->moveTo) body->SetLinearVelocity(ToB2((b->moveTarget - ToGlm(body->GetPosition())) * kPerStep));
    // Turns the short way round: from 10 degrees to a target of 350 it goes back 20, not forward
    // 340.
    if (b->rotateTo) body->SetAngularVelocity(WrapPi(b->rotateTarget - body->GetAngle()) * kPerStep);
    body->SetAwake(true);
    b->moveTo = b->rotateTo = false;
  }
  world_->Step(kStepSeconds, kVelocityIterations, kPositionIterations);
  for (const Restore& r : restores) {
    r.body->SetLinearVelocity(r.velocity);
    r.body->SetAngularVelocity(r.angular);
  }
  // Cleared before the contacts are delivered, so handlers can query the world and have their
  // changes synced. They also see the new poses, as WriteBack runs first.
  stepping_ = false;
  ++steps;
  WriteBack();
  DeliverContacts();
}

void WorldImpl::WriteBack() {
  // The order is kept between steps and rebuilt only after a body was added, removed, built,
  // teleported or changed.
  if (writeOrderDirty_) {
    writeOrderDirty_ = false;
    writeOrder_.clear();
    for (auto& b : bodies) {
      if (!b->body) continue;
      b->depth = Depth(b->component->Obj());
      writeOrder_.push_back(b.get());
    }
    // Parents before children, so that a child's pose is set after its parent moved it.
    std::stable_sort(writeOrder_.begin(), writeOrder_.end(),
                     [](const BodyRecord* a, const BodyRecord* b) { return a->depth < b->depth; });
  }
  for (BodyRecord* b : writeOrder_) {
    if (b->body->GetType() == b2_staticBody) continue;
    b->component->Obj().SetWorldPoseFromPhysics(ToGlm(b->body->GetPosition()), b->body->GetAngle() * kRadToDeg);
  }
  // What the write-back moved was not moved by code.
  for (BodyRecord* b : writeOrder_) {
    // A second pass, so that the versions read include every change made by the pose writes above.
    if (b->body->GetType() == b2_staticBody) continue;
    b->seenVersion = b->component->Obj().TransformVersion();
    for (ColliderRecord* c : b->colliders) {
      // A dirty collider is left alone, as it will be rebuilt whatever its version.
      if (!c->dirty) c->seenVersion = c->component->Obj().TransformVersion();
    }
  }
}

void WorldImpl::Reset() {
  changed_ = true;
  for (auto& b : bodies) {
    if (b->body) {
      // Saved before the world goes, so the rebuilt bodies carry on with the same motion.
      b->component->velocity = ToGlm(b->body->GetLinearVelocity());
      b->component->angularVelocity = b->body->GetAngularVelocity() * kRadToDeg;
    }
    // The pointers are only forgotten here; dropping the world below frees the bodies, fixtures
    // and joints together.
    b->body = nullptr;
    b->freezeJoint = nullptr;
    b->joints.clear();
    b->colliders.clear();
    b->massDirty = true;
  }
  for (auto& c : colliders) {
    c->fixtures.clear();
    c->attached = nullptr;
    c->ownBody = nullptr;
    c->dirty = true;
  }
  for (auto& j : joints) {
    j->joint = nullptr;
    j->own = j->connected = nullptr;
    j->dirty = true;
  }
  // Touching pairs are dropped without Exit events.
  pairs_.clear();
  begun_.clear();
  writeOrder_.clear();
  ground_ = nullptr;
  world_.reset();
  steps = 0;
  writeOrderDirty_ = attachmentsDirty_ = true;
}

uint64_t WorldImpl::Hash() const {
  // 64-bit FNV-1a over the exact bits of each built body's pose and velocity, in creation order.
  // The smallest difference, even -0 for +0, changes the result; a world without bodies gives the
  // offset itself.
  uint64_t hash = kFnvOffset;
  auto mix = [&hash](float value) {
    uint32_t bits = std::bit_cast<uint32_t>(value);
    // Taking the low byte first by shifting makes the result independent of the machine's byte
    // order.
    for (int i = 0; i < 4; ++i) {
      hash ^= (bits >> (8 * i)) & 0xFFu;
      hash *= kFnvPrime;
    }
  };
  for (const auto& b : bodies) {
    if (!b->body) continue;
    const b2Vec2& p = b->body->GetPosition();
    const b2Vec2& v = b->body->GetLinearVelocity();
    mix(p.x);
    mix(p.y);
    mix(b->body->GetAngle());
    mix(v.x);
    mix(v.y);
    mix(b->body->GetAngularVelocity());
  }
  return hash;
}

// Only marks: the fixtures are rebuilt by the next Sync, so several changes in a row cost one
// rebuild.
void WorldImpl::ColliderChanged(ColliderRecord& record) {
  record.dirty = true;
  changed_ = true;
}

void WorldImpl::BodyChanged(BodyRecord& b) {
  changed_ = true;
  writeOrderDirty_ = true;
  // Without a Box2D body there is nothing to update; BuildBody reads these settings from the
  // component later.
  if (!b.body) return;
  const Rigidbody2D& rb = *b.component;
  if (b.body->GetType() != ToB2(rb.bodyType)) {
    b.body->SetType(ToB2(rb.bodyType));
    for (JointRecord* j : b.joints) j->refresh = true;
  }
  if (b.body->IsFixedRotation() != rb.constraints.freezeRotation)
    b.body->SetFixedRotation(rb.constraints.freezeRotation);
  b.body->SetBullet(rb.collisionDetection == CollisionDetectionMode2D::Continuous);
  b.body->SetGravityScale(rb.gravityScale);
  b.body->SetLinearDamping(rb.drag);
  b.body->SetAngularDamping(rb.angularDrag);
  BuildFreeze(b);
  b.massDirty = true;
  // Done at once, because changing the type or the fixed rotation makes Box2D recompute the mass
  // from the fixtures, losing the component's own values.
  ApplyMass(b);
}

void WorldImpl::JointChanged(JointRecord& record, bool rebuild) {
  changed_ = true;
  if (rebuild) {
    record.dirty = true;
  } else {
    record.refresh = true;
    // An existing joint takes the new settings at once; otherwise the mark waits.
    if (record.joint) ApplyJoint(record);
  }
}

void WorldImpl::SetLayerCollision(int a, int b, bool collide) {
  changed_ = true;
  if (a < 0 || b < 0 || a >= kLayerCount || b >= kLayerCount) {
    Log::Error("SetLayerCollision: no layer {} or {}", a, b);
    return;
  }
  if (collide) {
    // Both halves are set to keep the matrix symmetric: for layers 1 and 3, row 1 gets bit 3 and
    // row 3 gets bit 1.
    matrix[a] |= 1u << b;
    matrix[b] |= 1u << a;
  } else {
    matrix[a] &= ~(1u << b);
    matrix[b] &= ~(1u << a);
  }
  // Pairs already in contact would otherwise keep the old rule; this has Box2D filter them again.
  for (auto& c : colliders) {
    for (b2Fixture* f : c->fixtures) f->Refilter();
  }
}

// Box2D calls this when a joint dies because one of its bodies was destroyed, not for an explicit
// DestroyJoint. The pointer is dropped so that nobody destroys the joint twice, and a component's
// joint is marked for rebuilding.
void WorldImpl::SayGoodbye(b2Joint* joint) {
  changed_ = true;
  for (auto& j : joints) {
    if (j->joint == joint) {
      j->joint = nullptr;
      j->dirty = true;
    }
  }
  for (auto& b : bodies) {
    if (b->freezeJoint == joint) b->freezeJoint = nullptr;
  }
}

}  // namespace physics

// ---------------------------------------------------------------------------------------------
// PhysicsWorld

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<physics::WorldImpl>()) {}
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::Step() { impl_->Step(); }
void PhysicsWorld::Reset() { impl_->Reset(); }
void PhysicsWorld::Sync() { impl_->Sync(); }
uint64_t PhysicsWorld::Hash() const { return impl_->Hash(); }
uint64_t PhysicsWorld::StepCount() const { return impl_->steps; }

float PhysicsWorld::LastBox2DStepMs() const {
  // There is no world before the first sync or after Reset, and the time is then 0.
  b2World* world = impl_->World();
  return world ? world->GetProfile().step : 0.0f;
}

int PhysicsWorld::BodyCount() const {
  int count = 0;
  // Counts Rigidbody2D records that have a Box2D body; the ground and the bodies of lone colliders
  // are not included.
  for (const auto& b : impl_->bodies) count += b->body ? 1 : 0;
  return count;
}

glm::vec2 PhysicsWorld::Gravity() const { return impl_->gravity; }

void PhysicsWorld::SetGravity(glm::vec2 gravity) {
  if (!physics::Finite(gravity)) {
    Log::Error("PhysicsWorld: refused a gravity that is not a number");
    return;
  }
  // Kept here as well as in the world, because EnsureWorld creates a new world from this value.
  impl_->gravity = gravity;
  if (impl_->World()) impl_->World()->SetGravity(physics::ToB2(gravity));
}

bool PhysicsWorld::QueriesHitTriggers() const { return impl_->queriesHitTriggers; }
void PhysicsWorld::SetQueriesHitTriggers(bool hit) { impl_->queriesHitTriggers = hit; }

void PhysicsWorld::SetLayerCollision(int layerA, int layerB, bool collide) {
  impl_->SetLayerCollision(layerA, layerB, collide);
}

bool PhysicsWorld::GetLayerCollision(int layerA, int layerB) const {
  // A layer out of range collides with nothing, and the check keeps the index and the shift within
  // bounds.
  if (layerA < 0 || layerB < 0 || layerA >= kLayerCount || layerB >= kLayerCount) return false;
  return (impl_->matrix[layerA] >> layerB) & 1u;
}

LayerMask PhysicsWorld::CollisionMask(int layer) const {
  if (layer < 0 || layer >= kLayerCount) return {};
  return {impl_->matrix[layer]};
}

PhysicsWorld& Physics2D::World() {
  Scene* scene = Scene::Current();
  // Throws rather than returning null, so callers can use the reference without a check but need a
  // current scene.
  if (!scene) throw std::runtime_error("Physics2D: no current scene");
  return scene->System<PhysicsWorld>();
}

}  // namespace engine
