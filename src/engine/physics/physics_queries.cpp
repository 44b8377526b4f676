// Rays, casts and overlaps. Box2D reports hits in the order of its trees; every result here is
// sorted by distance and then by the collider's creation id, or by creation id alone.

#include <algorithm>

#include "engine/base/log.h"
#include "engine/core/object.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics_internal.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody2d.h"

namespace engine {
namespace physics {
namespace {

// The pointer in a fixture's user data is read as the ColliderRecord that owns the fixture, so it
// must hold that type and stay valid while the fixture lives. Several fixtures may lead to one
// record, which is why the queries below merge by record.
ColliderRecord* RecordOf(b2Fixture* fixture) {
  return reinterpret_cast<ColliderRecord*>(fixture->GetUserData().pointer);
}

// A zero vector comes back as zero instead of dividing by 0, and so does one holding NaN, since
// the comparison then fails. Callers read a zero result as "no direction".
glm::vec2 Normalized(glm::vec2 v) {
  const float length = std::sqrt(v.x * v.x + v.y * v.y);
  return length > 0.0f ? v / length : glm::vec2(0.0f);
}

// Whether a query with this mask sees the collider: its layer is in the mask, and it is no trigger
// unless queries hit triggers.
struct Seen {
  LayerMask mask;
  bool triggers = true;

