#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/core/layers.h"
#include "physics_test_util.h"

namespace {

using engine::Collider;
using engine::LayerMask;
using engine::Object;
using engine::PhysicsWorld;
using engine::Scene;
using physics_test::Ground;

constexpr int kBlue = 12;
constexpr int kRed = 13;

// A row of static boxes at x = 0, 3, 6 (unit boxes; "B" on layer blue, others red) plus a circle.
class QueryScene : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Layers::Define(kBlue, "Blue");
    engine::Layers::Define(kRed, "Red");
    // Created out of x order, so creation order and distance order differ.
    Ground(scene, {6.0f, 0.0f}, {1.0f, 1.0f}, "C")->SetLayer(kRed);
    Ground(scene, {0.0f, 0.0f}, {1.0f, 1.0f}, "A")->SetLayer(kRed);
    Ground(scene, {3.0f, 0.0f}, {1.0f, 1.0f}, "B")->SetLayer(kBlue);
    Object* ring = scene.CreateObject("Ring");
    ring->SetPosition(glm::vec2(3.0f, 4.0f));
    ring->AddComponent<engine::CircleCollider2D>()->SetRadius(1.0f);
    ring->SetLayer(kRed);
    world = &scene.System<PhysicsWorld>();
  }

  static std::string Names(const std::vector<Collider*>& found) {
    std::string names;
    for (Collider* c : found) names += c->Obj().Name();
    return names;
  }

  Scene scene;
  PhysicsWorld* world = nullptr;
};

TEST_F(QueryScene, RaycastFindsTheNearestAndRespectsTheMask) {
  struct Case {
    const char* name;
    glm::vec2 origin, direction;
    float distance;
    LayerMask mask;
    const char* hit;  // "" for none
    float hitDistance;
  };
  const LayerMask all = LayerMask::Everything();
  const Case cases[] = {
      {"nearest from the left", {-5.0f, 0.0f}, {1.0f, 0.0f}, 100.0f, all, "A", 4.5f},
      {"mask skips red", {-5.0f, 0.0f}, {1.0f, 0.0f}, 100.0f, LayerMask{}.With(kBlue), "B", 7.5f},
      {"from the right", {10.0f, 0.0f}, {-2.0f, 0.0f}, 100.0f, all, "C", 3.5f},
      {"too short", {-5.0f, 0.0f}, {1.0f, 0.0f}, 4.0f, all, "", 0.0f},
      {"down onto the circle", {3.0f, 10.0f}, {0.0f, -1.0f}, 100.0f, all, "Ring", 5.0f},
      {"starts inside", {0.2f, 0.1f}, {1.0f, 0.0f}, 100.0f, all, "A", 0.0f},
      {"misses above", {-5.0f, 2.0f}, {1.0f, 0.0f}, 100.0f, all, "", 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::RaycastHit2D hit = world->Raycast(c.origin, c.direction, c.distance, c.mask);
    ASSERT_EQ(hit.collider ? hit.collider->Obj().Name() : std::string(), c.hit);
    if (!hit) continue;
    EXPECT_NEAR(hit.distance, c.hitDistance, 1e-4f);
    EXPECT_NEAR(hit.fraction, c.hitDistance / c.distance, 1e-5f);
    const glm::vec2 dir = c.direction / std::sqrt(glm::dot(c.direction, c.direction));
    EXPECT_NEAR(glm::dot(hit.normal, dir), -1.0f, 1e-4f) << "faces the ray";
  }
}

TEST_F(QueryScene, RaycastAllIsOrderedByDistance) {
  std::vector<engine::RaycastHit2D> hits = world->RaycastAll({-5.0f, 0.0f}, {1.0f, 0.0f}, 100.0f);
  std::vector<Collider*> found;
  for (const auto& hit : hits) found.push_back(hit.collider);
  EXPECT_EQ(Names(found), "ABC");
  EXPECT_LT(hits[0].distance, hits[1].distance);
  EXPECT_NEAR(world->Linecast({10.0f, 0.0f}, {4.0f, 0.0f}).distance, 3.5f, 1e-4f) << "C's right face";
  EXPECT_EQ(world->Linecast({10.0f, 0.0f}, {7.0f, 0.0f}).collider, nullptr);
}

TEST_F(QueryScene, OverlapsReturnCreationOrder) {
  struct Case {
    const char* name;
    std::vector<Collider*> found;
    const char* expected;
  };
  const Case cases[] = {
      {"wide box", world->OverlapBoxAll({3.0f, 0.0f}, {8.0f, 1.0f}, 0.0f), "CAB"},
      {"box rotated into the gap misses", world->OverlapBoxAll({1.5f, 0.0f}, {1.5f, 0.2f}, 90.0f), ""},
      {"box rotated to reach both", world->OverlapBoxAll({1.5f, 0.0f}, {0.2f, 2.2f}, 90.0f), "AB"},
      {"circle", world->OverlapCircleAll({3.0f, 2.0f}, 1.6f), "BRing"},
      {"circle masked", world->OverlapCircleAll({3.0f, 2.0f}, 1.6f, LayerMask{}.With(kRed)), "Ring"},
      {"point", world->OverlapPointAll({3.2f, 4.5f}), "Ring"},
      {"zero-sized box finds nothing", world->OverlapBoxAll({0.0f, 0.0f}, {0.0f, 0.0f}, 0.0f), ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Names(c.found), c.expected);
  }
  Collider* first = world->OverlapBox({3.0f, 0.0f}, {8.0f, 1.0f}, 0.0f);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->Obj().Name(), "C") << "the first created";
  EXPECT_EQ(world->OverlapCircle({3.0f, 2.0f}, 0.5f), nullptr);
  EXPECT_EQ(world->OverlapPoint({1.5f, 0.0f}), nullptr);
}

