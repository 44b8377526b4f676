#include "enemies/legs/spine_foot_planter.h"

#include <gtest/gtest.h>

#include "core/unit/base_tank.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "legs_scene.h"

namespace {

using legs_test::LegsScene;

constexpr float kFrame = 1.0f / 60.0f;

class TankStandIn : public BaseTank {};

/// Straight across, a lift that peaks half way; the step's length scaled by `compensate`.
FootMovement Movement(float maxRaise, float compensate = 1.0f) {
  FootMovement movement;
  movement.xMoveCurve = engine::CurveField({{0.0f, 0.0f}, {1.0f, 1.0f}});
  movement.raiseCurve = engine::CurveField({{0.0f, 0.0f}, {0.5f, 1.0f}, {1.0f, 0.0f}});
  movement.maxRaise = maxRaise;
  movement.minDistanceCompensate = compensate;
  movement.maxDistanceCompensate = compensate;
  return movement;
}

class FootPlanterTest : public LegsScene {
 protected:
  FootPlanterTest() {
    pair.Tpos.Reset(body);
    pair.footSize = {0.4f, 0.1f};
    pair.currentForward = Movement(0.3f);
    pair.currentBackward = Movement(0.3f);
    body->SetLocalPosition(glm::vec2(0.0f, 0.0f));
    PlaceAt(-20.0f);
    pair.SetUp();
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) pair.Update(kFrame, nullptr, random);
  }
  ::test pair;
  engine::Random random{7};
};

TEST_F(FootPlanterTest, AtRestWhereTheSetUpPutThemTheFeetStay) {
  EXPECT_EQ(pair.nearFoot.worldPos, glm::vec2(-21.0f, 0.0f));
  EXPECT_EQ(pair.farFoot.worldPos, glm::vec2(-19.0f, 0.0f));
  Frames(60);
  EXPECT_FLOAT_EQ(pair.nearFoot.displacementFromCenter, -0.75f);
  EXPECT_FLOAT_EQ(pair.farFoot.displacementFromCenter, 1.25f);
  EXPECT_FLOAT_EQ(pair.balance, 0.5f);
  EXPECT_FALSE(pair.nearFoot.IsStepInProgress());
  EXPECT_FALSE(pair.farFoot.IsStepInProgress());
}

// A unit dropping in is set up in the air; on the slope too its feet start on the ground below it.
TEST_F(FootPlanterTest, SetUpInTheAirTheFeetStartOnTheGroundBelow) {
  PlaceAt(5.0f);
  body->SetLocalPosition(glm::vec2(0.0f, 1.5f));
  pair.SetUp();
  for (const Foot* foot : {&pair.nearFoot, &pair.farFoot}) {
    EXPECT_NEAR(foot->worldPos.y, GroundY(foot->worldPos.x), 1e-4f);
    EXPECT_FALSE(foot->IsStepInProgress());
  }
  EXPECT_FLOAT_EQ(pair.nearFoot.worldPos.x, 4.0f);
  EXPECT_FLOAT_EQ(pair.farFoot.worldPos.x, 6.0f);
}

TEST_F(FootPlanterTest, WithBothFeetAsFarFromTheCentreTheFarFootSteps) {
  pair.centerOfGravityXOffset = 0.0f;
  pair.nearFoot.worldPos = {-22.0f, 0.0f};
  pair.farFoot.worldPos = {-18.0f, 0.0f};  // 4 apart: too far
  Frames(1);
  EXPECT_TRUE(pair.farFoot.IsStepInProgress());
  EXPECT_FALSE(pair.nearFoot.IsStepInProgress());
  // It lands across the centre from the near foot, on the ground (where a corner of the cast box
  // touched it).
  EXPECT_NEAR(pair.farFoot.worldPosNext.x, -18.0f, pair.footSize.x * 0.5f + 1e-4f);
  EXPECT_NEAR(pair.farFoot.worldPosNext.y, 0.0f, 0.02f);
}

TEST_F(FootPlanterTest, WithNoGroundBelowTheFootLandsAtTheBodysHeight) {
  ground->SetActive(false);
  pair.farFoot.worldPos = {-16.0f, 0.0f};
  Frames(1);
  ASSERT_TRUE(pair.farFoot.IsStepInProgress());
  // The near foot stands 0.75 left of the centre: the far foot goes 0.75 right of it.
  EXPECT_NEAR(pair.farFoot.worldPosNext.x, -20.25f + 0.75f, 1e-4f);
  EXPECT_NEAR(pair.farFoot.worldPosNext.y, 0.0f, 1e-6f);
}