  // The layer is the one stored in the record, so it is as fresh as the last sync. A fixture whose
  // record pointer is null is not seen.
  bool operator()(const ColliderRecord* r) const {
    return r && mask.Contains(r->layer) && (triggers || !r->component->IsTrigger());
  }
};

// Every fixture that the query sees whose tree box meets the box, once each, by collider creation.
// Filtering as Box2D reports keeps the list short in a crowd, where most boxes nearby belong to
// layers that the query does not look for.
std::vector<b2Fixture*> FixturesIn(b2World& world, const b2AABB& box, const Seen& seen) {
  // The tree's boxes are larger than the shapes inside them, so what this finds are candidates;
  // each caller runs its own exact test.
  struct Query final : b2QueryCallback {
    explicit Query(const Seen& s) : seen(s) {}
    const Seen& seen;
    std::vector<b2Fixture*> found;
    bool ReportFixture(b2Fixture* fixture) override {
      // A chain has one tree entry per segment, so Box2D can report the same fixture several times
      // in one query.
      if (seen(RecordOf(fixture)) && std::find(found.begin(), found.end(), fixture) == found.end())
        found.push_back(fixture);
      // Returning true keeps the query going; false would end it at this fixture.
      return true;
    }
  } query(seen);
  world.QueryAABB(&query, box);
  // Sorting by id also puts the fixtures of one collider next to each other. Overlap and
  // OverlapPoint depend on that: they skip repeats by comparing with the last collider found.
  std::stable_sort(query.found.begin(), query.found.end(),
                   [](b2Fixture* a, b2Fixture* b) { return RecordOf(a)->id < RecordOf(b)->id; });
  // The list is a member of the local query object, so it would be copied without the explicit
  // move.
  return std::move(query.found);
}

bool Overlaps(const b2AABB& a, const b2AABB& b) { return b2TestOverlap(a, b); }

// Hits and ids are parallel arrays: ids[i] belongs to hits[i]. An index list is sorted and both
// are rebuilt from it, so they stay in step. With fractions 0.5, 0.2, 0.5 and ids 7, 9, 3 the
// order becomes 1, 2, 0: the nearest first, then id 3 before id 7.
void SortHits(std::vector<RaycastHit2D>& hits, std::vector<uint64_t>& ids) {
  std::vector<size_t> order(hits.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
    if (hits[a].fraction != hits[b].fraction) return hits[a].fraction < hits[b].fraction;
    return ids[a] < ids[b];
  });
  std::vector<RaycastHit2D> sorted;
  std::vector<uint64_t> sortedIds;
  for (size_t i : order) {
    sorted.push_back(hits[i]);
    sortedIds.push_back(ids[i]);
  }
  hits = std::move(sorted);
  ids = std::move(sortedIds);
}

// These flags are shared by all worlds and queries, so each kind of message appears once per run
// and names just the query that met it first. Two flags keep one kind from silencing the other.
bool refusedLogged = false;
bool degenerateLogged = false;

bool Refuse(const char* query) {
  if (!refusedLogged) {
    refusedLogged = true;
    Log::Error("PhysicsWorld::{} refused a value that is not a number", query);
  }
  return false;
}

// Box2D asserts on a ray or a sweep whose end, in single precision, is its start or is no number: far
// from the origin a short ray rounds onto its start (at x = 1e8 a step is 8 units). Such a query is
// refused as a value that is not a number is.
bool Resolvable(const char* query, glm::vec2 from, glm::vec2 to) {
  // The squared length is tested, not mere inequality, because a difference can be so small that
  // its square underflows to 0, and Box2D needs that square to be positive. The caller has already
  // checked that the start is finite.
  if (Finite(to) && (ToB2(to) - ToB2(from)).LengthSquared() > 0.0f) return true;
  if (!degenerateLogged) {
    degenerateLogged = true;
    Log::Error("PhysicsWorld::{} refused a ray from ({}, {}) whose end cannot be told from its start", query, from.x,
               from.y);
  }
  return false;
}

}  // namespace

// True when any fixture contains the world point. Edge and chain shapes have no inside, so Box2D
// answers false for them. This does not sync: it sees the bodies where they last were.
bool WorldImpl::TestPoint(const ColliderRecord& record, glm::vec2 point) const {
  for (const b2Fixture* f : record.fixtures) {
    if (f->TestPoint(ToB2(point))) return true;
  }
  return false;
}

// Collects at most one hit per collider in two passes, shapes that contain the origin and then
// surfaces the ray crosses, and sorts them nearest first. Sync runs before the trees are read, so
// changes made to objects since the last step count.
std::vector<RaycastHit2D> WorldImpl::RaycastAll(glm::vec2 origin, glm::vec2 direction, float distance, LayerMask mask) {
  Sync();
  std::vector<RaycastHit2D> hits;
  // An infinite distance is allowed and cut to kQueryDistanceInfinity below; NaN is refused
  // because no later comparison would treat it sensibly.
  if (!Finite(origin) || !Finite(direction) || std::isnan(distance)) {
    Refuse("Raycast");
    return hits;
  }
  const glm::vec2 dir = Normalized(direction);
  // No direction or no length is an ordinary empty result and logs nothing.
  if (dir == glm::vec2(0.0f) || !(distance > 0.0f)) return hits;
  distance = std::min(distance, kQueryDistanceInfinity);
  std::vector<uint64_t> ids;
  // Keeps the nearest hit of each collider. If two fixtures of one collider are hit at 0.4 and
  // 0.25, the 0.25 hit stays. On a tie the earlier one stays, so a hit from the origin pass is not
  // replaced by a surface hit at the same fraction.
  auto keep = [&](ColliderRecord* r, const RaycastHit2D& hit) {
    for (size_t i = 0; i < ids.size(); ++i) {
      if (ids[i] == r->id) {
        if (hit.fraction < hits[i].fraction) hits[i] = hit;
        return;
      }
    }
    ids.push_back(r->id);
    hits.push_back(hit);
  };
  const Seen seen{mask, queriesHitTriggers};

  // Rays that start inside a shape hit it at once.
  b2AABB at;
  // The box is a point widened by the slop on each side to gather candidates; the TestPoint below
  // decides exactly.
  at.lowerBound = ToB2(origin - glm::vec2(b2_linearSlop));
  at.upperBound = ToB2(origin + glm::vec2(b2_linearSlop));
  for (b2Fixture* f : FixturesIn(*world_, at, seen)) {
    ColliderRecord* r = RecordOf(f);
    // Box2D's ray cast reports no hit for a circle or polygon that the ray starts inside, so
    // without this pass such colliders would be missed.
    if (!f->TestPoint(ToB2(origin))) continue;
    RaycastHit2D hit;
    hit.collider = r->component;
    hit.point = hit.centroid = origin;
    // No surface was crossed, so there is no true normal; the one given faces back along the ray.
    hit.normal = -dir;
    keep(r, hit);
  }

  struct Ray final : b2RayCastCallback {
    explicit Ray(const Seen& s) : seen(s) {}
    const Seen& seen;
    std::vector<std::pair<b2Fixture*, RaycastHit2D>> found;
    // The return value steers Box2D: -1 ignores the fixture, 0 would stop the ray, a fraction
    // would shorten it to that point, and 1 leaves its length as it is. One chain may be reported
    // once for each segment crossed; keep merges those.
    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
      if (!seen(RecordOf(fixture))) return -1.0f;  // not looked for: as if it were not there
      RaycastHit2D hit;
      hit.point = hit.centroid = ToGlm(point);
      hit.normal = ToGlm(normal);
      hit.fraction = fraction;
      found.emplace_back(fixture, hit);
      return 1.0f;  // go on: results are ordered afterwards
    }
  } ray(seen);
  const glm::vec2 end = origin + dir * distance;
  // This must come before the RayCast, which asserts on such a segment.
  if (!Resolvable("Raycast", origin, end)) return {};
  world_->RayCast(&ray, ToB2(origin), ToB2(end));
  for (auto& [fixture, hit] : ray.found) {
    ColliderRecord* r = RecordOf(fixture);
    hit.collider = r->component;
    // The fraction is a share of the clamped distance: 0.25 of a ray 8 long is 2.
    hit.distance = hit.fraction * distance;
    keep(r, hit);
  }
  SortHits(hits, ids);
  return hits;
}

