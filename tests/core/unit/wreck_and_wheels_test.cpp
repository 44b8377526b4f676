// The wreck explosion's debris and the running gear's building steps.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/flow/layer_tag_ctrl.h"
#include "core/unit/base_tank.h"
#include "core/unit/player_death.h"
#include "core/unit/track_main.h"
#include "engine/core/assets.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/template.h"
#include "engine/drawing/line_renderer.h"
#include "engine/drawing/particle_system.h"
#include "engine/drawing/sprite_renderer.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/joint2d.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody2d.h"
#include "test_assets.h"

namespace {

using layertag::LayerTagCtrl;

// Puts a PlayerDeath at (5, 2), on an object that is also the centre of the explosion. Each test
// fills Body, or leaves it empty, before its first tick, because the pieces are made from it when
// the component starts.
class Wreck : public ::testing::Test {
 protected:
  Wreck() {
    engine::Assets::SetRoots(test_assets::GameRoots());
    scene.MakeCurrent();
    // Without gravity a piece's velocity after one tick points the way the blast pushed it; with
    // gravity the direction checks would be bent downwards.
    scene.System<engine::PhysicsWorld>().SetGravity({0.0f, 0.0f});
    LayerTagCtrl::SetUpCollisions(scene.System<engine::PhysicsWorld>());
    engine::Object* holder = scene.CreateObject("TankDeath");
    holder->SetPosition(glm::vec2(5.0f, 2.0f));
    death = holder->AddComponent<PlayerDeath>();
    auto piece = engine::Assets::Load<engine::Template>("Units/Parts/DebrisPiece");
    EXPECT_TRUE(piece);
    death->PartClone = piece->Root()->GetComponent<engine::SpriteRenderer>();
    death->FX_Death = scene.CreateObject("Blast")->AddComponent<engine::ParticleSystem>();
    // Kept from starting by itself, so that IsEmitting after OnExplosion shows that the blast
    // started it.
    death->FX_Death->playOnAwake = false;
    death->PointExplosion = holder;
  }
  // The asset roots are set through a static call and outlive the scene, so they are emptied here
  // rather than left for the next test.
  ~Wreck() override { engine::Assets::SetRoots({}); }

