/*
 * Exercises three leg prototypes on the shared ramp scene: a stepper that follows the scorpion's
 * form, a single leg held within reach of an anchor, and a one-legged walker steered by a tank's
 * movement. Each test wires the references by hand, moves the root or the leg between ticks and
 * checks where the foot ends up.
 */
#include "enemies/legs/prototypes/leg_prototypes.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "../legs_scene.h"
#include "core/unit/base_tank.h"
#include "engine/core/object.h"

namespace {

using legs_test::LegsScene;

// Adds nothing to BaseTank; the test sets horizontalMove on it directly.
class TankStandIn : public BaseTank {};

TEST_F(LegsScene, TheOldStepperWalksWithItsScorpionStopsShortAndTurnsTheBodyToTheGround) {
  auto* boss = root->AddComponent<legs_test::ScorpionStandIn>();
  auto* legs = body->AddComponent<Test_LegAnimation>();
  legs->_Scorpion.Reset(root);
  legs->raycastRange = 4.0f;
  PlaceAt(-20.0f);
  for (glm::vec2 rest : {glm::vec2(-1.0f, -3.0f), glm::vec2(1.0f, -3.0f)})
    legs->legTargets.emplace_back(LegTarget(rest));
  scene.Tick();
  // This shift is large enough to call for a step, which the Tank form holds back until the form
  // changes below.
  PlaceAt(-19.0f);
  Ticks(5);
  EXPECT_FALSE(legs->legMoving[0]) << "a scorpion that is still a tank does not walk";

  boss->form = StateBoss::Scorpion;
  scene.Tick();
  ASSERT_TRUE(legs->legMoving[0]);
  // During a step lastLegPositions still holds the point the foot left; it takes the new foothold
  // only on landing, which is why it is read again after the last tick.
  const glm::vec2 start = legs->lastLegPositions[0];
  // The tick that began the step was its first lifted one, so smoothness - 1 more bring it to the
  // last.
  Ticks(legs->smoothness - 1);
  // After its last lifted step it has covered 8/9 of the way, not all of it.
  const glm::vec2 nearly(legs->legTargets[0]->Position());
  scene.Tick();
  const glm::vec2 landed = legs->lastLegPositions[0];
  EXPECT_NEAR((nearly.x - start.x) / (landed.x - start.x), 8.0f / 9.0f, 0.02f);
  EXPECT_EQ(glm::vec2(legs->legTargets[0]->Position()), landed);

  // Walking onto the ramp, the body leans towards the slope of its feet.
  for (int tick = 0; tick < 900; ++tick) {
    PlaceAt(-19.0f + 0.025f * static_cast<float>(tick));
    scene.Tick();
  }
  // Rotation can read just under 360 for a small backward tilt, so 350 is turned into -10 before
  // the bounds are checked.
  const float lean = body->Rotation() > 180.0f ? body->Rotation() - 360.0f : body->Rotation();
  EXPECT_GT(lean, 5.0f);
  EXPECT_LT(lean, legs_test::kRampDegrees + 5.0f);
}

TEST_F(LegsScene, ASingleLegIsPulledBackWithinReachATenthAFrame) {
  engine::Object* anchor = scene.CreateObject("Anchor");
  auto* leg = scene.CreateObject("Leg")->AddComponent<Test_SingleLeg>();
  leg->AnchorPoint.Reset(anchor);
  leg->maxDistance = 1.0f;
  leg->Obj().SetPosition(glm::vec2(1.5f, 0.0f));
  scene.Tick();
  EXPECT_NEAR(leg->Obj().Position().x, 1.4f, 1e-4f);
  // Five pulls of 0.1 cover the excess of 0.5; the remaining ticks show that the leg stops at
  // maxDistance and is not drawn on to the anchor.
  Ticks(10);
  EXPECT_NEAR(leg->Obj().Position().x, 1.0f, 1e-4f);
}

TEST_F(LegsScene, TheOneLeggedWalkerStepsAheadOfItsHipOntoTheGround) {
  auto* tank = root->AddComponent<TankStandIn>();
  tank->horizontalMove = 1.0f;
  engine::Object* hip = scene.CreateObject("Hip", root);
  hip->SetLocalPosition(glm::vec2(0.0f, 1.5f));
  engine::Object* marker = scene.CreateObject("Step", root);
  auto* leg = scene.CreateObject("Leg")->AddComponent<Test_MyLeg>();
  leg->baseTank.Reset(tank);
  leg->hip.Reset(hip);
  leg->currentStep.Reset(marker);
  leg->footInfors.stepDistance = 1.0f;
  PlaceAt(-2.0f);
  // The leg has no parent, so it stays behind when the root moves, while the hip rides along.
  leg->Obj().SetPosition(glm::vec2(-2.0f, 0.0f));
  scene.Tick();
  EXPECT_EQ(marker->Parent(), nullptr) << "the step marker stays in the world";
  PlaceAt(1.0f);  // the hip is now three units ahead, over the ramp
  scene.Tick();
  EXPECT_TRUE(leg->walking || glm::distance(glm::vec2(leg->Obj().Position()), glm::vec2(marker->Position())) < 0.2f);
  // The hip is at x 1 and the tank moves right, so the marker goes 0.9 ahead of it, at the height
  // of the ramp there.
  EXPECT_NEAR(marker->Position().x, 1.9f, 1e-4f);
  EXPECT_NEAR(marker->Position().y, GroundY(1.9f), 1e-3f);
  EXPECT_LT(glm::distance(glm::vec2(leg->Obj().Position()), glm::vec2(marker->Position())), 1e-4f);
}

}  // namespace