// Finds all hits and takes the first, so ties are settled by the same sorting as in RaycastAll.
// With no hit, the result has a null collider.
RaycastHit2D WorldImpl::Raycast(glm::vec2 origin, glm::vec2 direction, float distance, LayerMask mask) {
  std::vector<RaycastHit2D> hits = RaycastAll(origin, direction, distance, mask);
  return hits.empty() ? RaycastHit2D{} : hits.front();
}

// Sweeps the shape without turning it and returns the single nearest hit. Candidates come from the
// box around the whole sweep; each child shape is then tested for overlap at the start and,
// failing that, for contact on the way. Only child 0 of the cast shape is used, so it must be a
// shape with one child. Callers check the other arguments for NaN.
RaycastHit2D WorldImpl::ShapeCast(const b2Shape& shape, glm::vec2 origin, float radians, glm::vec2 direction,
                                  float distance, LayerMask mask) {
  Sync();
  const glm::vec2 dir = Normalized(direction);
  distance = std::min(distance, kQueryDistanceInfinity);
  // A negative distance becomes 0, which leaves just the overlap test at the start.
  if (!(distance >= 0.0f)) distance = 0.0f;
  const b2Transform start(ToB2(origin), b2Rot(radians));
  const b2Vec2 translation = ToB2(dir * distance);
  // A sweep that rounds onto its start is an overlap at the start, which Box2D takes; one whose end is no
  // number is not.
  if (!Finite(origin + dir * distance)) {
    Refuse("ShapeCast");
    return {};
  }
  // The union of the start and end boxes covers the whole path, since the shape moves straight. A
  // circle of radius 0.5 swept 10 along x from the origin gives x from -0.5 to 10.5.
  b2AABB box, endBox;
  shape.ComputeAABB(&box, start, 0);
  shape.ComputeAABB(&endBox, b2Transform(start.p + translation, start.q), 0);
  box.Combine(endBox);

  RaycastHit2D best;
  uint64_t bestId = 0;
  b2DistanceProxy cast;
  cast.Set(&shape, 0);
  for (b2Fixture* f : FixturesIn(*world_, box, Seen{mask, queriesHitTriggers})) {
    ColliderRecord* r = RecordOf(f);
    const b2Shape* other = f->GetShape();
    const b2Transform& xf = f->GetBody()->GetTransform();
    for (int32 child = 0; child < other->GetChildCount(); ++child) {
      b2AABB childBox;
      other->ComputeAABB(&childBox, xf, child);
      // A fixture is listed as a whole, though perhaps one segment of a long chain is near, so far
      // children are dropped here before the costlier tests.
      if (!Overlaps(childBox, box)) continue;
      RaycastHit2D hit;
      hit.collider = r->component;
      if (b2TestOverlap(&shape, 0, other, child, start, xf)) {
        hit.point = hit.centroid = origin;
        hit.normal = -dir;
      } else {
        if (distance <= 0.0f) continue;
        b2ShapeCastInput input;
        // The collider is proxy A and stands still while the cast shape is B and carries the whole
        // movement. The normal therefore points from the collider towards the cast shape, as a
        // ray's does.
        input.proxyA.Set(other, child);
        input.proxyB = cast;
        input.transformA = xf;
        input.transformB = start;
        input.translationB = translation;
        b2ShapeCastOutput output;
        if (!b2ShapeCast(&output, &input)) continue;
        hit.point = ToGlm(output.point);
        hit.normal = ToGlm(output.normal);
        // Lambda is the share of the sweep done at contact. With lambda 0.5 and distance 6, the
        // hit distance is 3 and the centroid is where the shape's origin then stands, 3 along the
        // direction.
        hit.fraction = output.lambda;
        hit.distance = output.lambda * distance;
        hit.centroid = origin + dir * hit.distance;
      }
      // Equal fractions go to the collider created first, which keeps the answer independent of
      // tree order.
      if (!best.collider || hit.fraction < best.fraction || (hit.fraction == best.fraction && r->id < bestId)) {
        best = hit;
        bestId = r->id;
      }
    }
  }
  return best;
}

