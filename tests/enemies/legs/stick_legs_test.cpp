#include "enemies/legs/stick_legs.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/core/object.h"
#include "legs_scene.h"

namespace {

using legs_test::LegsScene;

constexpr int kSetUpTicks = 61;  // the set-up waits one second

class StickLegsTest : public LegsScene {
 protected:
  StickLegs* Walker(std::vector<glm::vec2> rests) {
    legs = body->AddComponent<StickLegs>();
    for (glm::vec2 rest : rests) legs->legTargets.emplace_back(LegTarget(rest));
    return legs;
  }
  glm::vec2 Foot(int i) const { return glm::vec2(legs->legTargets[static_cast<size_t>(i)]->Position()); }
  StickLegs* legs = nullptr;
};

TEST_F(StickLegsTest, AfterASecondEachLegStandsOnTheGroundBelowIt) {
  PlaceAt(-5.0f);
  Walker({{-1.0f, -2.8f}, {1.0f, -3.0f}, {0.0f, -5.0f}});
  Ticks(kSetUpTicks - 2);
  EXPECT_FALSE(legs->initFirst);
  Ticks(2);
  ASSERT_TRUE(legs->initFirst);
  EXPECT_NEAR(Foot(0).y, 0.0f, 1e-4f);
  EXPECT_NEAR(Foot(1).y, 0.0f, 1e-4f);
  // Two units under the ground: the ray from one unit above it finds nothing and leaves it there.
  EXPECT_NEAR(Foot(2).y, -1.0f, 1e-4f);
  EXPECT_EQ(legs->lastLegPositions[0], Foot(0));
  // A body that does not move: no leg steps.
  Ticks(30);
  EXPECT_FALSE(legs->legMoving[0]);
  EXPECT_EQ(legs->lastLegPositions[0], Foot(0));
}

// Walking up the ramp at a steady pace: one leg steps at a time, each step lifts for `smoothness`
// physics steps and lands on the ground, and every planted foot stands on the slope.
TEST_F(StickLegsTest, WalkingUpASlopeTheFeetStepOneAtATimeAndLandOnTheGround) {
  PlaceAt(-4.0f);
  Walker({{-1.2f, -3.0f}, {-0.4f, -3.0f}, {0.4f, -3.0f}, {1.2f, -3.0f}});
  legs->stepSize = 0.5f;
  Ticks(kSetUpTicks);
  ASSERT_TRUE(legs->initFirst);
  constexpr float kSpeed = 1.5f / 60.0f;  // units a physics step
  int steps = 0;
  int lifted = 0;  // physics steps of the step under way
  float x = -4.0f;
  for (int tick = 0; tick < 600; ++tick) {
    x += kSpeed;
    PlaceAt(x);
    const bool wasMoving = legs->legMoving[0];
    scene.Tick();
    if (legs->legMoving[0]) {
      lifted += 1;
      if (!wasMoving) steps += 1;
    } else if (wasMoving) {
      EXPECT_EQ(lifted, legs->smoothness) << "tick " << tick;
      lifted = 0;
    }
    for (const glm::vec2& planted : legs->lastLegPositions)
      ASSERT_NEAR(planted.y, GroundY(planted.x), 1e-3f) << "tick " << tick;
  }
  Ticks(60);  // standing still, every foot comes down where it was planted
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(Foot(i).y, GroundY(Foot(i).x), 1e-3f) << i;
  EXPECT_GT(steps, 12);
  // The walker has gone over the ramp: its feet stand on the top, ahead of where they began.
  for (int i = 0; i < 4; ++i) EXPECT_GT(Foot(i).x, 4.0f) << i;
}

TEST_F(StickLegsTest, OfTwoLegsThatDriftedAlikeTheLowerOneStepsFirst) {
  PlaceAt(-20.0f);
  Walker({{-1.0f, -3.0f}, {1.0f, -3.0f}});
  Ticks(kSetUpTicks);
  PlaceAt(-19.0f);  // both rest spots now lie one unit from their planted points
  scene.Tick();
  ASSERT_TRUE(legs->legMoving[0]);
  EXPECT_NE(Foot(0), legs->lastLegPositions[0]);
  EXPECT_EQ(Foot(1), legs->lastLegPositions[1]);
}

TEST_F(StickLegsTest, ABodyThatStopsKeepsReachingTheWayItWent) {
  PlaceAt(-20.0f);
  Walker({{-1.0f, -3.0f}, {1.0f, -3.0f}});
  Ticks(kSetUpTicks);
  for (int tick = 0; tick < 120; ++tick) {
    PlaceAt(-20.0f + 0.03f * static_cast<float>(tick));
    scene.Tick();
  }
  const glm::vec2 last = legs->lastVelocity;
  ASSERT_GT(last.x, 0.0f);
  Ticks(120);
  EXPECT_EQ(legs->velocity, legs->lastVelocity);
  EXPECT_GT(legs->velocity.x, 0.0f);
  // Both feet stand ahead of their rest spots.
  EXPECT_GT(Foot(0).x, body->TransformPoint({-1.0f, -3.0f}).x);
  EXPECT_GT(Foot(1).x, body->TransformPoint({1.0f, -3.0f}).x);
}

}  // namespace
