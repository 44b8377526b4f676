/*
 * Builds one small hill per scene and checks it from three sides: the sampled curve, the fill and
 * edge meshes made from it, and the collision chain that crates land on. The hill is symmetric
 * about x = 0 and sampled at a fixed detail, so the tests can name curve samples by index. The
 * collider tests run the scene for a number of steps and then compare a crate's height with the
 * curve's own sample, not with a fixed number.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/geometry2d.h"
#include "engine/physics/spline_shape.h"
#include "physics_test_util.h"

namespace {

using engine::Object;
using engine::Rigidbody2D;
using engine::Scene;
using engine::SplinePoint;
using engine::SplineShape;
using physics_test::Crate;
using physics_test::Steps;

SplineShape* Hill(Scene& scene, Object*& object, bool closed = false) {
  object = scene.CreateObject("Hill");
  auto* shape = object->AddComponent<SplineShape>();
  // Only positions are filled in, so these four points keep the default tangent mode, which the
  // curve test relies on being smooth.
  std::vector<SplinePoint> points(4);
  points[0].position = {-6.0f, 0.0f};
  points[1].position = {-2.0f, 1.0f};
  points[2].position = {2.0f, 1.0f};
  points[3].position = {6.0f, 0.0f};
  // The extra point goes at the end, so the spans over the top keep their sample indices whether
  // the hill is open or closed.
  if (closed) points.push_back({{0.0f, -3.0f}, {}, {}, engine::SplineTangentMode::Linear});
  shape->SetPoints(points);
  shape->SetClosed(closed);
  // The tests index the curve by this detail: point i is sample i * 8, and samples 4 and 12 are
  // the middles of the first and second spans.
  shape->SetSegmentsPerSpan(8);
  object->AddComponent<engine::SplineCollider>();
  return shape;
}

TEST(SplineShape, CurvePassesThroughItsPointsAtTheGivenDetail) {
  Scene scene;
  Object* object = nullptr;
  SplineShape* shape = Hill(scene, object);
  ASSERT_EQ(shape->PointCount(), 4);
  EXPECT_EQ(shape->GetPosition(1), glm::vec2(-2.0f, 1.0f));
  const auto& curve = shape->Curve();
  ASSERT_EQ(curve.size(), 3u * 8u + 1u);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(curve[static_cast<size_t>(i * 8)], shape->GetPosition(i));
  // Auto tangents are smooth: the curve rises steadily into the flat top.
  EXPECT_GT(curve[4].y, 0.3f);
  EXPECT_LT(curve[4].y, 0.8f);
  for (glm::vec2 n : shape->CurveNormals()) EXPECT_GT(n.y, 0.0f) << "an open spline faces up";
  // Straight lines between the points would measure about 4.12 + 4 + 4.12 = 12.25; the smooth
  // curve may be a little longer.
  EXPECT_NEAR(shape->CurveDistances().back(), 12.5f, 0.6f);

  SplinePoint sharp = shape->GetPoint(1);
  sharp.mode = engine::SplineTangentMode::Linear;
  shape->SetPoint(1, sharp);
  // A span is straight only once both its ends are linear, so point 0 changes too. The middle of
  // the span from y = 0 to y = 1 is then 0.5.
  shape->SetPoint(0, {{-6.0f, 0.0f}, {}, {}, engine::SplineTangentMode::Linear});
  EXPECT_NEAR(shape->Curve()[4].y, 0.5f, 1e-5f) << "linear spans are straight";
}

TEST(SplineShape, GeometryGivesAFillAndAnEdgeStrip) {
  for (bool closed : {false, true}) {
    SCOPED_TRACE(closed ? "closed" : "open");
    Scene scene;
    Object* object = nullptr;
    SplineShape* shape = Hill(scene, object, closed);
    engine::SplineGeometry g = shape->BuildGeometry();
    std::vector<glm::vec2> outline;
    for (const auto& v : g.fill) outline.push_back(v.position);
    const float area = engine::geometry2d::SignedArea(outline);
    // The hill's points run clockwise, left to right over the top, yet the fill must come out
    // counter-clockwise.
    EXPECT_GT(area, 0.0f) << "counter-clockwise";
    float covered = 0.0f;
    ASSERT_EQ(g.fillTriangles.size() % 3, 0u);
    for (size_t i = 0; i < g.fillTriangles.size(); i += 3) {
      const float t = engine::geometry2d::SignedArea(
          {outline[g.fillTriangles[i]], outline[g.fillTriangles[i + 1]], outline[g.fillTriangles[i + 2]]});
      EXPECT_GT(t, 0.0f);
      covered += t;
    }
    // With each triangle wound the same way, their areas must add up to the outline's, so a
    // missing triangle shows here.
    EXPECT_NEAR(covered, area, area * 1e-4f);
    // One pair of vertices for each curve sample; a closed strip needs one more pair to get back
    // to its start.
    const size_t pairs = shape->Curve().size() + (closed ? 1 : 0);
    ASSERT_EQ(g.edge.size(), 2 * pairs);
    // Outer side first, a strip edgeWidth wide along the outward normal.
    const glm::vec2 across = g.edge[0].position - g.edge[1].position;
    EXPECT_NEAR(std::sqrt(glm::dot(across, across)), shape->EdgeWidth(), 1e-4f);
    EXPECT_GT(glm::dot(across, shape->CurveNormals()[0]), 0.0f);
    EXPECT_EQ(g.edge[1].uv.y, 1.0f);
    EXPECT_NEAR(g.edge[2 * pairs - 1].uv.x, closed ? 0.0f : shape->CurveDistances().back(), closed ? 100.0f : 1e-4f);
  }
}

TEST(SplineCollider, ChainHoldsFromTheOutsideOnlyAndFollowsEdits) {
  struct Case {
    const char* name;
    bool mirrored;
  };
  for (Case c : {Case{"as made", false}, Case{"mirrored", true}}) {
    SCOPED_TRACE(c.name);
    Scene scene;
    Object* hill = nullptr;
    SplineShape* shape = Hill(scene, hill);
    // A negative x scale reverses the direction the chain runs in the world, but its solid side
    // must still face up. The hill's symmetry lets both cases share the expected heights.
    if (c.mirrored) hill->SetLocalScale({-1.0f, 1.0f, 1.0f});
    Rigidbody2D* above = Crate(scene, {0.0f, 4.0f}, {0.5f, 0.5f}, "Above");
    Rigidbody2D* below = Crate(scene, {4.0f, -2.0f}, {0.5f, 0.5f}, "Below");
    // Without gravity it keeps rising from under the slope, and only a collision from below could
    // stop it.
    below->SetGravityScale(0.0f);
    below->SetVelocity({0.0f, 4.0f});
    Steps(scene, 120);
    const size_t top = 12;  // the middle of the middle span: x = 0
    ASSERT_EQ(shape->Curve()[top].x, 0.0f);
    EXPECT_NEAR(above->Obj().Position().y, shape->Curve()[top].y + 0.25f, 0.03f) << "rests on the top";
    EXPECT_GT(below->Obj().Position().y, 2.0f) << "came up through the back";
    // Raising the top rebuilds the chain.
    shape->SetPosition(1, {-2.0f, 3.0f});
    shape->SetPosition(2, {2.0f, 3.0f});
    // Lifted clear first: at its old resting height the crate would be under the raised chain,
    // which does not hold from that side.
    above->Obj().SetPosition(glm::vec2(0.0f, 5.0f));
    Steps(scene, 120);
    EXPECT_GT(shape->Curve()[top].y, 3.0f);
    EXPECT_NEAR(above->Obj().Position().y, shape->Curve()[top].y + 0.25f, 0.03f);
  }
}

TEST(SplineCollider, ClosedShapeIsALoopSolidFromOutside) {
  Scene scene;
  Object* rock = nullptr;
  Hill(scene, rock, true);
  auto* collider = rock->GetComponent<engine::SplineCollider>();
  Rigidbody2D* crate = Crate(scene, {0.0f, 4.0f}, {0.5f, 0.5f});
  Steps(scene, 120);
  EXPECT_TRUE(collider->HasShape());
  EXPECT_NEAR(crate->Obj().Position().y, rock->GetComponent<SplineShape>()->Curve()[12].y + 0.25f, 0.03f);
  // The loop closes without repeating its first point, so the counts match exactly.
  EXPECT_EQ(collider->ChainPoints().size(), rock->GetComponent<SplineShape>()->Curve().size());
}

}  // namespace