  engine::Scene scene;
  PlayerDeath* death = nullptr;
};

TEST_F(Wreck, PiecesFlyUpAndAwayFromTheBlastAndFadeAway) {
  death->Body = {engine::Asset<engine::SpriteAsset>("props/wreck_plate"),
                 engine::Asset<engine::SpriteAsset>("props/wreck_gear")};
  scene.Tick();  // the pieces are made when the component starts
  ASSERT_EQ(death->sprtParts.size(), 2u);
  EXPECT_FALSE(death->sprtParts[0]->Obj().ActiveSelf()) << "kept hidden until the blast";

  death->OnExplosion();
  EXPECT_TRUE(death->FX_Death->IsEmitting());
  // Half a second at 60 ticks a second, well short of the 3 s fade, so the second blast meets
  // pieces that are still active and in flight.
  for (int i = 0; i < 30; ++i) scene.Tick();
  death->OnExplosion();  // a second blast gathers and scatters them again
  for (auto& part : death->sprtParts) {
    EXPECT_TRUE(part->Obj().ActiveSelf());
    EXPECT_EQ(part->Obj().Layer(), LayerTagCtrl::NameToLayer(LayerTagCtrl::L_Ignore));
    EXPECT_FALSE(part->Obj().GetComponent<engine::Collider>()->IsTrigger());
    // Read before the next tick, so these are the places where the blast has scattered the pieces,
    // relative to their parent, and not yet their flight.
    const glm::vec2 local(part->Obj().LocalPosition());
    EXPECT_LE(std::abs(local.x), 0.85f);
    EXPECT_LE(std::abs(local.y), 0.75f);
  }
  // Each flies along its way out from the centre turned half way up: straight up from above the
  // centre, at 45 degrees from beside it.
  std::vector<glm::vec2> from;
  // The push depends on where a piece lies at the blast, so the places are noted before the tick
  // that moves them.
  for (auto& part : death->sprtParts) from.emplace_back(part->Obj().Position());
  scene.Tick();
  for (size_t i = 0; i < from.size(); ++i) {
    auto* body = death->sprtParts[i]->Obj().GetComponent<engine::Rigidbody2D>();
    const glm::vec2 away = glm::normalize(from[i] - glm::vec2(5.0f, 2.0f));
    // A piece at (5.3, 1.6) has the way out (0.6, -0.8); adding (0, 1) gives (0.6, 0.2), about
    // (0.95, 0.32) at length one. Even a piece that starts below the centre therefore flies
    // upwards.
    const glm::vec2 expected = glm::normalize(away + glm::vec2(0.0f, 1.0f));
    // The dot product of two unit vectors is 1 only when they point the same way, so this checks
    // the direction and leaves the speed open. The tolerance allows a little under one degree.
    EXPECT_NEAR(glm::dot(glm::normalize(body->Velocity()), expected), 1.0f, 1e-4f);
  }
  // Three seconds are 180 ticks; the ten extra keep the check clear of the exact tick on which the
  // fade ends.
  for (int i = 0; i < 60 * 3 + 10; ++i) scene.Tick();
  for (auto& part : death->sprtParts) EXPECT_FALSE(part->Obj().ActiveSelf()) << "faded and hidden after 3 s";
}

// Its way out from the centre and the lift cancel for a piece straight below: it must still be
// pushed by a number, straight up, with no refused force logged.
TEST_F(Wreck, APieceStraightBelowTheCentreFliesStraightUp) {
  death->Body = {engine::Asset<engine::SpriteAsset>("props/wreck_plate")};
  scene.Tick();
  ASSERT_EQ(death->sprtParts.size(), 1u);
  engine::Object& piece = death->sprtParts[0]->Obj();
  // The same seed scatters the piece to the same place: put the centre straight above it.
  constexpr uint32_t kScatterSeed = 11;
  scene.Rng().Seed(kScatterSeed);
  // This first blast only shows where the seed puts the piece; the one that is checked comes after
  // the centre has been moved.
  death->OnExplosion();
  const glm::vec2 at(piece.Position());
  engine::Object* centre = scene.CreateObject("Centre");
  // From here the way out is (0, -1), and adding the lift (0, 1) leaves (0, 0), which has no
  // direction: normalising it would divide zero by zero.
  centre->SetPosition(at + glm::vec2(0.0f, 0.5f));
  death->PointExplosion = centre;
  scene.Rng().Seed(kScatterSeed);
  death->OnExplosion();
  // The case needs exactly the same place again. If the scatter drew its random numbers
  // differently the second time, the piece would not lie straight below and the checks after this
  // would prove nothing.
  ASSERT_EQ(glm::vec2(piece.Position()), at);
  scene.Tick();
  const glm::vec2 velocity = piece.GetComponent<engine::Rigidbody2D>()->Velocity();
  ASSERT_TRUE(std::isfinite(velocity.x) && std::isfinite(velocity.y));
  EXPECT_GT(velocity.y, 0.0f);
  EXPECT_NEAR(velocity.x, 0.0f, 1e-4f);
}

// Body stays empty, so the start makes no pieces, and the explosion must still play its effect
// with nothing to scatter.
TEST_F(Wreck, AUnitWithoutDebrisStillBursts) {
  scene.Tick();
  death->OnExplosion();
  EXPECT_TRUE(death->sprtParts.empty());
  EXPECT_TRUE(death->FX_Death->IsEmitting());
}

// Builds a bare hull with a wheel gear, a holder for the belt points and a belt that has both a
// line and its point list. Wheels have to be added before the gear is built, which happens either
// by calling InitWheels directly or on the first tick.
class RunningGear : public ::testing::Test {
 protected:
  RunningGear() {
    engine::Assets::SetRoots(test_assets::GameRoots());
    scene.MakeCurrent();
    tankRoot = scene.CreateObject("Tank");
    tankRoot->AddComponent<engine::Rigidbody2D>();
    tank = tankRoot->AddComponent<BaseTank>();
    engine::Object* gear = scene.CreateObject("Wheels", tankRoot);
    track = gear->AddComponent<TrackMain>();
    track->ThisTank = tankRoot;
    holders = scene.CreateObject("PointWheels", tankRoot);
    track->Contain_Point_Wheel = holders;
    engine::Object* belt = scene.CreateObject("Belt", tankRoot);
    belt->AddComponent<engine::LineRenderer>();
    belt->AddComponent<Track>();
    track->LineRender = belt;
    track->Point_Lr = engine::Assets::Load<engine::Template>("Units/Parts/TrackPoint")->Root();
    track->Point_Wheel = engine::Assets::Load<engine::Template>("Units/Parts/TrackPointWheel")->Root();
  }
  ~RunningGear() override { engine::Assets::SetRoots({}); }