// A step no longer than the shuffle distance keeps the foot on the ground and ends sooner; a long
// one lifts it by at most twice the raise.
TEST_F(FootPlanterTest, ShortStepsShuffleAndLongStepsLiftNoMoreThanTwiceTheRaise) {
  struct Case {
    float length;
    float progressAfterAFrame;
    float liftAtHalfWay;
  };
  const float speed = 2.0f;
  for (const Case& c : {Case{0.8f, kFrame * speed + kFrame, 0.0f}, Case{2.4f, kFrame * speed, 1.2f * 0.3f},
                        Case{6.0f, kFrame * speed, 2.0f * 0.3f}}) {
    Foot foot;
    foot.worldPos = {-40.0f, 5.0f};
    foot.StartNewStep(-c.length, -40.0f, 5.0f, 2.0f, {0.4f, 0.1f});  // no ground up there
    foot.UpdateStepProgress(kFrame, speed, 1.0f, pair.currentForward, pair.currentBackward);
    EXPECT_NEAR(foot.lerp, c.progressAfterAFrame, 1e-5f) << c.length;
    foot.lerp = 0.5f - kFrame * speed;
    foot.UpdateStepProgress(kFrame, speed, 1.0f, pair.currentForward, pair.currentBackward);
    if (c.liftAtHalfWay == 0.0f) {
      EXPECT_NEAR(foot.worldPos.y, 5.0f, 1e-4f) << c.length;
    } else {
      EXPECT_NEAR(foot.worldPos.y, 5.0f + c.liftAtHalfWay, 1e-3f) << c.length;
    }
  }
}

TEST_F(FootPlanterTest, TheNextStepMirrorsTheOtherFootUnlessItIsTooNearOrTooFar) {
  const FootMovement ahead = Movement(0.3f, 1.2f);   // chosen when the other foot is left of centre
  const FootMovement behind = Movement(0.3f, 0.5f);  // when it is right of it, or on it
  struct Case {
    float other;
    float expected;
  };
  for (const Case& c : {Case{-1.0f, -1.2f}, Case{-0.3f, 1.2f * -1.0f * 1.5f}, Case{-3.0f, -1.2f * 1.5f},
                        Case{1.0f, 0.5f}, Case{0.0f, 0.5f * 1.5f}}) {
    EXPECT_NEAR(Foot::GetNewDisplacement(c.other, 1.5f, 0.5f, 2.0f, ahead, behind, random), c.expected, 1e-5f)
        << c.other;
  }
}

TEST_F(FootPlanterTest, TheUnitsWalkingWayPicksTheCurvesAndStandingStillKeepsThem) {
  auto* tank = scene.CreateObject("Tank")->AddComponent<TankStandIn>();
  pair.baseTank.Reset(tank);
  pair.forward = Movement(1.0f);
  pair.forward1 = Movement(2.0f);
  for (auto [move, raise] :
       {std::pair{-1.0f, 1.0f}, std::pair{0.0f, 1.0f}, std::pair{1.0f, 2.0f}, std::pair{0.0f, 2.0f}}) {
    tank->horizontalMove = move;
    Frames(1);
    EXPECT_EQ(pair.currentForward.maxRaise, raise) << move;
  }
}

TEST_F(FootPlanterTest, WalkingUpTheRampTheFeetComeDownOnIt) {
  int steps = 0;
  for (int frame = 0; frame < 1200; ++frame) {
    PlaceAt(-3.0f + 1.2f * kFrame * static_cast<float>(frame));
    const bool wasStepping = pair.nearFoot.IsStepInProgress() || pair.farFoot.IsStepInProgress();
    Frames(1);
    for (const Foot* foot : {&pair.nearFoot, &pair.farFoot}) {
      if (!foot->IsStepInProgress()) {
        // On the ground, within the cast box's reach of its touching corner.
        ASSERT_NEAR(foot->worldPos.y, GroundY(foot->worldPos.x), 0.02f) << "frame " << frame;
      }
    }
    if (!wasStepping && (pair.nearFoot.IsStepInProgress() || pair.farFoot.IsStepInProgress())) steps += 1;
  }
  EXPECT_GT(steps, 10);
  EXPECT_GT(pair.nearFoot.worldPos.x, legs_test::kRampEnd);
}

}  // namespace
