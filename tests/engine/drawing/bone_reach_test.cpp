// A two-bone reach puts a leg's end on its object, or on a bone that game code places, with the
// knee on the side asked for and the foot kept level, mirrored or not.

#include "engine/drawing/bone_reach.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <cmath>

#include "drawing_test_support.h"
#include "engine/drawing/skeleton_animation.h"

namespace engine::test {
namespace {

float Degrees(glm::vec2 v) { return std::atan2(v.y, v.x) * 180.0f / 3.14159265f; }

class BoneReachTest : public ::testing::Test {
 protected:
  void SetUp() override { UseGameAssets(); }
  SkeletonAnimation* Rig(const char* path, bool mirrored) {
    auto* rig = scene.CreateObject("Rig")->AddComponent<SkeletonAnimation>();
    rig->skeleton.path = path;
    rig->Initialize();
    rig->Obj().SetPosition(glm::vec2(3.0f, 1.0f));
    if (mirrored) rig->Obj().SetLocalScale({-1.0f, 1.0f, 1.0f});
    return rig;
  }
  BoneReach* Reach(SkeletonAnimation* rig, const char* upper, const char* lower, const char* end) {
    auto* reach = scene.CreateObject("Foot", &rig->Obj())->AddComponent<BoneReach>();
    reach->upper = upper;
    reach->lower = lower;
    reach->end = end;
    reach->OnDisable();  // connected on enable, before its fields were set
    reach->OnEnable();
    return reach;
  }
  Scene scene;
};

TEST_F(BoneReachTest, ALegEndsOnItsObjectWithItsFootLevel) {
  for (bool mirrored : {false, true}) {
    SCOPED_TRACE(mirrored);
    SkeletonAnimation* rig = Rig("bosses/boss_22", mirrored);
    BoneReach* reach = Reach(rig, "leg_1", "leg_1_lower", "leg_1_foot");
    reach->kneeToward = {-1.0f, 0.0f};
    const glm::vec2 target = rig->Obj().TransformPoint({-2.2f, 0.6f});
    reach->Obj().SetPosition(target);
    Ticks(scene, 2);
    EXPECT_LT(glm::distance(*rig->BoneWorldPosition("leg_1_foot"), target), 1e-3f);
    const glm::mat3 foot = *rig->BoneWorldMatrix("leg_1_foot");
    EXPECT_NEAR(std::abs(Degrees(glm::vec2(foot[0]))), mirrored ? 180.0f : 0.0f, 1e-2f);
    // The knee stays out behind the hip, as the rig draws it.
    const glm::vec2 knee = rig->Obj().InverseTransformPoint(*rig->BoneWorldPosition("leg_1_lower"));
    const glm::vec2 hip = rig->Obj().InverseTransformPoint(*rig->BoneWorldPosition("leg_1"));
    EXPECT_LT(knee.x, hip.x);
    scene.Destroy(&rig->Obj());
    Ticks(scene, 1);
  }
}

TEST_F(BoneReachTest, ALegFollowsAFootBoneThatGameCodePlaces) {
  SkeletonAnimation* rig = Rig("bosses/boss_25", true);
  BoneReach* reach = Reach(rig, "thigh_l", "shin_l", "ankle_l");
  reach->targetBone = "foot_l";
  reach->offset = {0.0f, 0.43f};
  reach->kneeToward = {1.0f, 0.0f};
  Bone* foot = rig->GetSkeleton()->FindBone("foot_l");
  foot->x = -1.1f;
  foot->y = 0.3f;
  Ticks(scene, 2);
  const glm::vec2 ankle = rig->Obj().InverseTransformPoint(*rig->BoneWorldPosition("ankle_l"));
  EXPECT_NEAR(ankle.x, -1.1f, 1e-3f);
  EXPECT_NEAR(ankle.y, 0.73f, 1e-3f);
}

}  // namespace
}  // namespace engine::test