TEST_F(QueryScene, CastsStopAtTheFirstTouch) {
  // A unit box slid right from x = -5 touches A's left face (x = -0.5) after 4 units.
  engine::RaycastHit2D box = world->BoxCast({-5.0f, 0.0f}, {1.0f, 1.0f}, 0.0f, {1.0f, 0.0f}, 100.0f);
  ASSERT_TRUE(box);
  EXPECT_EQ(box.collider->Obj().Name(), "A");
  EXPECT_NEAR(box.distance, 4.0f, 0.03f);
  EXPECT_NEAR(box.normal.x, -1.0f, 1e-3f);
  EXPECT_NEAR(box.centroid.x, -1.0f, 0.03f);
  // A circle dropped onto the ring stops one radius above its top (y = 5).
  engine::RaycastHit2D ball = world->CircleCast({3.0f, 10.0f}, 0.5f, {0.0f, -1.0f}, 100.0f);
  ASSERT_TRUE(ball);
  EXPECT_EQ(ball.collider->Obj().Name(), "Ring");
  EXPECT_NEAR(ball.centroid.y, 5.5f, 0.03f);
  EXPECT_NEAR(ball.normal.y, 1.0f, 1e-3f);
  EXPECT_NEAR(ball.point.y, 5.0f, 0.03f);
  EXPECT_FALSE(world->CircleCast({3.0f, 10.0f}, 0.5f, {0.0f, -1.0f}, 4.0f));
  EXPECT_FALSE(world->BoxCast({-5.0f, 0.0f}, {1.0f, 1.0f}, 0.0f, {1.0f, 0.0f}, 100.0f, LayerMask{}));
}

TEST_F(QueryScene, ColliderBoundsClosestPointAndDistance) {
  Collider* ring = scene.FindObject("Ring")->GetComponent<Collider>();
  Collider* a = scene.FindObject("A")->GetComponent<Collider>();
  engine::Bounds2D bounds = ring->Bounds();
  EXPECT_NEAR(bounds.min.x, 2.0f, 1e-4f);
  EXPECT_NEAR(bounds.max.y, 5.0f, 1e-4f);
  const glm::vec2 closest = ring->ClosestPoint({3.0f, 0.0f});
  EXPECT_NEAR(closest.x, 3.0f, 1e-4f);
  EXPECT_NEAR(closest.y, 3.0f, 1e-4f);
  EXPECT_EQ(ring->ClosestPoint({3.1f, 4.2f}), glm::vec2(3.1f, 4.2f)) << "inside";
  EXPECT_TRUE(ring->OverlapPoint({3.5f, 4.5f}));
  engine::ColliderDistance2D d = engine::Physics2D::Distance(*a, *ring);
  ASSERT_TRUE(d.isValid);
  EXPECT_GT(d.distance, 2.5f);
  EXPECT_GT(d.normal.y, 0.0f);
}

TEST_F(QueryScene, QueriesSeeTeleportsAtOnceAndTriggersByChoice) {
  Object* b = scene.FindObject("B");
  b->SetPosition(glm::vec2(3.0f, 20.0f));
  EXPECT_EQ(Names(world->OverlapPointAll({3.0f, 20.0f})), "B");
  b->GetComponent<Collider>()->SetTrigger(true);
  EXPECT_EQ(Names(world->OverlapPointAll({3.0f, 20.0f})), "B");
  world->SetQueriesHitTriggers(false);
  EXPECT_EQ(Names(world->OverlapPointAll({3.0f, 20.0f})), "");
  engine::RaycastHit2D down = world->Raycast({3.0f, 30.0f}, {0.0f, -1.0f});
  ASSERT_TRUE(down);
  EXPECT_EQ(down.collider->Obj().Name(), "Ring") << "through the trigger";
}

