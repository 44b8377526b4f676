/*
 * Drives the stepping legs and the ground-hugging leg end by hand: each test places objects, ticks
 * the scene and reads positions and state back. For the stepping legs the boss sits on the root
 * and the legs on the body, so moving the root carries the rest spots along while planted feet
 * keep their world points. The forms build on each other: Tank keeps the legs folded, Changing
 * lays them out, and the first Scorpion tick records where they stand, from which walking starts.
 * The leg-end tests need no walker, only an end, a hip and the ground.
 */
#include "enemies/legs/legs_animation.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/core/component_types.h"
#include "engine/core/object.h"
#include "engine/physics/collider2d.h"
#include "legs_scene.h"

namespace {

using legs_test::LegsScene;
using legs_test::ScorpionStandIn;

class LegsAnimationTest : public LegsScene {
 protected:
  LegsAnimationTest() {
    boss = root->AddComponent<ScorpionStandIn>();
    legs = body->AddComponent<LegsAnimation>();
    legs->_Scorpion.Reset(root);
  }
  /// A leg target folded up at the body, laid out at a marker when the change begins.
  engine::Object* Leg(glm::vec2 marker, float markerDegrees = 0.0f) {
    engine::Object* leg = LegTarget({0.0f, 0.5f});
    engine::Object* mark = scene.CreateObject("Marker", body);
    mark->SetLocalPosition(marker);
    mark->SetLocalRotation(markerDegrees);
    // Target and marker are matched by index, so the two lists must grow together.
    legs->legTargets.emplace_back(leg);
    legs->legsInit.emplace_back(mark);
    return leg;
  }
  // Adding half a tick rounds to the nearest one: 2.1 seconds gives 126 ticks even when the float
  // product falls just short of 126.
  void Seconds(float seconds) { Ticks(static_cast<int>(seconds * 60.0f + 0.5f)); }

