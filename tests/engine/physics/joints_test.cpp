/*
 * Drives wheel and hinge joints through real scenes and compares their motors, limits and life
 * span with what the bodies then do. MakeRig supplies a chassis with a motorised wheel for the
 * tests that need a vehicle, and the hinge test builds its own post and arm. Objects and
 * components are set up first, then Steps ticks the scene, and joint state such as IsBuilt,
 * JointSpeed and JointAngle is read after that. Each test has its own Scene, so no bodies carry
 * over from one to the next.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/joint2d.h"
#include "physics_test_util.h"

namespace {

using engine::HingeJoint2D;
using engine::Object;
using engine::Rigidbody2D;
using engine::Scene;
using engine::WheelJoint2D;
using physics_test::Steps;

/// A chassis held in place by a hinge to the world, and a wheel on a wheel joint below it.
struct Rig {
  Object* chassis;
  Object* wheel;
  WheelJoint2D* joint;
};

// The wheel's local position and the connected anchor are both (0.7, -0.5) in the chassis' frame,
// so the joint starts with no offset to correct. Change one and the other must follow. Gravity is
// off for both bodies, which leaves the motor and the joint as the things that move them. The
// motor is switched on here, but its speed is left to the test.
Rig MakeRig(Scene& scene, Object* parent = nullptr) {
  Object* chassis = scene.CreateObject("Chassis", parent);
  chassis->SetLocalPosition(glm::vec2(2.0f, 1.0f));
  chassis->AddComponent<Rigidbody2D>()->SetGravityScale(0.0f);
  chassis->AddComponent<engine::BoxCollider2D>()->SetSize({2.0f, 0.4f});
  Object* wheel = scene.CreateObject("Wheel", chassis);
  wheel->SetLocalPosition(glm::vec2(0.7f, -0.5f));
  auto* body = wheel->AddComponent<Rigidbody2D>();
  body->SetGravityScale(0.0f);
  wheel->AddComponent<engine::CircleCollider2D>()->SetRadius(0.3f);
  auto* joint = wheel->AddComponent<WheelJoint2D>();
  joint->SetConnectedBody(chassis->GetComponent<Rigidbody2D>());
  joint->SetConnectedAnchor({0.7f, -0.5f});
  joint->SetUseMotor(true);
  return {chassis, wheel, joint};
}

TEST(Joints, WheelMotorSpeedIsInDegreesASecond) {
  for (float speed : {90.0f, -270.0f, 720.0f}) {
    SCOPED_TRACE(speed);
    Scene scene;
    Rig rig = MakeRig(scene);
    // A static chassis takes up the motor's reaction without turning, so the joint's relative
    // speed and the wheel's world speed must be the same number.
    rig.chassis->GetComponent<Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Static);
    rig.joint->SetMotorSpeed(speed);
    Steps(scene, 60);
    EXPECT_NEAR(rig.joint->JointSpeed(), speed, std::fabs(speed) * 0.01f);
    EXPECT_NEAR(rig.wheel->GetComponent<Rigidbody2D>()->AngularVelocity(), speed, std::fabs(speed) * 0.01f);
    EXPECT_TRUE(rig.joint->IsBuilt());
  }
}

TEST(Joints, MovingAndMirroringAParentTakesNestedBodiesAndJoints) {
  Scene scene;
  Object* root = scene.CreateObject("Root");
  Rig rig = MakeRig(scene, root);
  Steps(scene, 10);
  // Taken after ten steps, so that the later comparisons start from where the joint has settled
  // the wheel.
  const glm::vec2 wheelInChassis = rig.chassis->InverseTransformPoint(glm::vec2(rig.wheel->Position()));

  root->SetPosition(glm::vec2(100.0f, -20.0f));
  root->SetRotation(30.0f);
  Steps(scene, 1);
  EXPECT_NEAR(rig.chassis->Rotation(), 30.0f, 0.01f);
  // By hand: (2, 1) turned by 30 degrees is about (1.232, 1.866), which added to (100, -20) gives
  // (101.232, -18.134).
  const glm::vec2 expected = root->TransformPoint({2.0f, 1.0f});
  EXPECT_NEAR(rig.chassis->Position().x, expected.x, 1e-3f);
  EXPECT_NEAR(rig.chassis->Position().y, expected.y, 1e-3f);
  glm::vec2 moved = rig.chassis->InverseTransformPoint(glm::vec2(rig.wheel->Position()));
  EXPECT_NEAR(moved.x, wheelInChassis.x, 1e-3f);
  EXPECT_NEAR(moved.y, wheelInChassis.y, 1e-3f);

  // Mirrored: the wheel is on the other side of the chassis, and its motor turns the other way.
  rig.chassis->GetComponent<Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Static);
  rig.joint->SetMotorSpeed(180.0f);
  root->SetLocalScale({-1.0f, 1.0f, 1.0f});
  Steps(scene, 30);
  const glm::vec2 mirroredWheel = rig.chassis->InverseTransformPoint(glm::vec2(rig.wheel->Position()));
  EXPECT_NEAR(mirroredWheel.x, wheelInChassis.x, 1e-2f) << "in the chassis' own (mirrored) frame";
  EXPECT_NEAR(mirroredWheel.y, wheelInChassis.y, 1e-2f);
  // The wheel sits 0.7 along the chassis' x axis, which the mirror turns into -0.7 along
  // rootRight. Its -0.5 is at right angles to rootRight and adds nothing, so -0.6 leaves 0.1 of
  // slack.
  const glm::vec2 offset = glm::vec2(rig.wheel->Position() - rig.chassis->Position());
  const glm::vec2 rootRight(std::cos(30.0f * 0.0174533f), std::sin(30.0f * 0.0174533f));
  EXPECT_LT(glm::dot(offset, rootRight), -0.6f) << "the world side flipped";
  EXPECT_NEAR(rig.joint->JointSpeed(), 180.0f, 2.0f);
  EXPECT_NEAR(rig.wheel->GetComponent<Rigidbody2D>()->AngularVelocity(), -180.0f, 2.0f) << "clockwise in the world";
}

TEST(Joints, ReparentingKeepsTheWorldPose) {
  Scene scene;
  Object* holder = scene.CreateObject("Holder");
  holder->SetPosition(glm::vec2(-5.0f, 3.0f));
  holder->SetRotation(45.0f);
  holder->SetLocalScale({-1.0f, 1.0f, 1.0f});
  Rigidbody2D* crate = physics_test::Crate(scene, {1.0f, 2.0f});
  crate->SetGravityScale(0.0f);
  crate->Obj().SetRotation(10.0f);
  Steps(scene, 1);
  // The new parent is moved, turned by 45 degrees and mirrored, so the crate's local pose has to
  // change for its world pose to stay at (1, 2) and 10 degrees.
  crate->Obj().SetParent(holder);
  Steps(scene, 1);
  EXPECT_NEAR(crate->Position().x, 1.0f, 1e-4f);
  EXPECT_NEAR(crate->Position().y, 2.0f, 1e-4f);
  EXPECT_NEAR(crate->Rotation(), 10.0f, 1e-3f);
  // It now follows the holder.
  holder->SetPosition(glm::vec2(-4.0f, 3.0f));
  Steps(scene, 1);
  // The holder moved from x = -5 to -4. A parent's shift reaches the child unturned and
  // unmirrored, so the crate goes from 1 to 2.
  EXPECT_NEAR(crate->Position().x, 2.0f, 1e-4f);
}

TEST(Joints, DestroyingEitherBodyOrTheJointRemovesIt) {
  struct Case {
    const char* name;
    int destroy;  // 0: the chassis, 1: the wheel's body, 2: the joint component
  };
  for (Case c : {Case{"connected body", 0}, Case{"own body", 1}, Case{"joint", 2}}) {
    SCOPED_TRACE(c.name);
    Scene scene;
    Object* holder = scene.CreateObject("Holder");
    Rig rig = MakeRig(scene, holder);
    rig.wheel->SetParent(holder);  // so destroying the chassis keeps the wheel
    Steps(scene, 1);
    ASSERT_TRUE(rig.joint->IsBuilt());
    if (c.destroy == 0) scene.Destroy(rig.chassis);
    if (c.destroy == 1) scene.Destroy(rig.wheel->GetComponent<Rigidbody2D>());
    if (c.destroy == 2) scene.Destroy(rig.joint);
    Steps(scene, 3);
    // In case 2 the joint component itself is destroyed, so its pointer must not be used again. In
    // the other two the component outlives the body it needed and can still be asked.
    if (c.destroy != 2) {
      EXPECT_FALSE(rig.joint->IsBuilt());
    }
    // The rig has two bodies, and losing the joint alone keeps both. Losing the chassis or the
    // wheel's body leaves one.
    EXPECT_EQ(scene.System<engine::PhysicsWorld>().BodyCount(), c.destroy == 2 ? 2 : 1);
  }
}

TEST(Joints, HingeLimitsHoldAndTemplatesOrCodeMayAddThemLater) {
  Scene scene;
  Object* post = scene.CreateObject("Post");
  post->AddComponent<Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Static);
  Object* arm = scene.CreateObject("Arm");
  arm->SetPosition(glm::vec2(1.0f, 0.0f));
  arm->AddComponent<Rigidbody2D>();
  arm->AddComponent<engine::BoxCollider2D>()->SetSize({2.0f, 0.2f});
  Steps(scene, 5);  // falling freely first
  auto* hinge = arm->AddComponent<HingeJoint2D>();
  hinge->SetConnectedBody(post->GetComponent<Rigidbody2D>());
  hinge->SetAnchor({-1.0f, 0.0f});
  // The arm has dropped a little by now, so its left end is no longer level with the post. The
  // joint works out the matching point on the post itself.
  hinge->SetAutoConfigureConnectedAnchor(true);
  hinge->SetUseLimits(true);
  hinge->SetLimits({-30.0f, 10.0f});
  Steps(scene, 120);
  EXPECT_TRUE(hinge->IsBuilt());
  // The arm's centre is one unit to the right of the hinge, so gravity turns it clockwise, towards
  // the negative limit.
  EXPECT_NEAR(hinge->JointAngle(), -30.0f, 1.5f) << "hangs on its lower limit";
  EXPECT_NEAR(hinge->ConnectedAnchor().y, arm->TransformPoint({-1.0f, 0.0f}).y, 0.05f);
  hinge->SetUseMotor(true);
  hinge->SetMotor({45.0f, 1000.0f});
  // From -30 to 10 is 40 degrees, under a second at 45 degrees a second, and 120 steps last two
  // seconds.
  Steps(scene, 120);
  EXPECT_NEAR(hinge->JointAngle(), 10.0f, 1.5f) << "driven up to the upper limit";
}

}  // namespace
