/*
 * Turns collider components into Box2D shapes and passes their queries on to the physics world.
 * While a collider is enabled it holds a record obtained from the world; a setter stores the new
 * value and reports the change through that record. When shapes are built, each BuildShapes hands
 * local geometry to a ShapeBuilder, which moves it into the body's space, refuses values that are
 * not finite and leaves out pieces too small to simulate. Without a record the queries give a
 * neutral answer and do not ask the world.
 */
#include "engine/physics/collider2d.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/physics/geometry2d.h"
#include "engine/physics/physics_internal.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody2d.h"

namespace engine {

ENGINE_COMPONENT(BoxCollider2D);
ENGINE_COMPONENT(CircleCollider2D);
ENGINE_COMPONENT(CapsuleCollider2D);
ENGINE_COMPONENT(PolygonCollider2D);
ENGINE_COMPONENT(EdgeCollider2D);

namespace physics {

ShapeBuilder::ShapeBuilder(const glm::mat3& toBody) : toBody_(toBody) {}

// The third component of 1 makes the matrix's translation count; with 0 only rotation and scale
// would apply.
glm::vec2 ShapeBuilder::Place(glm::vec2 local) const {
  glm::vec3 p = toBody_ * glm::vec3(local, 1.0f);
  return {p.x, p.y};
}

// The matrix columns are the body-space images of the local x and y axes, so their lengths are the
// two scales whatever the rotation. The larger one wins, which keeps a circle round under uneven
// scale: with scales 2 and 3, a radius of 0.5 becomes 1.5.
float ShapeBuilder::ScaleOfRadius() const {
  const float x = std::sqrt(toBody_[0][0] * toBody_[0][0] + toBody_[0][1] * toBody_[0][1]);
  const float y = std::sqrt(toBody_[1][0] * toBody_[1][0] + toBody_[1][1] * toBody_[1][1]);
  return std::max(x, y);
}

// The determinant is negative when exactly one axis is flipped. Scale (-1, 1) counts as mirrored;
// (-1, -1) does not, being a half turn.
bool ShapeBuilder::Mirrored() const { return toBody_[0][0] * toBody_[1][1] - toBody_[0][1] * toBody_[1][0] < 0.0f; }

void ShapeBuilder::Circle(glm::vec2 center, float radius) {
  if (!Finite(center) || !Finite(radius)) return Refuse();
  const float r = radius * ScaleOfRadius();
  // Written as a negated comparison so that a NaN product is dropped as well, along with zero and
  // negative radii.
  if (!(r >= kMinExtent)) return;
  auto shape = std::make_unique<b2CircleShape>();
  shape->m_p = ToB2(Place(center));
  shape->m_radius = r;
  // A finite centre can still leave the finite range once the matrix is applied, so the placed
  // point is tested too.
  if (!Finite(ToGlm(shape->m_p))) return Refuse();
  shapes_.push_back(std::move(shape));
}

// Builds the convex hull of the points, so their order and any mirroring do not matter. It would
// also fill in a notch, so a concave outline has to be split before it comes here.
void ShapeBuilder::Polygon(const std::vector<glm::vec2>& points, float radius) {
  if (!Finite(radius)) return Refuse();
  std::vector<glm::vec2> placed;
  placed.reserve(points.size());
  for (glm::vec2 p : points) {
    glm::vec2 q = Place(p);
    if (!Finite(p) || !Finite(q)) return Refuse();
    placed.push_back(q);
  }
  // Welding happens after placement, so the distance is measured at the body's scale: corners that
  // are distinct locally can merge on an object scaled down far enough.
  std::vector<glm::vec2> hull = geometry2d::ConvexHull(placed, kWeldDistance);
  if (hull.size() < 3) return;
  std::vector<std::vector<glm::vec2>> pieces;
  // A Box2D polygon holds at most b2_maxPolygonVertices corners; a larger hull becomes several
  // shapes.
  if (static_cast<int>(hull.size()) <= b2_maxPolygonVertices)
    pieces.push_back(std::move(hull));
  else
    pieces = geometry2d::DecomposeConvex(hull, b2_maxPolygonVertices);
  // Box2D's own polygon radius is the minimum; the edge radius is added on top, and a negative one
  // counts as zero.
  const float skin = b2_polygonRadius + std::max(0.0f, radius) * ScaleOfRadius();
  for (const auto& piece : pieces) {
    // Splitting can leave corners in a straight line or a piece with almost no area. Each piece is
    // therefore cleaned and measured again, and one that fails is skipped while its siblings stay.
    std::vector<glm::vec2> clean = geometry2d::ConvexHull(piece, kWeldDistance);
    if (clean.size() < 3 || static_cast<int>(clean.size()) > b2_maxPolygonVertices) continue;
    if (!(geometry2d::MinimumWidth(clean) >= kMinExtent)) continue;
    b2Vec2 vertices[b2_maxPolygonVertices];
    for (size_t i = 0; i < clean.size(); ++i) vertices[i] = ToB2(clean[i]);
    auto shape = std::make_unique<b2PolygonShape>();
    shape->Set(vertices, static_cast<int32>(clean.size()));
    shape->m_radius = skin;
    shapes_.push_back(std::move(shape));
  }
}

// A negative size only swaps the corners, which the hull in Polygon puts back in order. Size (2,
// 1) around the origin gives corners at (±1, ±0.5).
void ShapeBuilder::Box(glm::vec2 center, glm::vec2 size, float radius) {
  const glm::vec2 h = size * 0.5f;
  Polygon({center + glm::vec2(-h.x, -h.y), center + glm::vec2(h.x, -h.y), center + glm::vec2(h.x, h.y),
           center + glm::vec2(-h.x, h.y)},
          radius);
}

void ShapeBuilder::Chain(const std::vector<glm::vec2>& points, bool loop) {
  std::vector<b2Vec2> placed;
  placed.reserve(points.size());
  const float weldSquared = kWeldDistance * kWeldDistance;
  for (glm::vec2 p : points) {
    glm::vec2 q = Place(p);
    if (!Finite(p) || !Finite(q)) return Refuse();
    // Compares with the last point kept, because Box2D asserts when neighbouring chain vertices
    // are too close together.
    if (!placed.empty() && b2DistanceSquared(placed.back(), ToB2(q)) < weldSquared) continue;
    placed.push_back(ToB2(q));
  }
  // CreateLoop joins the last vertex to the first itself, so a closing point that repeats the
  // start must go: a square given as five points keeps four.
  if (loop) {
    while (placed.size() > 1 && b2DistanceSquared(placed.back(), placed.front()) < weldSquared) placed.pop_back();
  }
  // A mirror turns the colliding side over; reversing the order turns it back.
  if (Mirrored()) std::reverse(placed.begin(), placed.end());
  const size_t n = placed.size();
  auto shape = std::make_unique<b2ChainShape>();
  if (loop) {
    if (n < 3) return;
    shape->CreateLoop(placed.data(), static_cast<int32>(n));
  } else {
    if (n < 2) return;
    // Box2D wants a neighbour beyond each end of an open chain. These continue the end segments
    // straight on: a start of (0, 0), (1, 0) gives (-1, 0).
    const b2Vec2 before = placed[0] + (placed[0] - placed[1]);
    const b2Vec2 after = placed[n - 1] + (placed[n - 1] - placed[n - 2]);
    shape->CreateChain(placed.data(), static_cast<int32>(n), before, after);
  }
  shapes_.push_back(std::move(shape));
}

// Makes a separate two-sided segment for each pair of kept neighbours, so fewer than two distinct
// points add nothing.
void ShapeBuilder::Edges(const std::vector<glm::vec2>& points, float radius) {
  if (!Finite(radius)) return Refuse();
  const float skin = b2_polygonRadius + std::max(0.0f, radius) * ScaleOfRadius();
  glm::vec2 last(0.0f);
  bool haveLast = false;
  for (glm::vec2 p : points) {
    glm::vec2 q = Place(p);
    if (!Finite(p) || !Finite(q)) return Refuse();
    if (haveLast) {
      const glm::vec2 d = q - last;
      // Skipping leaves `last` where it was, so a run of tiny steps adds up until it is long
      // enough for one segment.
      if (d.x * d.x + d.y * d.y < kWeldDistance * kWeldDistance) continue;
      auto shape = std::make_unique<b2EdgeShape>();
      shape->SetTwoSided(ToB2(last), ToB2(q));
      shape->m_radius = skin;
      shapes_.push_back(std::move(shape));
    }
    last = q;
    haveLast = true;
  }
}

}  // namespace physics

// ---------------------------------------------------------------------------------------------
// Collider

Collider::~Collider() = default;

void Collider::Describe(Fields& fields) {
  fields("isTrigger", isTrigger);
  fields("offset", offset);
  fields("material", material);
  fields("density", density);
}

// A non-null record marks the collider as present in the world; the other methods test it before
// they touch the world.
void Collider::OnEnable() { record_.value = physics::WorldOf(*this).AddCollider(*this); }

void Collider::OnDisable() {
  if (record_.value) physics::WorldOf(*this).RemoveCollider(record_.value);
  // Cleared so that later setters and queries cannot reach the removed record.
  record_.value = nullptr;
}

// One flag serves the whole collider, so its setters share it.
bool Collider::Accept(bool finite, const char* what) const {
  return physics::AcceptFinite(*this, refusedLogged_.value, finite, what);
}

// Without a record there is nobody to tell; the new value simply waits in its field until
// BuildShapes reads it.
void Collider::ShapeChanged() {
  if (record_.value) physics::WorldOf(*this).ColliderChanged(*record_.value);
}

void Collider::SetTrigger(bool trigger) {
  if (trigger == isTrigger) return;
  isTrigger = trigger;
  ShapeChanged();
}

void Collider::SetOffset(glm::vec2 value) {
  // A refused value leaves the old one in place and triggers no rebuild; the other checked setters
  // work the same way.
  if (!Accept(physics::Finite(value), "an offset")) return;
  offset = value;
  ShapeChanged();
}

void Collider::SetMaterial(const PhysicsMaterial2D& value) {
  if (!Accept(physics::Finite(value.friction) && physics::Finite(value.bounciness), "a material")) return;
  material = value;
  ShapeChanged();
}

void Collider::SetDensity(float value) {
  if (!Accept(physics::Finite(value), "a density")) return;
  density = value;
  ShapeChanged();
}

// Searches afresh on each call, starting at the collider's own object. A disabled body is passed
// over, so an enabled one further up can take the collider.
Rigidbody2D* Collider::AttachedRigidbody() const {
  for (const Object* o = ObjPtr(); o; o = o->Parent()) {
    Rigidbody2D* rb = o->GetComponent<Rigidbody2D>();
    if (rb && rb->IsActiveAndEnabled()) return rb;
  }
  return nullptr;
}

// A record alone is not enough, since a shape that is too small has a record but no fixtures.
bool Collider::HasShape() const { return record_.value && !record_.value->fixtures.empty(); }

Bounds2D Collider::Bounds() const {
  if (!record_.value) {
    Bounds2D none;
    none.min = none.max = glm::vec2(Obj().Position());
    return none;
  }
  return physics::WorldOf(*this).BoundsOf(*record_.value);
}

glm::vec2 Collider::ClosestPoint(glm::vec2 point) const {
  if (!record_.value) return point;
  physics::WorldImpl& world = physics::WorldOf(*this);
  // Brings pending changes into the world first, so a setter called just before the query already
  // counts.
  world.Sync();
  return world.ClosestPoint(*record_.value, point);
}

bool Collider::OverlapPoint(glm::vec2 point) const {
  if (!record_.value) return false;
  physics::WorldImpl& world = physics::WorldOf(*this);
  world.Sync();
  return world.TestPoint(*record_.value, point);
}

bool Collider::IsTouching(const Collider& other) const {
  if (!record_.value || !other.record_.value) return false;
  return physics::WorldOf(*this).IsTouching(*record_.value, *other.record_.value);
}

bool Collider::IsTouchingLayers(LayerMask mask) const {
  if (!record_.value) return false;
  return physics::WorldOf(*this).IsTouchingLayers(*record_.value, mask);
}

// ---------------------------------------------------------------------------------------------
// Shapes

void BoxCollider2D::Describe(Fields& fields) {
  Collider::Describe(fields);
  fields("size", size);
  fields("edgeRadius", edgeRadius);
}

// Only finiteness is checked. A size of zero is stored, and Polygon then finds too few distinct
// corners to add a shape.
void BoxCollider2D::SetSize(glm::vec2 value) {
  if (!Accept(physics::Finite(value), "a size")) return;
  size = value;
  ShapeChanged();
}

void BoxCollider2D::SetEdgeRadius(float value) {
  if (!Accept(physics::Finite(value), "an edge radius")) return;
  edgeRadius = value;
  ShapeChanged();
}

void BoxCollider2D::BuildShapes(physics::ShapeBuilder& out) const { out.Box(Offset(), size, edgeRadius); }

void CircleCollider2D::Describe(Fields& fields) {
  Collider::Describe(fields);
  fields("radius", radius);
}

void CircleCollider2D::SetRadius(float value) {
  if (!Accept(physics::Finite(value), "a radius")) return;
  radius = value;
  ShapeChanged();
}

void CircleCollider2D::BuildShapes(physics::ShapeBuilder& out) const { out.Circle(Offset(), radius); }

void CapsuleCollider2D::Describe(Fields& fields) {
  Collider::Describe(fields);
  fields("size", size);
  fields("direction", direction);
}

void CapsuleCollider2D::SetSize(glm::vec2 value) {
  if (!Accept(physics::Finite(value), "a size")) return;
  size = value;
  ShapeChanged();
}

void CapsuleCollider2D::SetDirection(CapsuleDirection2D value) {
  direction = value;
  ShapeChanged();
}

void CapsuleCollider2D::BuildShapes(physics::ShapeBuilder& out) const {
  const bool vertical = direction == CapsuleDirection2D::Vertical;
  const float across = vertical ? size.x : size.y;
  const float along = vertical ? size.y : size.x;
  const float radius = across * 0.5f;
  // When the length does not exceed the width this is 0 and a single circle remains. An upright
  // size of (2, 1) becomes a circle of radius 1.
  const float straight = std::max(0.0f, along - across);  // the part between the two round ends
  const glm::vec2 axis = vertical ? glm::vec2(0.0f, 1.0f) : glm::vec2(1.0f, 0.0f);
  out.Circle(Offset() + axis * (straight * 0.5f), radius);
  // With no straight part the second circle would lie exactly on the first and the box would be
  // empty.
  if (straight > 0.0f) {
    out.Circle(Offset() - axis * (straight * 0.5f), radius);
    out.Box(Offset(), vertical ? glm::vec2(across, straight) : glm::vec2(straight, across));
  }
}

void PolygonCollider2D::Describe(Fields& fields) {
  Collider::Describe(fields);
  fields("points", points);
  fields("paths", paths);
}

void PolygonCollider2D::SetPoints(std::vector<glm::vec2> value) {
  points = std::move(value);
  ShapeChanged();
}

void PolygonCollider2D::SetPaths(std::vector<PolygonPath2D> value) {
  paths = std::move(value);
  ShapeChanged();
}

void PolygonCollider2D::BuildShapes(physics::ShapeBuilder& out) const {
  auto add = [&](const std::vector<glm::vec2>& outline) {
    if (outline.size() < 3) return;
    std::vector<glm::vec2> shifted;
    for (glm::vec2 p : outline) shifted.push_back(p + Offset());
    // Polygon takes the hull, so only a convex outline may go to it whole; it splits one with too
    // many corners by itself.
    if (geometry2d::IsConvex(shifted)) {
      out.Polygon(shifted);
      return;
    }
    for (const auto& piece : geometry2d::DecomposeConvex(shifted, b2_maxPolygonVertices)) out.Polygon(piece);
  };
  add(points);
  // Each path only adds area. One lying inside another overlaps it and does not cut a hole.
  for (const PolygonPath2D& path : paths) add(path.points);
}

void EdgeCollider2D::Describe(Fields& fields) {
  Collider::Describe(fields);
  fields("points", points);
  fields("edgeRadius", edgeRadius);
}

// Points are stored unchecked; Edges tests each one when the shape is built.
void EdgeCollider2D::SetPoints(std::vector<glm::vec2> value) {
  points = std::move(value);
  ShapeChanged();
}

void EdgeCollider2D::SetEdgeRadius(float value) {
  if (!Accept(physics::Finite(value), "an edge radius")) return;
  edgeRadius = value;
  ShapeChanged();
}

void EdgeCollider2D::BuildShapes(physics::ShapeBuilder& out) const {
  std::vector<glm::vec2> shifted;
  for (glm::vec2 p : points) shifted.push_back(p + Offset());
  out.Edges(shifted, edgeRadius);
}

}  // namespace engine
