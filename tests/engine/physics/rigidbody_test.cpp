/*
 * Checks how a Rigidbody2D moves under gravity, forces, constraints and direct moves, and how it
 * comes through a world reset. Bodies come from the Crate helper, a box of one unit by default,
 * and tests that need undisturbed motion turn gravity off. Settings and forces are given between
 * steps, Steps or Tick advances the simulation, and the result is read from the object's transform
 * or the body's velocity. Expected values rest on a step of a sixtieth of a second, so 60 steps
 * make one second.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/base/log.h"
#include "physics_test_util.h"

namespace {

using engine::ForceMode2D;
using engine::Object;
using engine::Rigidbody2D;
using engine::RigidbodyType2D;
using engine::Scene;
using physics_test::Crate;
using physics_test::Ground;
using physics_test::Steps;

// The ground's top is at -0.5 + 0.5 = 0, so a unit crate at rest has its centre at 0.5. The count
// of 180 is 30 + 150, which shows that a tick runs exactly one physics step here.
TEST(Rigidbody2D, FallsOntoABoxAndRests) {
  Scene scene;
  Ground(scene, {0.0f, -0.5f}, {10.0f, 1.0f});
  Rigidbody2D* crate = Crate(scene, {0.0f, 3.0f});
  Steps(scene, 30);
  EXPECT_LT(crate->Obj().Position().y, 2.0f) << "falls";
  Steps(scene, 150);
  // Resting on the ground's top at y = 0, within Box2D's skin.
  EXPECT_NEAR(crate->Obj().Position().y, 0.5f, 0.03f);
  EXPECT_NEAR(crate->Obj().Position().x, 0.0f, 1e-3f);
  EXPECT_LT(std::fabs(crate->Velocity().y), 0.05f);
  EXPECT_NEAR(crate->Obj().Rotation(), 0.0f, 0.5f);
  EXPECT_EQ(scene.System<engine::PhysicsWorld>().StepCount(), 180u);
}

TEST(Rigidbody2D, ForceLastsOneStepImpulseActsAtOnce) {
  Scene scene;
  scene.System<engine::PhysicsWorld>().SetGravity({0.0f, 0.0f});
  Rigidbody2D* pushed = Crate(scene, {0.0f, 0.0f}, {1.0f, 1.0f}, "Pushed");
  Rigidbody2D* kicked = Crate(scene, {5.0f, 0.0f}, {1.0f, 1.0f}, "Kicked");
  // Brings the new bodies and colliders into the world without taking a step, so that the mass can
  // be read before anything has moved.
  scene.System<engine::PhysicsWorld>().Sync();
  const float mass = pushed->Mass();
  ASSERT_NEAR(mass, 1.0f, 1e-5f);  // 1 x 1 box at density 1

  pushed->AddForce({60.0f, 0.0f});
  kicked->AddForce({2.0f, 0.0f}, ForceMode2D::Impulse);
  EXPECT_NEAR(kicked->Velocity().x, 2.0f, 1e-5f);
  Steps(scene, 1);
  const float afterOne = pushed->Velocity().x;
  // With mass 1, a force of 60 over a sixtieth of a second gives a speed of 1. The impulse above
  // is not scaled by the step: 2 / 1 = 2 at once.
  EXPECT_NEAR(afterOne, 60.0f * engine::kStepSeconds / mass, 1e-4f);
  Steps(scene, 5);
  EXPECT_FLOAT_EQ(pushed->Velocity().x, afterOne) << "the force ended with its step";
}

TEST(Rigidbody2D, AngularVelocityIsInDegreesASecond) {
  Scene scene;
  scene.System<engine::PhysicsWorld>().SetGravity({0.0f, 0.0f});
  Rigidbody2D* spinner = Crate(scene, {0.0f, 0.0f});
  spinner->SetAngularVelocity(90.0f);
  Steps(scene, 60);
  EXPECT_NEAR(spinner->AngularVelocity(), 90.0f, 1e-3f);
  EXPECT_NEAR(spinner->Obj().Rotation(), 90.0f, 0.05f);
}

TEST(Rigidbody2D, ConstraintsFreezeAxes) {
  struct Case {
    const char* name;
    engine::RigidbodyConstraints2D constraints;
    // Whether each motion is still expected, in the same order as the three constraint flags: x,
    // y, rotation.
    bool xMoves, yMoves, turns;
  };
  const Case cases[] = {
      {"none", {}, true, true, true},
      {"freeze x", {true, false, false}, false, true, true},
      {"freeze y", {false, true, false}, true, false, true},
      {"freeze rotation", {false, false, true}, true, true, false},
      {"freeze all", {true, true, true}, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Scene scene;
    scene.System<engine::PhysicsWorld>().SetGravity({0.0f, 0.0f});
    Rigidbody2D* body = Crate(scene, {1.0f, 2.0f});
    body->SetConstraints(c.constraints);
    Steps(scene, 1);
    // Changed at run time: the body already exists.
    body->AddForceAtPosition({3.0f, 4.0f}, {1.5f, 2.5f}, ForceMode2D::Impulse);
    Steps(scene, 30);
    const glm::vec3 p = body->Obj().Position();
    // At mass 1 the impulse (3, 4) would carry a free body 1.5 and 2 units in half a second, far
    // beyond 0.1. It acts (0.5, 0.5) off the centre, a torque of 0.5 * 4 - 0.5 * 3 = 0.5, so a
    // free body also turns. A push in line with the centre would not test rotation.
    EXPECT_EQ(std::fabs(p.x - 1.0f) > 0.1f, c.xMoves);
    EXPECT_EQ(std::fabs(p.y - 2.0f) > 0.1f, c.yMoves);
    // The shorter way round, so that a tiny clockwise turn reading as 359.5 counts as 0.5 degrees.
    const float turned = std::min(body->Obj().Rotation(), 360.0f - body->Obj().Rotation());
    EXPECT_EQ(turned > 1.0f, c.turns);
  }
}

TEST(Rigidbody2D, KinematicMovePositionPushesAndStops) {
  Scene scene;
  scene.System<engine::PhysicsWorld>().SetGravity({0.0f, 0.0f});
  Rigidbody2D* pusher = Crate(scene, {0.0f, 0.0f}, {1.0f, 1.0f}, "Pusher");
  pusher->SetBodyType(RigidbodyType2D::Kinematic);
  Rigidbody2D* crate = Crate(scene, {1.5f, 0.0f});
  for (int i = 1; i <= 30; ++i) {
    // The target is an absolute position and lasts one step, so it is given anew before each tick.
    // The faces start 0.5 apart and meet after about ten moves. At the end the pusher's right face
    // is at 2.
    pusher->MovePosition({0.05f * static_cast<float>(i), 0.0f});
    scene.Tick();
  }
  EXPECT_NEAR(pusher->Obj().Position().x, 1.5f, 1e-4f);
  EXPECT_EQ(pusher->Velocity(), glm::vec2(0.0f)) << "a move lasts one step";
  EXPECT_GT(crate->Obj().Position().x, 2.0f) << "pushed out of the way";
}

TEST(Rigidbody2D, BodyTypeAndMassChangeAtRunTime) {
  Scene scene;
  Rigidbody2D* body = Crate(scene, {0.0f, 5.0f});
  body->SetBodyType(RigidbodyType2D::Static);
  Steps(scene, 30);
  EXPECT_FLOAT_EQ(body->Obj().Position().y, 5.0f);
  body->SetBodyType(RigidbodyType2D::Dynamic);
  body->SetUseAutoMass(false);
  // Differs from the mass of 1 that a unit box gets from its density, so the check below can tell
  // the two apart.
  body->SetMass(8.0f);
  EXPECT_FLOAT_EQ(body->Mass(), 8.0f);
  Steps(scene, 30);
  EXPECT_LT(body->Obj().Position().y, 4.0f);
}

TEST(Rigidbody2D, MovingTheObjectTeleportsTheBody) {
  Scene scene;
  Rigidbody2D* body = Crate(scene, {0.0f, 0.0f});
  body->SetGravityScale(0.0f);
  body->SetVelocity({1.0f, 0.0f});
  Steps(scene, 10);
  body->Obj().SetPosition(glm::vec2(20.0f, 3.0f));
  body->Obj().SetRotation(30.0f);
  EXPECT_EQ(body->Position(), glm::vec2(20.0f, 3.0f)) << "a pending teleport reads as done";
  Steps(scene, 1);
  // One step at speed 1 adds about 0.0167, well above the tolerance, so this sees both the
  // teleport and the motion that goes on after it.
  EXPECT_NEAR(body->Obj().Position().x, 20.0f + engine::kStepSeconds, 1e-4f);
  EXPECT_NEAR(body->Obj().Rotation(), 30.0f, 1e-3f);
  EXPECT_NEAR(body->Velocity().x, 1.0f, 1e-5f) << "a teleport keeps the velocity";
}

TEST(Rigidbody2D, RefusesValuesThatAreNotNumbersAndLogsOnce) {
  engine::Log::ExpectErrors(true);
  // The error count is shared by the whole process, so it is cleared before the exact count below.
  engine::Log::ResetCounts();
  Scene scene;
  Rigidbody2D* body = Crate(scene, {0.0f, 0.0f});
  const float nan = std::numeric_limits<float>::quiet_NaN();
  body->SetVelocity({1.0f, 2.0f});
  body->SetVelocity({nan, 0.0f});
  body->AddForce({std::numeric_limits<float>::infinity(), 0.0f});
  body->SetAngularVelocity(nan);
  // Read before any step, as gravity would change y. The three bad calls leave the velocity alone
  // and log one error between them.
  EXPECT_EQ(body->Velocity(), glm::vec2(1.0f, 2.0f));
  EXPECT_EQ(engine::Log::ErrorCount(), 1);
  Steps(scene, 2);
  EXPECT_TRUE(std::isfinite(body->Obj().Position().x));
}

}  // namespace

namespace {

TEST(PhysicsWorld, ResetGivesAFreshWorldAndRebuildsLiveBodies) {
  engine::Scene scene;
  auto& world = scene.System<engine::PhysicsWorld>();
  physics_test::Ground(scene, {0.0f, -0.5f}, {10.0f, 1.0f});
  engine::Rigidbody2D* crate = physics_test::Crate(scene, {0.0f, 3.0f});
  physics_test::Steps(scene, 20);
  const float fallen = crate->Obj().Position().y;
  const glm::vec2 velocity = crate->Velocity();
  world.Reset();
  EXPECT_EQ(world.StepCount(), 0u);
  EXPECT_EQ(world.BodyCount(), 0);
  EXPECT_EQ(crate->Velocity(), velocity) << "carried into the new world";
  physics_test::Steps(scene, 1);
  // One, not two: the ground has no Rigidbody2D and is not counted. Its return shows only in the
  // crate coming to rest below.
  EXPECT_EQ(world.BodyCount(), 1);
  EXPECT_LT(crate->Obj().Position().y, fallen);
  physics_test::Steps(scene, 150);
  EXPECT_NEAR(crate->Obj().Position().y, 0.5f, 0.03f) << "the ground was rebuilt too";
}

}  // namespace
