#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/layers.h"
#include "engine/core/template.h"
#include "engine/physics/joint2d.h"
#include "engine/physics/spline_shape.h"
#include "physics_test_util.h"

namespace {

using engine::Object;
using engine::Rigidbody2D;
using engine::Scene;
using engine::WheelJoint2D;

constexpr int kTerrain = 10;
constexpr float kForward = -600.0f;  // degrees a second: clockwise in the vehicle's frame drives it forward
constexpr float kSpawnClearance = 1.3f;

/// The five-wheeler and the hilly terrain, both from templates.
class VehicleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    physics_test::UseRepositoryAssets();
    engine::Layers::Define(kTerrain, "Terrain");
    auto terrainTemplate = engine::Assets::Load<engine::Template>("Test/HillyTerrain");
    ASSERT_TRUE(terrainTemplate);
    terrain = engine::Instantiate(*terrainTemplate);
    terrain->SetLayerRecursively(kTerrain);
    world = &scene.System<engine::PhysicsWorld>();
  }

  float GroundHeight(float x) {
    engine::RaycastHit2D hit = world->Raycast({x, 50.0f}, {0.0f, -1.0f}, 100.0f, engine::LayerMask{}.With(kTerrain));
    EXPECT_TRUE(hit) << "no terrain at x = " << x;
    return hit.point.y;
  }

  Object* Spawn(float x, bool mirrored) {
    auto vehicleTemplate = engine::Assets::Load<engine::Template>("Test/FiveWheeler");
    EXPECT_TRUE(vehicleTemplate);
    Object* vehicle = engine::Instantiate(*vehicleTemplate);
    vehicle->SetPosition(glm::vec2(x, GroundHeight(x) + kSpawnClearance));
    if (mirrored) vehicle->SetLocalScale({-1.0f, 1.0f, 1.0f});
    wheels = vehicle->GetComponentsInChildren<WheelJoint2D>();
    hull = vehicle->GetComponent<Rigidbody2D>();
    EXPECT_EQ(wheels.size(), 5u);
    return vehicle;
  }

  void Throttle(float degreesPerSecond) {
    for (WheelJoint2D* wheel : wheels) wheel->SetMotorSpeed(degreesPerSecond);
  }

  /// Runs the ticks, checking every one that the hull is upright and close above the ground,
  /// and (unless it is still dropping into place) that wheels touch the ground nearly always.
  void Drive(int ticks, bool grounding = true) {
    int grounded = 0;
    for (int i = 0; i < ticks; ++i) {
      scene.Tick();
      const glm::vec2 at(hull->Obj().Position());
      ASSERT_GT(hull->Obj().Up().y, 0.6f) << "tipped over at tick " << i << ", x = " << at.x;
      ASSERT_LT(at.y - GroundHeight(at.x), 2.5f) << "left the ground at tick " << i;
      bool touching = false;
      for (WheelJoint2D* wheel : wheels) {
        touching |= wheel->Obj().GetComponent<engine::Collider>()->IsTouchingLayers(engine::LayerMask{}.With(kTerrain));
      }
      grounded += touching ? 1 : 0;
    }
    if (grounding) {
      EXPECT_GT(grounded, ticks * 9 / 10);
    }
  }

  /// Every wheel is still where its joint holds it: near its anchor, in the hull's own frame.
  void ExpectWheelsOnTheirAnchors() {
    for (WheelJoint2D* wheel : wheels) {
      const glm::vec2 local = hull->Obj().InverseTransformPoint(glm::vec2(wheel->Obj().Position()));
      EXPECT_NEAR(local.x, wheel->ConnectedAnchor().x, 0.15f) << wheel->Obj().Name();
      EXPECT_NEAR(local.y, wheel->ConnectedAnchor().y, 0.5f) << wheel->Obj().Name();
    }
  }

  Scene scene;
  engine::PhysicsWorld* world = nullptr;
  Object* terrain = nullptr;
  Rigidbody2D* hull = nullptr;
  std::vector<WheelJoint2D*> wheels;
};

TEST_F(VehicleTest, DrivesOverHillsInEitherFacing) {
  struct Case {
    const char* name;
    bool mirrored;
    float startX;
    float direction;
  };
  const Case cases[] = {{"facing right", false, -34.0f, 1.0f}, {"mirrored, facing left", true, 34.0f, -1.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Object* vehicle = Spawn(c.startX, c.mirrored);
    Drive(60, false);  // drop onto the suspension
    Throttle(kForward);
    Drive(8 * 60);
    const float travelled = (vehicle->Position().x - c.startX) * c.direction;
    EXPECT_GT(travelled, 15.0f);
    for (WheelJoint2D* wheel : wheels) EXPECT_NEAR(wheel->JointSpeed(), kForward, 60.0f) << "read back in its frame";
    ExpectWheelsOnTheirAnchors();
    scene.DestroyImmediate(vehicle);
  }
}

TEST_F(VehicleTest, SurvivesATeleportAndAMirrorMidDrive) {
  Object* vehicle = Spawn(-36.0f, false);
  Drive(30, false);
  Throttle(kForward);
  Drive(4 * 60);
  const float beforeJump = vehicle->Position().x;
  ASSERT_GT(beforeJump, -32.0f);

  // Teleported ahead: the wheels, nested under the hull, come along.
  const float ahead = beforeJump + 15.0f;
  vehicle->SetPosition(glm::vec2(ahead, GroundHeight(ahead) + kSpawnClearance));
  Drive(1);
  ExpectWheelsOnTheirAnchors();
  Drive(3 * 60);
  EXPECT_GT(vehicle->Position().x, ahead + 4.0f);

  // Mirrored while moving: it turns round and drives the other way on the same throttle.
  vehicle->SetLocalScale({-1.0f, 1.0f, 1.0f});
  Drive(1);
  ExpectWheelsOnTheirAnchors();
  const float turned = vehicle->Position().x;
  Drive(5 * 60);
  EXPECT_LT(vehicle->Position().x, turned - 8.0f);
  ExpectWheelsOnTheirAnchors();
}

}  // namespace