// Lists each overlapping collider once, in creation order; with firstOnly it stops at the one
// created first. Callers must pass finite values and a shape with one child.
std::vector<Collider*> WorldImpl::Overlap(const b2Shape& shape, glm::vec2 center, float radians, LayerMask mask,
                                          bool firstOnly) {
  Sync();
  std::vector<Collider*> found;
  const b2Transform xf(ToB2(center), b2Rot(radians));
  b2AABB box;
  shape.ComputeAABB(&box, xf, 0);
  const ColliderRecord* last = nullptr;
  for (b2Fixture* f : FixturesIn(*world_, box, Seen{mask, queriesHitTriggers})) {
    ColliderRecord* r = RecordOf(f);
    // Last is set on a match alone, so the other fixtures of a collider that has not matched yet
    // are still tried.
    if (r == last) continue;
    const b2Shape* other = f->GetShape();
    const b2Transform& fx = f->GetBody()->GetTransform();
    for (int32 child = 0; child < other->GetChildCount(); ++child) {
      b2AABB childBox;
      other->ComputeAABB(&childBox, fx, child);
      if (!Overlaps(childBox, box) || !b2TestOverlap(&shape, 0, other, child, xf, fx)) continue;
      found.push_back(r->component);
      last = r;
      if (firstOnly) return found;
      break;
    }
  }
  return found;
}

std::vector<Collider*> WorldImpl::OverlapPoint(glm::vec2 point, LayerMask mask, bool firstOnly) {
  Sync();
  std::vector<Collider*> found;
  if (!Finite(point)) {
    Refuse("OverlapPoint");
    return found;
  }
  b2AABB box;
  // A box of zero size still finds candidates, because Box2D counts touching boxes as overlapping.
  box.lowerBound = box.upperBound = ToB2(point);
  const ColliderRecord* last = nullptr;
  for (b2Fixture* f : FixturesIn(*world_, box, Seen{mask, queriesHitTriggers})) {
    ColliderRecord* r = RecordOf(f);
    if (r == last) continue;
    if (!f->TestPoint(ToB2(point))) continue;
    found.push_back(r->component);
    last = r;
    if (firstOnly) break;
  }
  return found;
}

