/*
 * Turns a list of spline points into a polyline, outward normals, fill and edge geometry, and a
 * collision chain. Each span between neighbouring points is a cubic Bezier whose inner control
 * points come from the tangent handles. The sampled curve, its normals and its running lengths are
 * cached together; edits go through Changed, which drops the cache, raises the revision and tells
 * the colliders on the same object. SplineCollider samples the shape beside it, shifts the points
 * along the normals and orders them so that the outward side collides.
 */
#include "engine/physics/spline_shape.h"

#include <algorithm>
#include <cmath>

#include "engine/core/object.h"
#include "engine/physics/geometry2d.h"
#include "engine/physics/physics_internal.h"

namespace engine {

ENGINE_COMPONENT(SplineShape);
ENGINE_COMPONENT(SplineCollider);

namespace {

// Upper bound for a span's samples, applied in EvaluateCurve, so the setters can store larger
// values.
constexpr int kMaxSegmentsPerSpan = 64;

float Length(glm::vec2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }

// The four weights add up to 1, so the curve starts at p0 and ends at p3. At t = 0.5 they are 1/8,
// 3/8, 3/8 and 1/8.
glm::vec2 Bezier(glm::vec2 p0, glm::vec2 p1, glm::vec2 p2, glm::vec2 p3, float t) {
  const float u = 1.0f - t;
  return p0 * (u * u * u) + p1 * (3.0f * u * u * t) + p2 * (3.0f * u * t * t) + p3 * (t * t * t);
}

}  // namespace

void SplineShape::Describe(Fields& fields) {
  fields("points", points);
  fields("closed", closed);
  fields("segmentsPerSpan", segmentsPerSpan);
  fields("fillBottom", fillBottom);
  fields("edgeWidth", edgeWidth);
  fields("edgeOffset", edgeOffset);
}

glm::vec2 SplineShape::GetPosition(int index) const { return GetPoint(index).position; }

void SplineShape::SetPosition(int index, glm::vec2 position) {
  if (index < 0 || index >= PointCount() || !physics::Finite(position)) return;
  points[static_cast<size_t>(index)].position = position;
  Changed();
}

// An index out of range yields a shared default point, so the returned reference is valid either
// way. A reference to a real point lasts only until the list is changed by an insert, a removal or
// SetPoints.
const SplinePoint& SplineShape::GetPoint(int index) const {
  static const SplinePoint none;
  return index >= 0 && index < PointCount() ? points[static_cast<size_t>(index)] : none;
}

void SplineShape::SetPoint(int index, const SplinePoint& point) {
  if (index < 0 || index >= PointCount()) return;
  points[static_cast<size_t>(index)] = point;
  Changed();
}

void SplineShape::InsertPoint(int index, const SplinePoint& point) {
  // Clamped where the other edits refuse: -3 inserts at the front, and an index past the end
  // appends.
  index = std::clamp(index, 0, PointCount());
  points.insert(points.begin() + index, point);
  Changed();
}

void SplineShape::RemovePoint(int index) {
  if (index < 0 || index >= PointCount()) return;
  points.erase(points.begin() + index);
  Changed();
}

void SplineShape::SetPoints(std::vector<SplinePoint> value) {
  points = std::move(value);
  Changed();
}

void SplineShape::SetClosed(bool value) {
  closed = value;
  Changed();
}

void SplineShape::SetSegmentsPerSpan(int value) {
  segmentsPerSpan = value;
  Changed();
}

// The cache must be dropped before the colliders are told, because a collider that rebuilds reads
// the curve through it and would otherwise get the old one.
void SplineShape::Changed() {
  cache_.value.valid = false;
  ++revision_.value;
  RebuildCollider();
}

void SplineShape::RebuildCollider() {
  if (!ObjPtr()) return;
  for (SplineCollider* collider : Obj().GetComponents<SplineCollider>()) collider->ShapeChanged();
}

// Returns the outgoing handle as an offset from the point, not as a position. The index must be
// valid, as it is not checked.
glm::vec2 SplineShape::RightHandle(int i) const {
  const SplinePoint& p = points[static_cast<size_t>(i)];
  const int n = PointCount();
  switch (p.mode) {
    case SplineTangentMode::Linear: return glm::vec2(0.0f);
    case SplineTangentMode::Smooth:
    case SplineTangentMode::Broken: return p.rightTangent;
    case SplineTangentMode::Auto: break;
  }
  // Catmull-Rom: the tangent runs from the previous point to the next; an open end uses itself.
  const int before = closed ? (i + n - 1) % n : std::max(i - 1, 0);
  // The factor 3 is there because a cubic Bezier leaves its start at three times the handle. With
  // neighbours 6 units apart on either side the handle is 6 / (3 * 2) = 1 long; at an open end
  // whose only neighbour is 3 away it is 3 / (3 * 1) = 1. The lower bound of 1 on the span avoids
  // dividing by zero for a single point.
  const int after = closed ? (i + 1) % n : std::min(i + 1, n - 1);
  const float span = static_cast<float>(closed ? 2 : std::max(after - before, 1));
  return (points[static_cast<size_t>(after)].position - points[static_cast<size_t>(before)].position) / (3.0f * span);
}

glm::vec2 SplineShape::LeftHandle(int i) const {
  const SplinePoint& p = points[static_cast<size_t>(i)];
  switch (p.mode) {
    case SplineTangentMode::Linear: return glm::vec2(0.0f);
    case SplineTangentMode::Smooth: return -p.rightTangent;
    case SplineTangentMode::Broken: return p.leftTangent;
    case SplineTangentMode::Auto: break;
  }
  // Mirroring the outgoing handle keeps the direction continuous through the point.
  return -RightHandle(i);
}

// Each span emits its start but not its end, which the next span supplies, so joints are not
// doubled. Three points with 4 segments give 2 * 4 + 1 = 9 samples when open and 3 * 4 = 12 when
// closed, where the first sample is not repeated. A single point yields itself when open and
// nothing when closed.
std::vector<glm::vec2> SplineShape::EvaluateCurve(int segments) const {
  std::vector<glm::vec2> curve;
  const int n = PointCount();
  if (n == 0) return curve;
  segments = std::clamp(segments, 1, kMaxSegmentsPerSpan);
  const int spans = closed ? (n >= 2 ? n : 0) : n - 1;
  for (int i = 0; i < spans; ++i) {
    const int j = (i + 1) % n;
    const glm::vec2 p0 = points[static_cast<size_t>(i)].position;
    const glm::vec2 p3 = points[static_cast<size_t>(j)].position;
    const glm::vec2 p1 = p0 + RightHandle(i);
    const glm::vec2 p2 = p3 + LeftHandle(j);
    for (int k = 0; k < segments; ++k) {
      curve.push_back(Bezier(p0, p1, p2, p3, static_cast<float>(k) / static_cast<float>(segments)));
    }
  }
  if (!closed) curve.push_back(points.back().position);
  return curve;
}

std::vector<glm::vec2> SplineShape::NormalsOf(const std::vector<glm::vec2>& curve) const {
  const size_t n = curve.size();
  std::vector<glm::vec2> normals(n, glm::vec2(0.0f, 1.0f));
  if (n < 2) return normals;
  // Open: left of travel when running left to right. Closed: away from the inside.
  float side = 1.0f;
  if (closed)
    side = geometry2d::SignedArea(curve) > 0.0f ? -1.0f : 1.0f;
  else
    side = curve.back().x >= curve.front().x ? 1.0f : -1.0f;
  // Rotating the direction by a quarter turn gives its left side, and side flips that when needed.
  // An open curve running left with d = (-1, 0) has its left at (0, -1), and side = -1 turns it to
  // (0, 1). Segments of zero length add nothing, which avoids a division by zero.
  auto segmentNormal = [&](size_t a, size_t b) {
    const glm::vec2 d = curve[b] - curve[a];
    const float length = Length(d);
    return length > 0.0f ? glm::vec2(-d.y, d.x) * (side / length) : glm::vec2(0.0f);
  };
  // Each normal is the normalised sum of the unit normals of the segments meeting there, so a long
  // segment counts no more than a short one. If they cancel, as at a hairpin, the previous normal
  // is reused; the first point keeps the default (0, 1).
  for (size_t i = 0; i < n; ++i) {
    glm::vec2 sum(0.0f);
    if (closed || i > 0) sum += segmentNormal((i + n - 1) % n, i);
    if (closed || i + 1 < n) sum += segmentNormal(i, (i + 1) % n);
    const float length = Length(sum);
    if (length > 0.0f)
      normals[i] = sum / length;
    else if (i > 0)
      normals[i] = normals[i - 1];
  }
  return normals;
}

// Fills the whole cache at once, so curve, normals and distances have equal sizes and matching
// indices. Distances run from 0 at the first sample; a closed curve's final segment back to the
// start is not in them.
void SplineShape::Evaluate() const {
  Cache& cache = cache_.value;
  if (cache.valid) return;
  cache.curve = EvaluateCurve(segmentsPerSpan);
  cache.normals = NormalsOf(cache.curve);
  cache.distances.assign(cache.curve.size(), 0.0f);
  for (size_t i = 1; i < cache.curve.size(); ++i) {
    cache.distances[i] = cache.distances[i - 1] + Length(cache.curve[i] - cache.curve[i - 1]);
  }
  cache.valid = true;
}

// The reference points into the cache, so its contents change at the first evaluation after an
// edit.
const std::vector<glm::vec2>& SplineShape::Curve() const {
  Evaluate();
  return cache_.value.curve;
}

const std::vector<glm::vec2>& SplineShape::CurveNormals() const {
  Evaluate();
  return cache_.value.normals;
}

const std::vector<float>& SplineShape::CurveDistances() const {
  Evaluate();
  return cache_.value.distances;
}

SplineGeometry SplineShape::BuildGeometry() const {
  SplineGeometry geometry;
  const std::vector<glm::vec2>& curve = Curve();
  const std::vector<glm::vec2>& normals = CurveNormals();
  const std::vector<float>& distances = CurveDistances();
  if (curve.size() < 2) return geometry;

  std::vector<glm::vec2> outline = curve;
  if (!closed) {
    // The floor drops to the lowest curve point when the curve dips under fillBottom, so the fill
    // does not turn inside out there. The two corners go in last x first, which continues the
    // outline round to its start.
    float bottom = fillBottom;
    for (glm::vec2 p : curve) bottom = std::min(bottom, p.y);
    outline.push_back({curve.back().x, bottom});
    outline.push_back({curve.front().x, bottom});
  }
  // Winding is settled before triangulating, and the fill vertices are then added from the same
  // outline, so both use one order.
  if (geometry2d::SignedArea(outline) < 0.0f) std::reverse(outline.begin(), outline.end());
  geometry.fillTriangles = geometry2d::Triangulate(outline);
  for (glm::vec2 p : outline) geometry.fill.push_back({p, p});

  // The band is centred on edgeOffset: a width of 2 with an offset of 0.5 puts the outer side at
  // 1.5 and the inner at -0.5 along the normal.
  const float outer = edgeOffset + edgeWidth * 0.5f;
  const float inner = edgeOffset - edgeWidth * 0.5f;
  for (size_t i = 0; i < curve.size(); ++i) {
    geometry.edge.push_back({curve[i] + normals[i] * outer, {distances[i], 0.0f}});
    geometry.edge.push_back({curve[i] + normals[i] * inner, {distances[i], 1.0f}});
  }
  if (closed) {
    // The first pair is repeated with the full length as its distance, so the last stretch keeps
    // counting up and does not run back to 0. A unit square sampled at its corners has distances
    // 0, 1, 2, 3 and a total of 4.
    const float total = distances.back() + Length(curve.front() - curve.back());
    geometry.edge.push_back({curve[0] + normals[0] * outer, {total, 0.0f}});
    geometry.edge.push_back({curve[0] + normals[0] * inner, {total, 1.0f}});
  }
  return geometry;
}

// ---------------------------------------------------------------------------------------------
// SplineCollider

void SplineCollider::Describe(Fields& fields) {
  Collider::Describe(fields);
  fields("edgeOffset", edgeOffset);
  fields("detail", detail);
}

void SplineCollider::SetEdgeOffset(float value) {
  if (!Accept(physics::Finite(value), "an edge offset")) return;
  edgeOffset = value;
  ShapeChanged();
}

void SplineCollider::SetDetail(int value) {
  detail = value;
  ShapeChanged();
}

// A positive detail samples the spline afresh at that density; zero or less takes the shape's
// cached curve. Points move along the normals by edgeOffset, then by the collider's own offset.
// The result is empty without a SplineShape on the object.
std::vector<glm::vec2> SplineCollider::ChainPoints() const {
  std::vector<glm::vec2> chain;
  const SplineShape* shape = Obj().GetComponent<SplineShape>();
  if (!shape) return chain;
  const std::vector<glm::vec2> curve = detail > 0 ? shape->EvaluateCurve(detail) : shape->Curve();
  const std::vector<glm::vec2> normals = shape->NormalsOf(curve);
  for (size_t i = 0; i < curve.size(); ++i) chain.push_back(curve[i] + normals[i] * edgeOffset + Offset());
  return chain;
}

void SplineCollider::BuildShapes(physics::ShapeBuilder& out) const {
  const SplineShape* shape = Obj().GetComponent<SplineShape>();
  if (!shape) return;
  std::vector<glm::vec2> chain = ChainPoints();
  if (chain.size() < 2) return;
  // The chain collides on the right of travel; the outward side must be that one.
  const bool outwardOnLeft =
      shape->IsClosed() ? geometry2d::SignedArea(chain) < 0.0f : chain.back().x >= chain.front().x;
  // Reversing keeps the points and swaps the colliding side. An open chain drawn left to right has
  // its outward side on the left, so it is handed over right to left and collides from above.
  if (outwardOnLeft) std::reverse(chain.begin(), chain.end());
  out.Chain(chain, shape->IsClosed());
}

}  // namespace engine
