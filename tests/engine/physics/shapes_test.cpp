/*
 * Checks which collider shapes become fixtures, where those fixtures are solid and how high they
 * hold an object off the ground. Points, sizes and scales are set on the components, a step or a
 * query brings them into the world, and HasShape, OverlapPoint or the resting height shows what
 * was built. The decomposition test needs no scene and calls the geometry functions directly.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/geometry2d.h"
#include "physics_test_util.h"

namespace {

using engine::Object;
using engine::Rigidbody2D;
using engine::Scene;
using physics_test::Ground;
using physics_test::Steps;

// Weapons grow from scale 0: Box2D must never see the degenerate shape, and the fixture appears
// once the shape is big enough to simulate.
TEST(Shapes, ABoxScaledFromZeroGetsItsFixtureOnceValid) {
  // The circle's offset of 2 keeps it away from (0, 3) at full scale, so a point query there can
  // only meet the box. Gravity is off so that the shell stays at that point through more than a
  // hundred steps.
  Scene scene;
  Ground(scene, {0.0f, -0.5f}, {10.0f, 1.0f});
  Object* shell = scene.CreateObject("Shell");
  shell->SetPosition(glm::vec2(0.0f, 3.0f));
  shell->SetLocalScale({0.0f, 0.0f, 1.0f});
  shell->AddComponent<Rigidbody2D>()->SetGravityScale(0.0f);
  auto* box = shell->AddComponent<engine::BoxCollider2D>();
  auto* round = shell->AddComponent<engine::CircleCollider2D>();
  round->SetOffset({2.0f, 0.0f});
  Steps(scene, 2);
  EXPECT_FALSE(box->HasShape());
  EXPECT_FALSE(round->HasShape());
  EXPECT_EQ(scene.System<engine::PhysicsWorld>().OverlapPoint({0.0f, 3.0f}), nullptr);

  bool appeared = false;
  for (int i = 1; i <= 100; ++i) {
    // The square makes growth slow at first: 0.0001, 0.0004, 0.0009 and so on, which puts many
    // steps among sizes too small to simulate. Even steps set the y scale to 0, so a fixture that
    // appeared on an odd step has to go again on the next.
    const float s = 0.0001f * static_cast<float>(i * i);  // 0.0001 .. 1, through the tiny sizes
    shell->SetLocalScale({s, i % 2 ? s : 0.0f, 1.0f});    // every other step one axis is 0 again
    scene.Tick();
    if (i % 2 == 0) {
      EXPECT_FALSE(box->HasShape()) << i;
    }
    if (box->HasShape()) appeared = true;
  }
  EXPECT_TRUE(appeared);
  // The loop ends on i = 100, an even step with a y scale of 0, so the full scale must be set
  // before the box can have a shape.
  shell->SetLocalScale({1.0f, 1.0f, 1.0f});
  Steps(scene, 1);
  ASSERT_TRUE(box->HasShape());
  EXPECT_NEAR(box->Bounds().Size().x, 1.0f, 0.05f);
  EXPECT_EQ(scene.System<engine::PhysicsWorld>().OverlapPoint({0.0f, 3.0f}), box);
  // Degenerate sizes set directly are no different.
  box->SetSize({1.0f, 0.0f});
  // The box had a fixture a moment ago, so this checks that a live one is removed, not just that
  // none is built.
  Steps(scene, 1);
  EXPECT_FALSE(box->HasShape());
}

TEST(Shapes, DegeneratePolygonsAndChainsHaveNoFixture) {
  struct Case {
    const char* name;
    std::vector<glm::vec2> points;
    bool valid;
  };
  // A polygon needs area. The repeated points leave just two different ones, the collinear row
  // encloses nothing, and the sliver's 0.00005 is too thin. The L is concave but has an area of 3,
  // so it counts as valid.
  const Case cases[] = {
      {"triangle", {{0, 0}, {1, 0}, {0, 1}}, true},
      {"two points", {{0, 0}, {1, 0}}, false},
      {"repeated point", {{0, 0}, {0, 0}, {0, 0}, {0.001f, 0}}, false},
      {"collinear", {{0, 0}, {1, 0}, {2, 0}, {3, 0}}, false},
      {"sliver", {{0, 0}, {1, 0}, {0.5f, 0.0001f}}, false},
      {"concave L", {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Scene scene;
    Object* o = scene.CreateObject("Polygon");
    auto* polygon = o->AddComponent<engine::PolygonCollider2D>();
    polygon->SetPoints(c.points);
    // The edge takes the same points, so the step also has to get through repeated and collinear
    // ones in a chain.
    auto* edge = o->AddComponent<engine::EdgeCollider2D>();
    edge->SetPoints(c.points);
    Steps(scene, 1);
    EXPECT_EQ(polygon->HasShape(), c.valid);
  }
}

TEST(Shapes, ConcavePolygonCollidesWhereItIsSolid) {
  Scene scene;
  Object* l = scene.CreateObject("L");
  l->AddComponent<engine::PolygonCollider2D>()->SetPoints({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}});
  auto& world = scene.System<engine::PhysicsWorld>();
  // No step is taken in this test: the queries themselves pick up the new collider, and later the
  // mirrored scale.
  EXPECT_EQ(world.OverlapPoint({0.5f, 1.5f}), l->GetComponent<engine::Collider>());
  EXPECT_EQ(world.OverlapPoint({1.5f, 0.5f}), l->GetComponent<engine::Collider>());
  // The point is within the L's bounding box of 0 to 2 on both axes, so a shape built from the
  // bounds would wrongly contain it.
  EXPECT_EQ(world.OverlapPoint({1.5f, 1.5f}), nullptr) << "the notch";
  // Mirrored, the notch moves to the other side.
  l->SetLocalScale({-1.0f, 1.0f, 1.0f});
  EXPECT_EQ(world.OverlapPoint({-1.5f, 0.5f}), l->GetComponent<engine::Collider>());
  EXPECT_EQ(world.OverlapPoint({-1.5f, 1.5f}), nullptr);
}

TEST(Geometry2D, DecompositionCoversThePolygon) {
  const std::vector<glm::vec2> star = {{0, 3},     {1, 1},   {3, 1},         {1.5f, -0.5f}, {2, -3},
                                       {0, -1.5f}, {-2, -3}, {-1.5f, -0.5f}, {-3, 1},       {-1, 1}};
  // The sign depends on the order in which the points are listed, so it is dropped here. By hand
  // the star's area is 14.5.
  const float area = std::fabs(engine::geometry2d::SignedArea(star));
  for (int maxVertices : {3, 4, 8}) {
    SCOPED_TRACE(maxVertices);
    float sum = 0.0f;
    auto pieces = engine::geometry2d::DecomposeConvex(star, maxVertices);
    for (const auto& piece : pieces) {
      EXPECT_LE(static_cast<int>(piece.size()), maxVertices);
      EXPECT_TRUE(engine::geometry2d::IsConvex(piece));
      // The pieces must all come out with the same winding, whichever way the star was listed.
      // That also lets their areas be added without signs: a lost piece makes the sum too small, a
      // doubled one too large.
      EXPECT_GT(engine::geometry2d::SignedArea(piece), 0.0f);
      sum += engine::geometry2d::SignedArea(piece);
    }
    EXPECT_NEAR(sum, area, 1e-4f);
    if (maxVertices == 8) {
      // Ten corners always split into 10 - 2 = 8 triangles, so fewer than 8 pieces means that some
      // were joined.
      EXPECT_LT(pieces.size(), 8u) << "triangles were merged";
    }
  }
}

}  // namespace

namespace {

// Each shape dropped on the ground comes to rest with its lowest point on it.
TEST(Shapes, EachShapeRestsAtItsSize) {
  struct Case {
    const char* name;
    // A plain function pointer, which the lambdas below convert to because they capture nothing.
    void (*add)(engine::Object&);
    float restY;  // the object's height when resting on y = 0
  };
  const Case cases[] = {
      {"box",
       [](Object& o) {
         o.AddComponent<engine::BoxCollider2D>()->SetSize({2.0f, 0.6f});
       },
       0.3f},
      {"circle", [](Object& o) { o.AddComponent<engine::CircleCollider2D>()->SetRadius(0.4f); }, 0.4f},
      {"capsule",
       [](Object& o) {
         o.AddComponent<engine::CapsuleCollider2D>()->SetSize({0.5f, 1.5f});
       },
       0.75f},
      {"lying capsule",
       [](Object& o) {
         auto* c = o.AddComponent<engine::CapsuleCollider2D>();
         c->SetSize({1.5f, 0.5f});
         c->SetDirection(engine::CapsuleDirection2D::Horizontal);
       },
       0.25f},
      {"polygon path",
       [](Object& o) {
         engine::PolygonPath2D square;
         square.points = {{-0.5f, -0.2f}, {0.5f, -0.2f}, {0.5f, 0.8f}, {-0.5f, 0.8f}};
         o.AddComponent<engine::PolygonCollider2D>()->SetPaths({square});
       },
       0.2f},
      {"box offset, scaled 2",
       [](Object& o) {
         // The scale doubles both size and offset: the half height is 0.5 * 2 / 2 = 0.5 and the
         // centre is 0.25 * 2 = 0.5 up. The box's bottom is then level with the object's origin,
         // so it rests at 0.
         o.SetLocalScale({2.0f, 2.0f, 1.0f});
         auto* box = o.AddComponent<engine::BoxCollider2D>();
         box->SetSize({1.0f, 0.5f});
         box->SetOffset({0.0f, 0.25f});
       },
       0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Scene scene;
    Object* ground = scene.CreateObject("Ground");
    ground->AddComponent<engine::EdgeCollider2D>()->SetPoints({{-10.0f, 0.0f}, {10.0f, 0.0f}});
    Object* o = scene.CreateObject("Dropped");
    o->SetPosition(glm::vec2(0.0f, 2.0f));
    // Rotation is frozen so that the upright capsule cannot tip over and rest at 0.25 instead of
    // 0.75.
    o->AddComponent<Rigidbody2D>()->SetConstraints({false, false, true});
    c.add(*o);
    Steps(scene, 180);
    EXPECT_NEAR(o->Position().y, c.restY, 0.03f);
  }
}

}  // namespace