// World bounds over all child shapes. It is const and does not sync, so it takes one of two paths:
// the built fixtures if they are up to date, or temporary shapes if the collider is dirty or its
// object has moved.
Bounds2D WorldImpl::BoundsOf(const ColliderRecord& record) const {
  Bounds2D bounds;
  bool any = false;
  auto add = [&](const b2Shape& shape, const b2Transform& xf) {
    for (int32 child = 0; child < shape.GetChildCount(); ++child) {
      b2AABB box;
      shape.ComputeAABB(&box, xf, child);
      bounds.min = any ? glm::min(bounds.min, ToGlm(box.lowerBound)) : ToGlm(box.lowerBound);
      bounds.max = any ? glm::max(bounds.max, ToGlm(box.upperBound)) : ToGlm(box.upperBound);
      any = true;
    }
  };
  const Object& object = record.component->Obj();
  if (!record.dirty && object.TransformVersion() == record.seenVersion) {
    for (const b2Fixture* f : record.fixtures) add(*f->GetShape(), f->GetBody()->GetTransform());
  } else {
    // Read-only (drawing may ask): what the next sync would build, placed where the objects are
    // now, without telling Box2D.
    const BodyRecord* target = ResolveBody(object);
    const Object& mover = target ? target->component->Obj() : object;
    // A body's transform holds position and rotation but no scale, so the scale goes into the
    // shape points. For a body object at scale 2 with an unrotated, unscaled child at (1, 0), the
    // child's origin lands at (2, 0) in body space; the transform below then turns and moves it.
    const glm::mat3 toBody = ScaleMatrix(WorldScale(mover)) * ChainMatrix(mover, object);
    const glm::vec2 position(mover.Position());
    const float radians = mover.Rotation() * kDegToRad;
    if (Finite(position) && Finite(radians)) {
      ShapeBuilder builder(toBody);
      record.component->BuildShapes(builder);
      const b2Transform xf(ToB2(position), b2Rot(radians));
      for (const auto& shape : builder.Shapes()) add(*shape, xf);
    }
  }
  // With no shape to measure, the bounds shrink to the object's position.
  if (!any) bounds.min = bounds.max = glm::vec2(object.Position());
  return bounds;
}

// Returns the point itself if it is inside the collider, is not finite, or there are no fixtures
// to measure against. Otherwise the nearest surface point over all child shapes wins.
glm::vec2 WorldImpl::ClosestPoint(const ColliderRecord& record, glm::vec2 point) const {
  if (!Finite(point) || TestPoint(record, point)) return point;
  glm::vec2 best = point;
  float bestDistance = INFINITY;
  b2DistanceProxy target;
  const b2Vec2 p = ToB2(point);
  // The proxy keeps a pointer to p, not a copy, so p must outlive the loop.
  target.Set(&p, 1, 0.0f);
  for (const b2Fixture* f : record.fixtures) {
    const b2Shape* shape = f->GetShape();
    for (int32 child = 0; child < shape->GetChildCount(); ++child) {
      b2DistanceInput input;
      input.proxyA.Set(shape, child);
      input.proxyB = target;
      input.transformA = f->GetBody()->GetTransform();
      input.transformB.SetIdentity();
      // A circle reaches Box2D's distance code as its centre plus a radius. Counting radii
      // measures from the surface: a point 3 from the centre of a circle of radius 1 is 2 away.
      input.useRadii = true;
      b2SimplexCache cache;
      // b2Distance reads the cache as a starting guess, so its count must be 0 on a first call.
      cache.count = 0;
      b2DistanceOutput output;
      b2Distance(&output, &cache, &input);
      if (output.distance < bestDistance) {
        bestDistance = output.distance;
        best = ToGlm(output.pointA);
      }
    }
  }
  return best;
}