// After the first sync a query looks only at the objects that moved since the last one: every
// way that code moves a collider or changes its layer must still reach it.
TEST_F(QueryScene, QueriesBetweenStepsSeeEveryMoveAndLayerChangeByCode) {
  Object* crate = scene.CreateObject("Crate");
  crate->SetPosition(glm::vec2(20.0f, 0.0f));
  crate->AddComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Kinematic);
  Object* arm = scene.CreateObject("Arm", crate);
  arm->SetLocalPosition(glm::vec2(2.0f, 0.0f));
  arm->AddComponent<engine::BoxCollider2D>()->SetSize({1.0f, 1.0f});
  arm->SetLayer(kRed);
  scene.Tick();
  const LayerMask red = LayerMask{}.With(kRed), blue = LayerMask{}.With(kBlue);
  EXPECT_EQ(Names(world->OverlapPointAll({22.0f, 0.0f})), "Arm");

  crate->SetPosition(glm::vec2(20.0f, 10.0f));  // the body, with the collider below it
  EXPECT_EQ(Names(world->OverlapPointAll({22.0f, 0.0f})), "");
  EXPECT_EQ(Names(world->OverlapPointAll({22.0f, 10.0f})), "Arm");
  arm->SetLocalPosition(glm::vec2(-2.0f, 0.0f));  // the collider within its body
  EXPECT_EQ(Names(world->OverlapPointAll({18.0f, 10.0f})), "Arm");
  arm->SetLayer(kBlue);
  EXPECT_EQ(Names(world->OverlapPointAll({18.0f, 10.0f}, red)), "");
  EXPECT_EQ(Names(world->OverlapPointAll({18.0f, 10.0f}, blue)), "Arm");
  scene.FindObject("A")->SetPosition(glm::vec2(0.0f, -20.0f));  // a collider without a body
  EXPECT_EQ(Names(world->OverlapPointAll({0.0f, -20.0f})), "A");

  scene.Tick();
  crate->SetLocalScale({-1.0f, 1.0f, 1.0f});  // a mirror takes the collider across
  EXPECT_EQ(Names(world->OverlapPointAll({22.0f, 10.0f}, blue)), "Arm");
  EXPECT_EQ(Names(world->OverlapPointAll({18.0f, 10.0f}, blue)), "");
}

TEST_F(QueryScene, QueriesRefuseValuesThatAreNotNumbers) {
  engine::Log::ExpectErrors(true);
  const float nan = std::numeric_limits<float>::quiet_NaN();
  EXPECT_FALSE(world->Raycast({nan, 0.0f}, {1.0f, 0.0f}));
  EXPECT_TRUE(world->OverlapBoxAll({0.0f, 0.0f}, {nan, 1.0f}, 0.0f).empty());
  EXPECT_FALSE(world->CircleCast({0.0f, 0.0f}, nan, {1.0f, 0.0f}));
}

// Box2D aborts the process on a ray whose end is its start or is no number. Far out a short ray
// rounds onto its start (a unit at x = 1e8 probing the ground beside it), and near the largest float
// its end overflows: each query is refused and answers no hit, and the world still answers after.
TEST_F(QueryScene, DegenerateRaysAreRefusedWithoutReachingTheSolver) {
  engine::Log::ExpectErrors(true);
  Ground(scene, {1.0e8f, 0.0f}, {40.0f, 1.0f}, "Far")->SetLayer(kRed);
  const float huge = std::numeric_limits<float>::max();
  struct Case {
    const char* name;
    glm::vec2 origin, direction;
    float distance;
  };
  const Case cases[] = {
      {"short ray far out", {1.0e8f, 3.0f}, {1.0f, 0.0f}, 1.0f},
      {"tiny ray", {0.5f, 3.0f}, {1.0f, 0.0f}, 1.0e-30f},
      {"end overflows", {huge, 0.0f}, {1.0f, 0.0f}, 1.0e6f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(world->Raycast(c.origin, c.direction, c.distance));
    EXPECT_TRUE(world->RaycastAll(c.origin, c.direction, c.distance).empty());
    EXPECT_FALSE(world->Linecast(c.origin, c.origin + c.direction * c.distance));
    EXPECT_FALSE(world->CircleCast(c.origin, 0.001f, c.direction, c.distance));
  }
  EXPECT_FALSE(world->BoxCast({huge, 0.0f}, {1.0f, 1.0f}, 0.0f, {1.0f, 0.0f}, 1.0e6f));
  // A ray far out that does resolve still finds the ground, and so does one near the origin.
  const engine::RaycastHit2D below = world->Raycast({1.0e8f, 3.0f}, {0.0f, -1.0f}, 10.0f);
  ASSERT_TRUE(below);
  EXPECT_EQ(below.collider->Obj().Name(), "Far");
  EXPECT_TRUE(world->Raycast({0.0f, 3.0f}, {0.0f, -1.0f}, 10.0f));
}

}  // namespace
