// Skeletons on objects: they move only in the frame phase, mirror with their object, tell game
// code about events through listeners that end with their owner, start over on Initialize, and
// lead or follow other objects through bones.

#include "engine/drawing/skeleton_animation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "drawing_test_support.h"

namespace engine::test {
namespace {

constexpr float kTolerance = 1e-4f;

class Listener : public Component {};

struct Pose {
  float trackTime = 0.0f;
  std::vector<glm::mat3> bones;
  std::vector<std::string> attachments;

  bool operator==(const Pose&) const = default;
};

Pose PoseOf(SkeletonAnimation& animation) {
  Pose pose;
  pose.trackTime = animation.State()->GetCurrent(0) ? animation.State()->GetCurrent(0)->TrackTime() : -1.0f;
  for (const Bone& bone : animation.GetSkeleton()->Bones()) pose.bones.push_back(bone.WorldMatrix());
  for (const Slot& slot : animation.GetSkeleton()->Slots()) pose.attachments.emplace_back(slot.AttachmentName());
  return pose;
}

float Degrees(glm::vec2 v) {
  float d = std::atan2(v.y, v.x) * 180.0f / 3.14159265f;
  return d < 0.0f ? d + 360.0f : d;
}

class SkeletonTest : public ::testing::Test {
 protected:
  void SetUp() override { UseGameAssets(); }
  SkeletonAnimation* MakeTurret(const char* animation = "Shoot") {
    auto* turret = scene.CreateObject("Turret")->AddComponent<SkeletonAnimation>();
    turret->skeleton.path = "Test/Turret";
    turret->animation = animation;
    turret->Initialize();
    return turret;
  }
  Scene scene;
};

TEST_F(SkeletonTest, AdvancesInFramesAndDrawingChangesNothing) {
  SkeletonAnimation* turret = MakeTurret();
  ASSERT_TRUE(turret->Valid());
  Ticks(scene, 2);
  const Pose early = PoseOf(*turret);
  EXPECT_EQ(early.attachments[3], "flash");  // the Flash slot shows in the first 0.08 s

  OffscreenRenderer offscreen({96, 64});
  for (int i = 0; i < 5; ++i) Picture(scene, *offscreen.renderer);
  EXPECT_EQ(PoseOf(*turret), early);

  Ticks(scene, 10);
  const Pose later = PoseOf(*turret);
  EXPECT_NEAR(later.trackTime - early.trackTime, 10.0f * kStepSeconds, kTolerance);
  EXPECT_EQ(later.attachments[3], "");
  EXPECT_NE(later.bones, early.bones);
}

TEST_F(SkeletonTest, MirrorsWithTheObjectsXScale) {
  SkeletonAnimation* turret = MakeTurret("Idle");
  const std::optional<SkeletonPoint> right = turret->WorldPoint("Muzzle", "muzzle");
  turret->Obj().SetLocalScale({-1.0f, 1.0f, 1.0f});
  const std::optional<SkeletonPoint> left = turret->WorldPoint("Muzzle", "muzzle");
  ASSERT_TRUE(right && left);
  EXPECT_GT(right->position.x, 1.0f);
  EXPECT_NEAR(left->position.x, -right->position.x, kTolerance);
  EXPECT_NEAR(left->position.y, right->position.y, kTolerance);
  EXPECT_NEAR(right->rotation, 0.0f, kTolerance);
  EXPECT_NEAR(left->rotation, 180.0f, kTolerance);
}

TEST_F(SkeletonTest, EventListenersEndWithTheirOwnerAndWithInitialize) {
  SkeletonAnimation* turret = MakeTurret();
  Listener* owner = scene.CreateObject("Listener")->AddComponent<Listener>();
  int fired = 0;
  turret->Events().Connect(owner, [&](const AnimationEvent& event, TrackEntry&) { fired += event.name == "Fire"; });
  Ticks(scene, 61);  // Shoot lasts 0.5 s and loops: its events at 0, 0.5 and 1 s
  EXPECT_EQ(fired, 3);

  scene.Destroy(&owner->Obj());
  Ticks(scene, 61);
  EXPECT_EQ(fired, 3);

  Listener* second = scene.CreateObject("Second")->AddComponent<Listener>();
  turret->Events().Connect(second, [&](const AnimationEvent&, TrackEntry&) { ++fired; });
  turret->SetAnimation(0, "Idle", true);
  turret->Initialize();
  EXPECT_EQ(turret->State()->GetCurrent(0)->AnimationName(), "Shoot");
  EXPECT_EQ(turret->State()->GetCurrent(0)->TrackTime(), 0.0f);
  Ticks(scene, 61);
  EXPECT_EQ(fired, 3);
}

TEST_F(SkeletonTest, AListenerMayStartItOver) {
  SkeletonAnimation* turret = MakeTurret();
  int completes = 0;
  turret->Notices().Connect(turret, [&](const TrackNotice& notice) {
    if (notice.type != TrackNoticeType::Complete) return;
    ++completes;
    turret->Initialize();
  });
  // Past the end of the first play: the state is new, plays from the start, and no longer
  // calls the listener.
  Ticks(scene, 40);
  Ticks(scene, 40);
  EXPECT_EQ(completes, 1);
  ASSERT_NE(turret->State()->GetCurrent(0), nullptr);
  // Started over at 0.5 s, the end of the first play.
  EXPECT_NEAR(turret->State()->GetCurrent(0)->TrackTime(), 50.0f * kStepSeconds, kTolerance);
}

TEST_F(SkeletonTest, QueuedAnimationsFollowInFrames) {
  SkeletonAnimation* turret = MakeTurret("Idle");
  turret->AddAnimation(0, "Shoot", false);
  Ticks(scene, 71);
  EXPECT_EQ(turret->State()->GetCurrent(0)->AnimationName(), "Idle");
  Ticks(scene, 2);
  EXPECT_EQ(turret->State()->GetCurrent(0)->AnimationName(), "Shoot");
}

TEST_F(SkeletonTest, AFollowerSitsOnItsBoneAndMirrorsWithIt) {
  SkeletonAnimation* turret = MakeTurret("Idle");
  turret->Obj().SetPosition(glm::vec2{3.0f, 1.0f});
  turret->Obj().SetLocalRotation(20.0f);
  auto* follower = scene.CreateObject("Flash")->AddComponent<BoneFollower>();
  follower->skeleton = turret;
  follower->bone = "Barrel";
  for (float mirror : {1.0f, -1.0f}) {
    turret->Obj().SetLocalScale({mirror, 1.0f, 1.0f});
    Ticks(scene, 1);
    const glm::mat3 bone = *turret->BoneWorldMatrix("Barrel");
    const Object& flash = follower->Obj();
    EXPECT_LT(glm::distance(glm::vec2(flash.Position()), glm::vec2(bone[2])), kTolerance) << mirror;
    EXPECT_LT(glm::distance(flash.TransformDirection({1.0f, 0.0f}), glm::normalize(glm::vec2(bone[0]))), kTolerance)
        << mirror;
    const glm::mat3& world = flash.WorldMatrix();
    EXPECT_EQ(world[0][0] * world[1][1] - world[0][1] * world[1][0] < 0.0f, mirror < 0.0f);
  }
}

TEST_F(SkeletonTest, APointFollowerSitsOnThePointOfTheSkinWorn) {
  auto* tank = scene.CreateObject("Tank")->AddComponent<SkeletonAnimation>();
  tank->skeleton.path = "tanks/tank_15";  // the spike grows with the level, and its tip with it
  tank->skin = "Level_1";
  tank->Initialize();
  tank->Obj().SetPosition(glm::vec2{2.0f, 1.0f});
  tank->Obj().SetLocalScale({-1.0f, 1.0f, 1.0f});
  Object* tip = scene.CreateObject("Tip", &tank->Obj());
  auto* follower = tip->AddComponent<PointFollower>();
  follower->slot = "skill";
  float reach = 0.0f;
  for (const char* skin : {"Level_1", "Level_5"}) {
    ASSERT_TRUE(tank->SetSkin(skin));
    Ticks(scene, 1);
    EXPECT_TRUE(follower->Found()) << skin;
    const glm::vec2 at = tank->WorldPoint("skill", "skill")->position;
    EXPECT_LT(glm::distance(glm::vec2(tip->Position()), at), kTolerance) << skin;
    EXPECT_LT(at.x, 2.0f) << skin;  // mirrored: the tip lies to the left of the tank
    EXPECT_GT(2.0f - at.x, reach) << skin;
    reach = 2.0f - at.x;
  }
  // A point the skin lacks leaves the object where it was.
  follower->point = "no_such_point";
  const glm::vec3 before = tip->Position();
  Ticks(scene, 1);
  EXPECT_FALSE(follower->Found());
  EXPECT_EQ(tip->Position(), before);
}

TEST_F(SkeletonTest, ADriverLeadsItsBone) {
  SkeletonAnimation* turret = MakeTurret();
  turret->Obj().SetLocalScale({-1.0f, 1.0f, 1.0f});
  Object* aim = scene.CreateObject("Aim");
  auto* driver = aim->AddComponent<BoneDriver>();
  driver->skeleton = turret;
  driver->bone = "Barrel";
  driver->OnDisable();  // connected on enable, before its fields were set
  driver->OnEnable();
  aim->SetPosition(glm::vec2{1.0f, 2.0f});
  aim->SetRotation(30.0f);
  Ticks(scene, 3);  // the Shoot animation moves the barrel, the driver wins
  const glm::mat3 bone = *turret->BoneWorldMatrix("Barrel");
  EXPECT_LT(glm::distance(glm::vec2(bone[2]), glm::vec2{1.0f, 2.0f}), kTolerance);
  EXPECT_NEAR(Degrees(glm::vec2(bone[0])), 30.0f, 1e-3f);
}

}  // namespace
}  // namespace engine::test