// Tries each child of one collider against each child of the other and keeps the closest pair.
// Overlapping shapes give 0, not a negative depth. The caller syncs first, since this reads the
// body transforms as they stand.
ColliderDistance2D WorldImpl::Distance(const ColliderRecord& a, const ColliderRecord& b) const {
  ColliderDistance2D result;
  result.distance = INFINITY;
  for (const b2Fixture* fa : a.fixtures) {
    for (int32 ca = 0; ca < fa->GetShape()->GetChildCount(); ++ca) {
      for (const b2Fixture* fb : b.fixtures) {
        for (int32 cb = 0; cb < fb->GetShape()->GetChildCount(); ++cb) {
          b2DistanceInput input;
          input.proxyA.Set(fa->GetShape(), ca);
          input.proxyB.Set(fb->GetShape(), cb);
          input.transformA = fa->GetBody()->GetTransform();
          input.transformB = fb->GetBody()->GetTransform();
          input.useRadii = true;
          b2SimplexCache cache;
          cache.count = 0;
          b2DistanceOutput output;
          b2Distance(&output, &cache, &input);
          if (output.distance < result.distance) {
            result.isValid = true;
            result.distance = output.distance;
            result.pointA = ToGlm(output.pointA);
            result.pointB = ToGlm(output.pointB);
            // Points from a towards b, and is zero when the two points coincide.
            result.normal = Normalized(result.pointB - result.pointA);
          }
        }
      }
    }
  }
  // If either collider has no fixtures, nothing was compared; the infinite starting value must not
  // reach the caller.
  if (!result.isValid) result.distance = 0.0f;
  return result;
}

}  // namespace physics

// ---------------------------------------------------------------------------------------------
// The public face of the queries: shapes are checked here, so Box2D never sees a degenerate one.

using physics::Finite;
using physics::kDegToRad;

RaycastHit2D PhysicsWorld::Raycast(glm::vec2 origin, glm::vec2 direction, float distance, LayerMask mask) {
  return impl_->Raycast(origin, direction, distance, mask);
}

std::vector<RaycastHit2D> PhysicsWorld::RaycastAll(glm::vec2 origin, glm::vec2 direction, float distance,
                                                   LayerMask mask) {
  return impl_->RaycastAll(origin, direction, distance, mask);
}

// The raw difference serves as direction because RaycastAll normalizes it, and its length as
// distance, so fraction 1 is the end point. From (0, 0) to (3, 4) the ray runs 5 along (0.6, 0.8).
// Equal ends give an empty result.
RaycastHit2D PhysicsWorld::Linecast(glm::vec2 start, glm::vec2 end, LayerMask mask) {
  const glm::vec2 delta = end - start;
  const float length = std::sqrt(delta.x * delta.x + delta.y * delta.y);
  return impl_->Raycast(start, delta, length, mask);
}

RaycastHit2D PhysicsWorld::BoxCast(glm::vec2 origin, glm::vec2 size, float degrees, glm::vec2 direction, float distance,
                                   LayerMask mask) {
  if (!Finite(origin) || !Finite(size) || !Finite(degrees) || !Finite(direction) || std::isnan(distance)) {
    physics::Refuse("BoxCast");
    return {};
  }
  // kMinExtent applies to half a side, hence the factor 2. If either side is too thin, or
  // negative, the cast becomes a ray from the centre and the other side no longer counts.
  if (!(size.x >= 2.0f * physics::kMinExtent && size.y >= 2.0f * physics::kMinExtent)) {
    return Raycast(origin, direction, distance, mask);
  }
  b2PolygonShape box;
  box.SetAsBox(size.x * 0.5f, size.y * 0.5f);
  return impl_->ShapeCast(box, origin, degrees * kDegToRad, direction, distance, mask);
}