  ScorpionStandIn* boss = nullptr;
  LegsAnimation* legs = nullptr;
};

TEST_F(LegsAnimationTest, TheLegsFollowTheBossFromTankToWalker) {
  PlaceAt(-20.0f);
  engine::Object* near = Leg({-1.0f, -2.0f}, 30.0f);  // ground 1 below: within reach
  engine::Object* high = Leg({1.0f, -1.0f});          // ground 2 below: out of reach
  Seconds(1.0f);
  EXPECT_EQ(near->LocalPosition(), glm::vec3(0.0f, 0.5f, 0.0f)) << "a tank's legs stay folded";

  boss->form = StateBoss::Changing;
  Seconds(2.1f);
  // The body is at (-20, 3), so the marker at (-1, -2) lies at (-21, 1) and its foot goes one unit
  // down, to y 0. The other marker lies at (-19, 2), and its leg stays there in the air.
  EXPECT_NEAR(near->Position().x, -21.0f, 1e-3f);
  EXPECT_NEAR(near->Position().y, 0.0f, 1e-3f);
  EXPECT_NEAR(near->LocalRotation(), 30.0f, 1e-2f);
  EXPECT_NEAR(glm::distance(glm::vec2(high->Position()), glm::vec2(-19.0f, 2.0f)), 0.0f, 1e-3f);
  EXPECT_FALSE(legs->initFirstTimes);

  boss->form = StateBoss::Scorpion;
  scene.Tick();
  ASSERT_TRUE(legs->initFirstTimes);
  // Rest spots are kept in body space and planted points in world space: a foot at (-21, 0) under
  // a body at (-20, 3) rests at (-1, -3).
  EXPECT_EQ(legs->defaultLegPositions[0], glm::vec2(-1.0f, -3.0f));
  EXPECT_EQ(legs->lastLegPositions[0], glm::vec2(near->Position()));
  // Walking on, each new foothold is found straight down through the aim: on the ground.
  for (int tick = 0; tick < 240; ++tick) {
    PlaceAt(-20.0f + 0.02f * static_cast<float>(tick));
    scene.Tick();
  }
  Ticks(60);  // stopped, the legs come down where they were planted
  EXPECT_GT(near->Position().x, -20.5f);
  EXPECT_NEAR(near->Position().y, 0.0f, 1e-3f);
  EXPECT_NEAR(high->Position().y, 0.0f, 1e-3f);
}

TEST_F(LegsAnimationTest, WithNoGroundUnderItsAimALegStepsFiveUnitsAboveIt) {
  PlaceAt(-20.0f);
  engine::Object* leg = Leg({0.0f, -3.0f});
  // The form skips Changing here, so nothing lays the leg out; it is put at its rest spot by hand,
  // which is on the ground.
  leg->SetLocalPosition(glm::vec2(0.0f, -3.0f));
  boss->form = StateBoss::Scorpion;
  scene.Tick();
  // The ground goes only after the first Scorpion tick has recorded the planted foot, so it is the
  // following step that finds nothing below.
  ground->SetActive(false);
  PlaceAt(-19.0f);
  scene.Tick();
  ASSERT_TRUE(legs->legMoving[0]);
  // The aim is the rest spot (which rode along with the body): the probe starts 5 above it.
  const float aimY = body->TransformPoint({0.0f, -3.0f}).y;
  EXPECT_NEAR(legs->targetPointTest.y, aimY + 5.0f, 1e-3f);
  Ticks(8);
  EXPECT_FALSE(legs->legMoving[0]);
  EXPECT_NEAR(legs->lastLegPositions[0].y, aimY + 5.0f, 1e-3f);
  EXPECT_EQ(glm::vec2(leg->Position()), legs->lastLegPositions[0]);
}

class LegAboveSurfaceTest : public LegsScene {
 protected:
  LegAboveSurface* End(glm::vec2 at, glm::vec2 hip, float reach) {
    engine::Object* root_ = scene.CreateObject("Hip");
    root_->SetPosition(hip);
    engine::Object* end = scene.CreateObject("End");
    end->SetPosition(at);
    auto* leg = end->AddComponent<LegAboveSurface>();
    leg->RootLeg.Reset(root_);
    leg->maxLegStretch = reach;
    leg->offset2Surface = 0.2f;
    return leg;
  }
};

TEST_F(LegAboveSurfaceTest, ALegEndSettlesOnTheGroundTurnedToItsSlope) {
  struct Case {
    const char* what;
    glm::vec2 at, hip;
    float reach;
    glm::vec2 lands;
    float degrees;
  };
  const float ramp = GroundY(5.0f);
  // The expected angle is the slope less 90 degrees, read back between 0 and 360: 0 - 90 gives
  // 270, 20 - 90 gives 290. In the last case the end is about 2.8 from its hip, beyond the reach
  // of 1, so it lands at the hip's x.
  const Case cases[] = {
      {"flat ground", {-10.0f, 0.5f}, {-10.0f, 3.0f}, 5.0f, {-10.0f, 0.2f}, 270.0f},
      {"on the ramp", {5.0f, ramp + 0.5f}, {5.0f, ramp + 3.0f}, 5.0f, {5.0f, ramp + 0.2f}, 290.0f},
      {"out of reach: under the hip", {-10.0f, 0.5f}, {-12.0f, 2.5f}, 1.0f, {-12.0f, 0.2f}, 270.0f},
  };
  for (const Case& c : cases) {
    LegAboveSurface* leg = End(c.at, c.hip, c.reach);
    scene.Tick();
    EXPECT_NEAR(glm::distance(glm::vec2(leg->Obj().Position()), c.lands), 0.0f, 1e-3f) << c.what;
    EXPECT_NEAR(leg->Obj().LocalRotation(), c.degrees, 1e-2f) << c.what;
  }
  // No ground under it at all: it keeps its place, raised.
  ground->SetActive(false);
  LegAboveSurface* lost = End({-10.0f, 0.5f}, {-10.0f, 3.0f}, 5.0f);
  scene.Tick();
  EXPECT_NEAR(lost->Obj().Position().y, 0.7f, 1e-4f);
}

TEST_F(LegAboveSurfaceTest, HalfASecondLaterTheLegGetsAnEdgeToTheLegEnd) {
  LegAboveSurface* leg = End({-10.0f, 0.5f}, {-10.0f, 3.0f}, 5.0f);
  engine::Object* edge = scene.CreateObject("Edge");
  engine::Object* top = scene.CreateObject("Top", edge);
  // The edge object stays at the origin, so the collider's local points can be compared with world
  // positions.
  top->SetLocalPosition(glm::vec2(-10.0f, 3.0f));
  engine::Object* tip = scene.CreateObject("Tip", edge);
  leg->EdCol.Reset(edge);
  leg->PointEdge = {engine::Ref<engine::Object>(top), engine::Ref<engine::Object>(tip)};
  // 20 ticks are a third of a second and 40 are two thirds, so the two checks lie on either side
  // of the half second.
  Ticks(20);
  EXPECT_EQ(edge->GetComponent<engine::EdgeCollider2D>(), nullptr);
  Ticks(20);
  auto* collider = edge->GetComponent<engine::EdgeCollider2D>();
  ASSERT_NE(collider, nullptr);
  ASSERT_EQ(collider->Points().size(), 2u);
  EXPECT_NEAR(glm::distance(collider->Points()[1], glm::vec2(-10.0f, 0.2f)), 0.0f, 1e-3f);
}

}  // namespace