  // The wheel becomes a child of the gear, which is where the build looks for it. The gear is not
  // moved from the hull's origin, so the given place is also the place on the hull, and the radius
  // of 0.2 enters the expected belt heights.
  SingleWheel* AddWheel(glm::vec2 at, wheel_type type) {
    engine::Object* wheel = scene.CreateObject("Wheel", &track->Obj());
    wheel->SetLocalPosition(at);
    wheel->AddComponent<engine::Rigidbody2D>();
    wheel->AddComponent<engine::CircleCollider2D>()->SetRadius(0.2f);
    auto* single = wheel->AddComponent<SingleWheel>();
    single->Type = type;
    return single;
  }

  engine::Scene scene;
  engine::Object* tankRoot = nullptr;
  engine::Object* holders = nullptr;
  BaseTank* tank = nullptr;
  TrackMain* track = nullptr;
};

TEST_F(RunningGear, BuildingTheWheelsMakesOneTunedJointPerWheel) {
  AddWheel({1.0f, 0.3f}, wheel_type::right);
  AddWheel({0.0f, 0.2f}, wheel_type::down);
  AddWheel({-1.0f, 0.3f}, wheel_type::left);
  track->frequencyBack = 30.0f;
  track->frequencyDown = 9.0f;
  track->frequencyFront = 20.0f;
  track->damping = 0.6f;
  track->InitWheels();
  ASSERT_EQ(tank->wheels.size(), 3u);
  // In the order the wheels were added: the right wheel takes frequencyBack, the bottom one
  // frequencyDown and the left one frequencyFront. The three values differ, so a mix-up between
  // them would show.
  const float expected[] = {30.0f, 9.0f, 20.0f};
  for (size_t i = 0; i < 3; ++i) {
    engine::WheelJoint2D* joint = tank->wheels[i].Get();
    EXPECT_FLOAT_EQ(joint->Suspension().frequency, expected[i]);
    EXPECT_FLOAT_EQ(joint->Suspension().dampingRatio, 0.6f);
    EXPECT_EQ(joint->ConnectedBody(), tankRoot->GetComponent<engine::Rigidbody2D>()) << "tied to the hull";
    // The wheel and the hull it hangs on must not collide with each other, or contacts would work
    // against the suspension.
    EXPECT_FALSE(joint->EnableCollision());
  }
  EXPECT_FLOAT_EQ(tank->wheels[0]->ConnectedAnchor().x, 1.0f) << "at the wheel's place on the hull";
  EXPECT_EQ(tank->colParts.size(), 3u);

  // Built again without removing: the old joints stay and the new ones come after them.
  track->remove = false;
  // Three joints are already in the list, so the new ones start at index 3; the same three wheels
  // are gone through again, giving 3 + 3 = 6.
  track->indexStart = 3;
  track->InitWheels();
  EXPECT_EQ(tank->wheels.size(), 6u);
}

// The belt list follows the order in which the wheels were added, so index 10 is the bottom
// wheel's point, after the front arc's 0 to 9, and the last entry belongs to the back wheel.
TEST_F(RunningGear, EndWheelsCarryAnArcAndBottomWheelsOnePoint) {
  SingleWheel* front = AddWheel({1.0f, 0.3f}, wheel_type::right);
  front->angleRot = -90.0f;
  AddWheel({0.0f, 0.2f}, wheel_type::down);
  SingleWheel* lone = AddWheel({-1.0f, 0.3f}, wheel_type::left);
  lone->num_points = 1;
  scene.Tick();  // the track is built when the gear starts
  auto* belt = track->LineRender->GetComponent<Track>();
  ASSERT_EQ(belt->Positions.size(), 12u) << "ten on the front arc, one below, one on the back";
  // A single arc point sits at diff1 × π / (1 + diff2): straight up with the defaults.
  const glm::vec2 single = tankRoot->InverseTransformPoint(glm::vec2(belt->Positions.back()->Position()));
  EXPECT_NEAR(single.x, -1.0f, 1e-4f);
  // The wheel's centre height plus its radius: the point lies on top of the wheel.
  EXPECT_NEAR(single.y, 0.3f + 0.2f, 1e-4f);
  const glm::vec2 below = tankRoot->InverseTransformPoint(glm::vec2(belt->Positions[10]->Position()));
  // The bottom wheel's point lies on its underside: centre height 0.2 less radius 0.2 gives 0.
  EXPECT_NEAR(below.y, 0.0f, 1e-4f);
  scene.Tick();
  EXPECT_EQ(track->LineRender->GetComponent<engine::LineRenderer>()->positions.size(), 12u);

  // The line follows its list every frame, also when points come later.
  belt->Positions.emplace_back(scene.CreateObject("Extra", holders));
  scene.Tick();
  EXPECT_EQ(track->LineRender->GetComponent<engine::LineRenderer>()->positions.size(), 13u);
}

}  // namespace
