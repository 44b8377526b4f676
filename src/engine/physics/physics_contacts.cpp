// Trigger and collision events: which pairs touch after a step, compared with the step before,
// delivered in the order of the pairs' creation ids.

#include <algorithm>

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics_internal.h"
#include "engine/physics/rigidbody2d.h"

namespace engine::physics {
namespace {

// Null for a fixture that carries no collider record; callers check for it.
ColliderRecord* RecordOf(b2Fixture* fixture) {
  return reinterpret_cast<ColliderRecord*>(fixture->GetUserData().pointer);
}

// Includes the body's spin: a body turning in place at 2 radians a second moves a point 3 units to
// its right at (0, 6).
glm::vec2 PointVelocity(const b2Body* body, b2Vec2 point) {
  return ToGlm(body->GetLinearVelocityFromWorldPoint(point));
}

}  // namespace

// Replaces Box2D's own filter. Fixtures without a record collide with everything.
bool WorldImpl::ShouldCollide(b2Fixture* a, b2Fixture* b) {
  const ColliderRecord* ra = RecordOf(a);
  const ColliderRecord* rb = RecordOf(b);
  if (!ra || !rb) return true;
  // Triggers are found by their own overlap pass; Box2D keeps no contacts for them.
  if (ra->component->IsTrigger() || rb->component->IsTrigger()) return false;
  // Bit n of a layer's row says whether it meets layer n: layers 3 and 5 test bit 5 of matrix[3].
  // Only one row is read, so the matrix must be symmetric for the order of the fixtures not to
  // matter.
  return (matrix[ra->layer] >> rb->layer) & 1u;
}

// Box2D calls this during the step, before the new contact is solved, which makes it the place to
// catch the impact velocity. It only records; handlers run later, from DeliverContacts.
void WorldImpl::BeginContact(b2Contact* contact) {
  const ColliderRecord* ra = RecordOf(contact->GetFixtureA());
  const ColliderRecord* rb = RecordOf(contact->GetFixtureB());
  if (!ra || !rb || contact->GetManifold()->pointCount == 0) return;
  b2WorldManifold manifold;
  contact->GetWorldManifold(&manifold);
  const b2Vec2 point = manifold.points[0];
  glm::vec2 relative =
      PointVelocity(contact->GetFixtureB()->GetBody(), point) - PointVelocity(contact->GetFixtureA()->GetBody(), point);
  PairKey key{ra->id, rb->id, false};
  // Keys put the lower id first. The velocity is that of b relative to a, so swapping the sides
  // flips its sign.
  if (ra->id > rb->id) {
    std::swap(key.a, key.b);
    relative = -relative;
  }
  begun_.push_back({key, relative});
}

// Collects solid contacts, then trigger overlaps, then sorts and merges them. The result is
// ordered by key without duplicates, which the walk in DeliverContacts relies on.
void WorldImpl::GatherContacts(std::vector<Pair>& now) {
  auto add = [&](Pair&& pair) { now.push_back(std::move(pair)); };

  for (b2Contact* contact = world_->GetContactList(); contact; contact = contact->GetNext()) {
    // Box2D lists a contact as soon as the loose bounding boxes overlap, so being in the list does
    // not mean touching.
    if (!contact->IsTouching() || !contact->IsEnabled()) continue;
    ColliderRecord* ra = RecordOf(contact->GetFixtureA());
    ColliderRecord* rb = RecordOf(contact->GetFixtureB());
    if (!ra || !rb || ra == rb) continue;
    b2WorldManifold world;
    contact->GetWorldManifold(&world);
    const b2Manifold* manifold = contact->GetManifold();
    const bool swap = ra->id > rb->id;
    Pair pair;
    pair.key = {std::min(ra->id, rb->id), std::max(ra->id, rb->id), false};
    pair.a = swap ? rb : ra;
    pair.b = swap ? ra : rb;
    // Box2D's normal points from fixture A to fixture B; after this it points from pair.a to
    // pair.b.
    pair.normal = swap ? -ToGlm(world.normal) : ToGlm(world.normal);
    const b2Body* bodyA = pair.a->Body();
    const b2Body* bodyB = pair.b->Body();
    for (int i = 0; i < manifold->pointCount && pair.count < kMaxContactPoints; ++i) {
      ContactPoint2D& point = pair.points[pair.count++];
      point.point = ToGlm(world.points[i]);
      point.separation = world.separations[i];
      point.normalImpulse = manifold->points[i].normalImpulse;
    }
    // This is the velocity after the step. DeliverContacts replaces it for new pairs with the one
    // from BeginContact.
    const b2Vec2 at = manifold->pointCount > 0 ? world.points[0] : bodyA->GetPosition();
    pair.relativeVelocity = PointVelocity(bodyB, at) - PointVelocity(bodyA, at);
    add(std::move(pair));
  }

  // Triggers: every trigger fixture against what its box overlaps. One side must belong to a
  // Rigidbody2D; two static colliders never meet.
  for (auto& owner : colliders) {
    ColliderRecord& t = *owner;
    if (!t.component->IsTrigger() || t.fixtures.empty()) continue;
    for (b2Fixture* f : t.fixtures) {
      // A chain shape has one child per link, each with its own bounding box.
      const int32 children = f->GetShape()->GetChildCount();
      for (int32 child = 0; child < children; ++child) {
        struct Query final : b2QueryCallback {
          explicit Query(uint32_t meets) : layers(meets) {}
          uint32_t layers;  // the layers that the trigger's layer meets
          std::vector<b2Fixture*> found;
          bool ReportFixture(b2Fixture* fixture) override {
            // Only what the trigger's layer meets, so that a crowd of other layers nearby costs no
            // sorting; a chain is reported once per link.
            const ColliderRecord* r = RecordOf(fixture);
            if (!r || !((layers >> r->layer) & 1u)) return true;
            if (std::find(found.begin(), found.end(), fixture) == found.end()) found.push_back(fixture);
            return true;
          }
        } query(matrix[t.layer]);
        // Finds candidates by bounding box only; b2TestOverlap below decides whether the shapes
        // really meet.
        world_->QueryAABB(&query, f->GetAABB(child));
        // The order in which Box2D's tree reports fixtures depends on its layout, so candidates
        // are put in id order.
        std::stable_sort(query.found.begin(), query.found.end(),
                         [](b2Fixture* x, b2Fixture* y) { return RecordOf(x)->id < RecordOf(y)->id; });
        for (b2Fixture* g : query.found) {
          ColliderRecord* o = RecordOf(g);
          if (!o || o == &t || g->GetBody() == f->GetBody()) continue;
          if (!t.attached && !o->attached) continue;
          // For triggers 4 and 9, the pass for 4 adds the pair and the pass for 9 skips it.
          if (o->component->IsTrigger() && o->id < t.id) continue;  // found from the other side
          if (!((matrix[t.layer] >> o->layer) & 1u)) continue;
          bool touching = false;
          const int32 otherChildren = g->GetShape()->GetChildCount();
          // One overlapping child is enough, as a trigger pair carries no contact points.
          for (int32 k = 0; k < otherChildren && !touching; ++k) {
            touching = b2TestOverlap(f->GetShape(), child, g->GetShape(), k, f->GetBody()->GetTransform(),
                                     g->GetBody()->GetTransform());
          }
          if (!touching) continue;
          Pair pair;
          pair.key = {std::min(t.id, o->id), std::max(t.id, o->id), true};
          pair.a = t.id < o->id ? &t : o;
          pair.b = t.id < o->id ? o : &t;
          add(std::move(pair));
        }
      }
    }
  }

  // One pair per two colliders: several fixtures or chain links touching merge their points.
  std::stable_sort(now.begin(), now.end(), [](const Pair& x, const Pair& y) { return x.key < y.key; });
  // Equal keys are neighbours after the sort. The first pair keeps its normal and velocity, and
  // later ones only add points until kMaxContactPoints is reached.
  std::vector<Pair> merged;
  for (Pair& pair : now) {
    if (!merged.empty() && merged.back().key == pair.key) {
      Pair& into = merged.back();
      for (int i = 0; i < pair.count && into.count < kMaxContactPoints; ++i) into.points[into.count++] = pair.points[i];
      continue;
    }
    merged.push_back(std::move(pair));
  }
  now = std::move(merged);
}

// Copies all that delivery needs, with life handles and serials, so an event can be checked after
// its colliders have gone. The side given as removed gets serial 0, which tells SideValid not to
// look for its record. An Exit has no contact points.
WorldImpl::Event WorldImpl::MakeEvent(Phase phase, const Pair& pair, const ColliderRecord* removed) const {
  Event e;
  e.phase = phase;
  e.pair = pair;
  if (phase == Phase::Exit) e.pair.count = 0;
  const ColliderRecord* sides[2] = {pair.a, pair.b};
  for (int i = 0; i < 2; ++i) {
    e.collider[i] = sides[i]->component;
    e.handle[i] = sides[i]->component->Handle();
    e.serial[i] = sides[i] == removed ? 0 : sides[i]->serial;
    e.body[i] = sides[i]->attached ? sides[i]->attached->component : nullptr;
    e.bodyHandle[i] = e.body[i] ? e.body[i]->Handle() : LifeHandle{};
  }
  return e;
}

// Walks the old and new pairs together, both sorted by key. Old {1-2, 3-4} against new {3-4, 5-6}
// gives Exit for 1-2, Stay for 3-4 and Enter for 5-6.
void WorldImpl::DeliverContacts() {
  std::vector<Pair> now;
  GatherContacts(now);
  std::sort(begun_.begin(), begun_.end(), [](const Begun& x, const Begun& y) { return x.key < y.key; });
  std::vector<Event> events;
  size_t i = 0, j = 0;
  while (i < pairs_.size() || j < now.size()) {
    if (j == now.size() || (i < pairs_.size() && pairs_[i].key < now[j].key)) {
      events.push_back(MakeEvent(Phase::Exit, pairs_[i++], nullptr));
    } else if (i == pairs_.size() || now[j].key < pairs_[i].key) {
      Pair& pair = now[j++];
      // An impact is told with the velocities from before the step resolved it.
      auto begun = std::lower_bound(begun_.begin(), begun_.end(), pair.key,
                                    [](const Begun& b, const PairKey& key) { return b.key < key; });
      if (begun != begun_.end() && begun->key == pair.key) pair.relativeVelocity = begun->relativeVelocity;
      events.push_back(MakeEvent(Phase::Enter, pair, nullptr));
    } else {
      ++i;
      events.push_back(MakeEvent(Phase::Stay, now[j++], nullptr));
    }
  }
  // The new state is in place before any handler runs, so IsTouching called from a handler answers
  // for this step. The events are a local list of copies, which handlers cannot disturb.
  pairs_ = std::move(now);
  begun_.clear();
  for (const Event& e : events) Deliver(e);
}

// The handle comes first, because the collider pointer may only be followed while it is alive. A
// different serial means that the collider has had a new record since, so the event no longer
// applies to it.
bool WorldImpl::SideValid(const Event& e, int side) {
  if (!e.handle[side].Alive()) return false;
  if (e.serial[side] == 0) return true;
  const ColliderRecord* record = e.collider[side]->record_.value;
  return record && record->serial == e.serial[side];
}

// Tells side 0 first, then side 1. On each side the collider's own object hears it, then the
// body's object if that is another one.
void WorldImpl::Deliver(const Event& e) {
  for (int side = 0; side < 2; ++side) {
    const int other = 1 - side;
    if (!SideValid(e, side) || !SideValid(e, other)) return;
    Collider& self = *e.collider[side];
    Collider& them = *e.collider[other];
    Collision collision;
    if (!e.pair.key.trigger) {
      collision.collider = &them;
      collision.ownCollider = &self;
      collision.rigidbody = e.bodyHandle[other].Alive() ? e.body[other] : nullptr;
      collision.ownRigidbody = e.bodyHandle[side].Alive() ? e.body[side] : nullptr;
      // Each side sees the normal pointing from the other collider towards itself, and the
      // velocity of the other relative to itself.
      collision.normal = side == 0 ? -e.pair.normal : e.pair.normal;
      collision.relativeVelocity = side == 0 ? e.pair.relativeVelocity : -e.pair.relativeVelocity;
      collision.contactCount = e.pair.count;
      collision.contacts = e.pair.points;
    }
    Object* objects[2] = {&self.Obj(), nullptr};
    // A collider on the same object as its body must not be told twice.
    if (e.bodyHandle[side].Alive() && &e.body[side]->Obj() != objects[0]) objects[1] = &e.body[side]->Obj();
    Scene* scene = self.Obj().GetScene();
    for (Object* object : objects) {
      if (!object) continue;
      const LifeHandle objectHandle = object->Handle();
      for (size_t k = 0;; ++k) {
        // A handler may have destroyed either side, or this object: check before touching them.
        if (!objectHandle.Alive() || !SideValid(e, side) || !SideValid(e, other)) return;
        // The size is read again on each turn and the loop goes by index, because a handler may
        // add or remove components and invalidate iterators.
        if (k >= object->Components().size()) break;
        Component* c = object->Components()[k].get();
        if (!c->IsActiveAndEnabled()) continue;
        if (e.pair.key.trigger) {
          switch (e.phase) {
            case Phase::Enter: scene->Guard(object, "OnTriggerEnter", [&] { c->OnTriggerEnter(them); }); break;
            case Phase::Stay: scene->Guard(object, "OnTriggerStay", [&] { c->OnTriggerStay(them); }); break;
            case Phase::Exit: scene->Guard(object, "OnTriggerExit", [&] { c->OnTriggerExit(them); }); break;
          }
        } else {
          switch (e.phase) {
            case Phase::Enter: scene->Guard(object, "OnCollisionEnter", [&] { c->OnCollisionEnter(collision); }); break;
            case Phase::Stay: scene->Guard(object, "OnCollisionStay", [&] { c->OnCollisionStay(collision); }); break;
            case Phase::Exit: scene->Guard(object, "OnCollisionExit", [&] { c->OnCollisionExit(collision); }); break;
          }
        }
      }
    }
  }
}

// Compares the ids only, not the trigger flag, so trigger overlaps count as touching too. Answers
// from the stored pairs, not from the bodies' present positions.
bool WorldImpl::IsTouching(const ColliderRecord& a, const ColliderRecord& b) const {
  PairKey key{std::min(a.id, b.id), std::max(a.id, b.id), false};
  for (const Pair& pair : pairs_) {
    if (pair.key.a == key.a && pair.key.b == key.b) return true;
  }
  return false;
}

// The collider may be on either side of a pair, so both are tried, each time testing the layer of
// the other one.
bool WorldImpl::IsTouchingLayers(const ColliderRecord& a, LayerMask mask) const {
  for (const Pair& pair : pairs_) {
    if (pair.a == &a && mask.Contains(pair.b->layer)) return true;
    if (pair.b == &a && mask.Contains(pair.a->layer)) return true;
  }
  return false;
}

}  // namespace engine::physics