RaycastHit2D PhysicsWorld::CircleCast(glm::vec2 origin, float radius, glm::vec2 direction, float distance,
                                      LayerMask mask) {
  if (!Finite(origin) || !Finite(radius) || !Finite(direction) || std::isnan(distance)) {
    physics::Refuse("CircleCast");
    return {};
  }
  // A circle too small for Box2D is cast as a ray, whereas the overlap queries answer such a size
  // with nothing.
  if (!(radius >= physics::kMinExtent)) return Raycast(origin, direction, distance, mask);
  b2CircleShape circle;
  circle.m_radius = radius;
  return impl_->ShapeCast(circle, origin, 0.0f, direction, distance, mask);
}

std::vector<Collider*> PhysicsWorld::OverlapBoxAll(glm::vec2 center, glm::vec2 size, float degrees, LayerMask mask) {
  if (!Finite(center) || !Finite(size) || !Finite(degrees)) {
    physics::Refuse("OverlapBox");
    return {};
  }
  // A box too small to be a shape overlaps nothing (hit boxes grow from scale 0).
  if (!(size.x >= 2.0f * physics::kMinExtent && size.y >= 2.0f * physics::kMinExtent)) return {};
  b2PolygonShape box;
  box.SetAsBox(size.x * 0.5f, size.y * 0.5f);
  // SetAsBox leaves the thin skin that Box2D gives polygons, and overlap tests count it. Clearing
  // it keeps the query box from reaching past its stated size.
  box.m_radius = 0.0f;
  return impl_->Overlap(box, center, degrees * kDegToRad, mask, false);
}

Collider* PhysicsWorld::OverlapBox(glm::vec2 center, glm::vec2 size, float degrees, LayerMask mask) {
  if (!Finite(center) || !Finite(size) || !Finite(degrees)) {
    physics::Refuse("OverlapBox");
    return nullptr;
  }
  if (!(size.x >= 2.0f * physics::kMinExtent && size.y >= 2.0f * physics::kMinExtent)) return nullptr;
  b2PolygonShape box;
  box.SetAsBox(size.x * 0.5f, size.y * 0.5f);
  box.m_radius = 0.0f;
  // Stopping at the first match gives the same collider as the front of OverlapBoxAll's list: the
  // one created first.
  auto found = impl_->Overlap(box, center, degrees * kDegToRad, mask, true);
  return found.empty() ? nullptr : found.front();
}

std::vector<Collider*> PhysicsWorld::OverlapCircleAll(glm::vec2 center, float radius, LayerMask mask) {
  if (!Finite(center) || !Finite(radius)) {
    physics::Refuse("OverlapCircle");
    return {};
  }
  if (!(radius >= physics::kMinExtent)) return {};
  b2CircleShape circle;
  circle.m_radius = radius;
  return impl_->Overlap(circle, center, 0.0f, mask, false);
}

Collider* PhysicsWorld::OverlapCircle(glm::vec2 center, float radius, LayerMask mask) {
  if (!Finite(center) || !Finite(radius)) {
    physics::Refuse("OverlapCircle");
    return nullptr;
  }
  if (!(radius >= physics::kMinExtent)) return nullptr;
  b2CircleShape circle;
  circle.m_radius = radius;
  auto found = impl_->Overlap(circle, center, 0.0f, mask, true);
  return found.empty() ? nullptr : found.front();
}

Collider* PhysicsWorld::OverlapPoint(glm::vec2 point, LayerMask mask) {
  auto found = impl_->OverlapPoint(point, mask, true);
  return found.empty() ? nullptr : found.front();
}

std::vector<Collider*> PhysicsWorld::OverlapPointAll(glm::vec2 point, LayerMask mask) {
  return impl_->OverlapPoint(point, mask, false);
}

// The records are read after the sync. A collider without one has nothing in the world to measure,
// and the default result returned then has isValid false.
ColliderDistance2D PhysicsWorld::Distance(const Collider& a, const Collider& b) {
  impl_->Sync();
  const physics::ColliderRecord* ra = a.record_.value;
  const physics::ColliderRecord* rb = b.record_.value;
  if (!ra || !rb) return {};
  return impl_->Distance(*ra, *rb);
}

}  // namespace engine
