// The test walkers on the shipped rigs walk down the ramp: the four-legged one on stepping legs,
// the two-legged one on the foot planter, the scorpion on its own legs once it has changed form.
// Whenever a foot is planted, the rig's foot bone stands on the ground, which the bent legs reach.

#include <gtest/gtest.h>

#include <algorithm>

#include <fmt/format.h>
#include <glm/geometric.hpp>

#include "enemies/legs/legs_animation.h"
#include "enemies/legs/spine_foot_planter.h"
#include "enemies/legs/stick_legs.h"
#include "enemies/legs/walker_test_drive.h"
#include "engine/core/assets.h"
#include "engine/core/object.h"
#include "engine/core/template.h"
#include "engine/drawing/skeleton_animation.h"
#include "legs_scene.h"
#include "test_assets.h"

namespace {

using legs_test::LegsScene;

// Asset roots and cache are shared by the whole process, so the destructor resets both to keep the
// shipped assets out of later tests.
class WalkersTest : public LegsScene {
 protected:
  WalkersTest() { engine::Assets::SetRoots(test_assets::GameRoots()); }
  ~WalkersTest() override {
    engine::Assets::SetRoots({});
    engine::Assets::ClearCache();
  }
  /// Every leg target of a walker on the ground, and the rig's foot `leg_N_foot` on it.
  void ExpectPlanted(const LegStepper& legs, engine::SkeletonAnimation& rig, int tick) {
    // Targets count from 0 and bones from 1, so target 0 pairs with leg_1_foot. The rig needs such
    // a bone for each target, as the lookup is dereferenced directly.
    for (size_t i = 0; i < legs.legTargets.size(); ++i) {
      const glm::vec2 target(legs.legTargets[i]->Position());
      ASSERT_NEAR(target.y, GroundY(target.x), 0.02f) << "tick " << tick << " leg " << i + 1;
      const glm::vec2 foot = *rig.BoneWorldPosition(fmt::format("leg_{}_foot", i + 1));
      ASSERT_NEAR(glm::distance(foot, target), 0.0f, 0.02f) << "tick " << tick << " leg " << i + 1;
    }
  }
  engine::Object* Spawn(const char* path, float x) {
    auto prototype = engine::Assets::Load<engine::Template>(path);
    EXPECT_TRUE(prototype) << path;
    // A fatal gtest assertion cannot be used in a function that returns a value, so a failed load
    // is reported with EXPECT and returned as null; callers must assert on the result before using
    // it.
    if (!prototype) return nullptr;
    engine::Object* walker = engine::Instantiate(*prototype);
    walker->SetPosition(glm::vec2(x, GroundY(x)));
    return walker;
  }
};

TEST_F(WalkersTest, TheStickWalkerStandsOnItsFeetDownTheSlope) {
  // x 14 is on the upper flat, past the ramp's end at 10, so the walker has to cover four units to
  // the left before it reaches the slope.
  engine::Object* walker = Spawn("Test/Legs/StickWalker", 14.0f);
  ASSERT_TRUE(walker);
  auto* legs = walker->GetComponentInChildren<StickLegs>();
  auto* rig = walker->GetComponentInChildren<engine::SkeletonAnimation>();
  ASSERT_TRUE(legs && rig);
  int planted = 0;
  for (int tick = 0; tick < 480; ++tick) {
    scene.Tick();
    // Ticks before the set-up or with legMoving[0] set are skipped. In the others every leg is
    // checked, so none may be in the air while that flag is clear.
    if (!legs->initFirst || legs->legMoving[0]) continue;
    planted += 1;
    ExpectPlanted(*legs, *rig, tick);
    // A fatal assertion inside the helper leaves only the helper, so the test has to stop itself
    // here.
    if (HasFatalFailure()) return;
  }
  // Keeps the test from passing on a run in which nearly every tick was skipped.
  EXPECT_GT(planted, 60);
  EXPECT_LT(walker->Position().x, 10.0f) << "it walked down onto the slope";
}

TEST_F(WalkersTest, ThePlanterWalkerStandsOnItsFeetDownTheSlope) {
  engine::Object* walker = Spawn("Test/Legs/PlanterWalker", 14.0f);
  ASSERT_TRUE(walker);
  auto* planter = walker->GetComponentInChildren<SpineFootPlanter>();
  auto* rig = walker->GetComponentInChildren<engine::SkeletonAnimation>();
  ASSERT_TRUE(planter && rig);
  int steps = 0;
  bool wasStepping = false;
  for (int tick = 0; tick < 480; ++tick) {
    scene.Tick();
    const ::test& pair = planter->test.front();
    const bool stepping = pair.nearFoot.IsStepInProgress() || pair.farFoot.IsStepInProgress();
    // Counts only the change from both feet standing to one stepping, so a step that lasts many
    // ticks counts once.
    if (stepping && !wasStepping) steps += 1;
    wasStepping = stepping;
    for (auto [bone, foot] : {std::pair{"foot_r", &pair.nearFoot}, std::pair{"foot_l", &pair.farFoot}}) {
      // Each foot is judged on its own: one may be in mid-step while the other has to stand on the
      // ground.
      if (foot->IsStepInProgress()) continue;
      const glm::vec2 at = *rig->BoneWorldPosition(bone);
      ASSERT_NEAR(at.y, GroundY(at.x), 0.02f) << "tick " << tick << " " << bone;
      // The leg reaches it: the ankle stands on the foot, in the rig's own upright.
      const glm::vec2 ankle = *rig->BoneWorldPosition(bone == std::string("foot_r") ? "ankle_r" : "ankle_l");
      // Both points are taken into the rig's own space first, so the walker's place and tilt drop
      // out and the ankle must sit 0.43 straight above the foot at any point of the slope.
      const glm::vec2 rise = rig->Obj().InverseTransformPoint(ankle) - rig->Obj().InverseTransformPoint(at);
      EXPECT_NEAR(glm::distance(rise, glm::vec2(0.0f, 0.43f)), 0.0f, 0.01f) << "tick " << tick << " " << bone;
    }
  }
  EXPECT_GT(steps, 6);
  EXPECT_LT(walker->Position().x, 10.0f) << "it walked down onto the slope";
}

TEST_F(WalkersTest, TheScorpionUnfoldsItsLegsOntoTheGroundAndWalksOnThem) {
  engine::Object* walker = Spawn("Test/Legs/ScorpionWalker", 16.0f);
  ASSERT_TRUE(walker);
  auto* drive = walker->GetComponent<WalkerTestDrive>();
  auto* legs = walker->GetComponentInChildren<LegsAnimation>();
  auto* rig = walker->GetComponentInChildren<engine::SkeletonAnimation>();
  ASSERT_TRUE(drive && legs && rig);
  // Measured in the rig's space, so the distance the tank drives does not count as the leg
  // unfolding.
  const auto folded = [&] { return rig->Obj().InverseTransformPoint(*rig->BoneWorldPosition("leg_1_foot")); };
  // Read before the first tick, while the rig is still in the pose it was spawned with.
  const glm::vec2 setup = folded();
  for (int tick = 0; tick < 60; ++tick) scene.Tick();
  EXPECT_EQ(drive->LegsForm(), StateBoss::Tank);
  EXPECT_LT(glm::distance(folded(), setup), 0.1f) << "a tank's legs stay folded";
  // Together with the first 60 ticks this makes four seconds; the walker's own drive changes the
  // form, and the test only watches.
  for (int tick = 0; tick < 60 * 3; ++tick) scene.Tick();
  EXPECT_EQ(drive->LegsForm(), StateBoss::Changing);
  for (int i = 1; i <= 6; ++i) {
    const glm::vec2 foot = *rig->BoneWorldPosition(fmt::format("leg_{}_foot", i));
    EXPECT_NEAR(foot.y, GroundY(foot.x), 0.02f) << "leg " << i << " laid out on the ground";
  }
  int planted = 0;
  // The walker heads left, so its furthest point is the smallest x. Keeping the minimum makes the
  // last check independent of where it is when the run ends.
  float furthest = walker->Position().x;
  for (int tick = 0; tick < 60 * 14; ++tick) {
    scene.Tick();
    furthest = std::min(furthest, walker->Position().x);
    // initFirstTimes is set only once the scorpion form has begun, so the rest of the change is
    // passed over and only walking ticks are checked.
    if (!legs->initFirstTimes || legs->legMoving[0]) continue;
    planted += 1;
    ExpectPlanted(*legs, *rig, tick);
    if (HasFatalFailure()) return;
  }
  EXPECT_EQ(drive->LegsForm(), StateBoss::Scorpion);
  EXPECT_GT(planted, 60);
  EXPECT_LT(furthest, 11.0f) << "it walked down onto the slope";
}

}  // namespace
