#pragma once
// Terrain and other curved shapes: a spline of control points with tangents, evaluated into a
// polyline at a fixed number of segments per span, with the geometry a renderer needs (a fill
// polygon with its triangles, and an edge strip along the curve) and a chain collider built from
// the same curve.
//
// Spans are cubic Bezier curves from a point, through point + rightTangent and next + leftTangent
// of the next point, to the next point. Everything is in the object's local units.
//
// Open splines run left to right and are solid below: their outward side is up, and the fill
// reaches down to `fillBottom`. Closed splines are solid inside, in either winding.

#include <glm/vec2.hpp>

#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/physics/collider2d.h"

namespace engine {

/// Auto: smooth tangents from the neighbours. Smooth: rightTangent given, leftTangent its mirror.
/// Broken: both given. Linear: straight to the neighbours.
ENGINE_ENUM(SplineTangentMode, uint8_t, Auto, Smooth, Broken, Linear)

struct SplinePoint {
  glm::vec2 position{0.0f};
  glm::vec2 leftTangent{0.0f};   // towards the previous point, relative to position
  glm::vec2 rightTangent{0.0f};  // towards the next point, relative to position
  SplineTangentMode mode = SplineTangentMode::Auto;

  void Describe(Fields& fields) {
    fields("position", position);
    fields("leftTangent", leftTangent);
    fields("rightTangent", rightTangent);
    fields("mode", mode);
  }
};

/// One vertex for drawing: local position and texture coordinates.
struct SplineVertex {
  glm::vec2 position{0.0f};
  glm::vec2 uv{0.0f};
};

/// What a renderer draws for a spline, in the object's local units.
///  - fill: the solid area's outline, counter-clockwise; uv is the local position itself.
///  - fillTriangles: indices into fill, three per triangle, counter-clockwise.
///  - edge: a strip along the curve, two vertices per curve point (outer side first); quad i is
///    edge[2i], edge[2i+1], edge[2i+3], edge[2i+2]. uv.x is the distance along the curve, uv.y 0
///    on the outer side and 1 on the inner side. A closed curve repeats its first pair at the end.
struct SplineGeometry {
  std::vector<SplineVertex> fill;
  std::vector<uint32_t> fillTriangles;
  std::vector<SplineVertex> edge;
};

class SplineShape : public Component {
 public:
  void Describe(Fields& fields) override;

  // Control points.
  int PointCount() const { return static_cast<int>(points.size()); }
  glm::vec2 GetPosition(int index) const;
  void SetPosition(int index, glm::vec2 position);
  const SplinePoint& GetPoint(int index) const;
  void SetPoint(int index, const SplinePoint& point);
  void InsertPoint(int index, const SplinePoint& point);
  void RemovePoint(int index);
  const std::vector<SplinePoint>& Points() const { return points; }
  void SetPoints(std::vector<SplinePoint> value);
  bool IsClosed() const { return closed; }
  void SetClosed(bool value);
  int SegmentsPerSpan() const { return segmentsPerSpan; }
  void SetSegmentsPerSpan(int value);

  // The evaluated curve (cached until the points change).
  /// Polyline through every span; a closed curve does not repeat its first point.
  const std::vector<glm::vec2>& Curve() const;
  /// Unit normals on the outward side, one per curve point.
  const std::vector<glm::vec2>& CurveNormals() const;
  /// Distance along the curve at each curve point, from 0.
  const std::vector<float>& CurveDistances() const;
  /// The curve at another detail, without the cache.
  std::vector<glm::vec2> EvaluateCurve(int segments) const;
  /// Outward normals for any polyline of this shape (open or closed as this shape is).
  std::vector<glm::vec2> NormalsOf(const std::vector<glm::vec2>& curve) const;

  /// Fill and edge strip for drawing.
  SplineGeometry BuildGeometry() const;
  float FillBottom() const { return fillBottom; }
  float EdgeWidth() const { return edgeWidth; }
  float EdgeOffset() const { return edgeOffset; }

  /// Rebuilds the chain colliders of this object from the current points.
  void RebuildCollider();
  /// Raised on every change of the points or settings.
  uint64_t Revision() const { return revision_.value; }

 private:
  void Changed();
  void Evaluate() const;
  glm::vec2 RightHandle(int index) const;
  glm::vec2 LeftHandle(int index) const;

  std::vector<SplinePoint> points;
  bool closed = false;
  int segmentsPerSpan = 8;
  float fillBottom = -10.0f;  // open splines: local y of the bottom of the fill
  float edgeWidth = 0.5f;     // thickness of the edge strip
  float edgeOffset = 0.0f;    // the strip's middle, outward from the curve

  struct Cache {
    bool valid = false;
    std::vector<glm::vec2> curve;
    std::vector<glm::vec2> normals;
    std::vector<float> distances;
  };
  mutable Transient<Cache> cache_;
  Transient<uint64_t> revision_;
};

/// A one-sided chain along the curve of the SplineShape on the same object: things collide with
/// its outward side (an open spline's top). A closed shape gives a closed loop.
class SplineCollider : public Collider {
 public:
  void Describe(Fields& fields) override;
  /// Moves the chain outward from the curve (negative: into the fill), local units.
  float EdgeOffset() const { return edgeOffset; }
  void SetEdgeOffset(float value);
  /// Segments per span for the chain; 0 takes the shape's.
  int Detail() const { return detail; }
  void SetDetail(int value);
  /// The chain's points as last built, in the object's local space.
  std::vector<glm::vec2> ChainPoints() const;

 protected:
  void BuildShapes(physics::ShapeBuilder& out) const override;

 private:
  friend class SplineShape;
  float edgeOffset = 0.0f;
  int detail = 0;
};

}  // namespace engine
