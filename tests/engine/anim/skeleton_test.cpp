/*
 * Poses a small tank rig and checks what a Skeleton makes of it: world transforms of bones,
 * regions to draw, attachments picked through skins, and points such as a muzzle. Most tests
 * follow the same path: change local values, flip, transform or follow targets, call
 * UpdateWorldTransform, then read the world values back. Each test builds its own Skeleton from
 * the same text, so changes to one pose do not reach another test.
 */
#include "engine/anim/skeleton.h"

#include <gtest/gtest.h>

#include "anim_test_rig.h"

namespace engine {
namespace {

// Serves for positions as well as for angles in degrees, which have all been through sines and
// cosines in single precision.
constexpr float kTolerance = 1e-4f;

// A hull at x 10, a turret on it turned 90 degrees, a barrel along the turret stretched twice.
constexpr std::string_view kTank = R"({
  "bones": [
    { "name": "hull", "x": 10 },
    { "name": "turret", "parent": "hull", "x": 2, "rotation": 90 },
    { "name": "barrel", "parent": "turret", "x": 1, "scaleX": 2 },
    { "name": "aerial", "parent": "hull", "x": -1, "rotation": 30 }
  ],
  "slots": [
    { "name": "barrel", "bone": "barrel", "attachment": "barrel", "order": 1 },
    { "name": "hull", "bone": "hull", "attachment": "hull", "color": "ff000080" },
    { "name": "flash", "bone": "barrel", "attachment": "flash", "blend": "additive", "order": 2 },
    { "name": "muzzle", "bone": "barrel", "attachment": "muzzle" }
  ],
  "skins": {
    "default": {
      "hull": { "hull": { "sprite": "tank/hull", "width": 4, "height": 2 } },
      "barrel": { "barrel": { "sprite": "tank/barrel", "x": 1, "width": 2, "height": 1 } },
      "flash": { "flash": { "x": 3, "width": 1, "height": 1 } },
      "muzzle": { "muzzle": { "type": "point", "x": 2, "rotation": 10 } }
    },
    "desert": {
      "hull": { "hull": { "sprite": "tank/hull_desert", "width": 4, "height": 2 },
                "hull_cracked": { "sprite": "tank/hull_cracked", "width": 4, "height": 2 } }
    }
  }
})";

// Compares each component by itself, so a failure shows whether x or y is off; the label tells
// which of many similar points it was.
void ExpectPoint(glm::vec2 actual, glm::vec2 expected, const std::string& what) {
  EXPECT_NEAR(actual.x, expected.x, kTolerance) << what;
  EXPECT_NEAR(actual.y, expected.y, kTolerance) << what;
}

// The expected world values of one bone. A flip mirrors the skeleton across x = 0 of its own
// space, so x changes sign and an angle a becomes 180 - a: the aerial's 30 turns into 150, while
// the barrel's 90 stays 90.
struct BoneCase {
  const char* bone;
  bool flipX;
  glm::vec2 position;
  float rotation;
  glm::vec2 scale;
  bool mirrored;
};

TEST(Skeleton, BoneWorldTransformsFollowParentsRotationAndFlip) {
  Skeleton skeleton(test::LoadRig(kTank));
  const BoneCase cases[] = {
      {"hull", false, {10.0f, 0.0f}, 0.0f, {1.0f, 1.0f}, false},
      {"turret", false, {12.0f, 0.0f}, 90.0f, {1.0f, 1.0f}, false},
      {"barrel", false, {12.0f, 1.0f}, 90.0f, {2.0f, 1.0f}, false},
      {"aerial", false, {9.0f, 0.0f}, 30.0f, {1.0f, 1.0f}, false},
      {"hull", true, {-10.0f, 0.0f}, 180.0f, {1.0f, 1.0f}, true},
      {"barrel", true, {-12.0f, 1.0f}, 90.0f, {2.0f, 1.0f}, true},
      {"aerial", true, {-9.0f, 0.0f}, 150.0f, {1.0f, 1.0f}, true},
  };
  // All cases run on one skeleton, so the flip has to be set for each of them, and before the
  // update that works out the world values.
  for (const BoneCase& c : cases) {
    const std::string what = std::string(c.bone) + (c.flipX ? " flipped" : "");
    skeleton.SetFlipX(c.flipX);
    skeleton.UpdateWorldTransform();
    const Bone& bone = *skeleton.FindBone(c.bone);
    ExpectPoint(bone.WorldPosition(), c.position, what);
    EXPECT_NEAR(bone.WorldRotation(), c.rotation, kTolerance) << what;
    ExpectPoint(bone.WorldScale(), c.scale, what);
    EXPECT_EQ(bone.IsMirrored(), c.mirrored) << what;
  }
}

TEST(Skeleton, LocalValuesAndTheSkeletonTransformMoveTheWholeChain) {
  Skeleton skeleton(test::LoadRig(kTank));
  // Replaces the setup angle of 90, so the chain lies along x: hull at 10, turret at 12, barrel at
  // 13.
  skeleton.FindBone("turret")->rotation = 0.0f;
  // The owner sits at (100, 50), scaled to half size.
  skeleton.SetTransform(glm::mat3(0.5f, 0.0f, 0.0f, 0.0f, 0.5f, 0.0f, 100.0f, 50.0f, 1.0f));
  skeleton.UpdateWorldTransform();
  const Bone& barrel = *skeleton.FindBone("barrel");
  // Half of 13 is 6.5, and the offset of (100, 50) comes on top.
  ExpectPoint(barrel.WorldPosition(), {106.5f, 50.0f}, "barrel");
  // The barrel's own stretch applies first: (1, 2) becomes (2, 2), at (15, 2) in the skeleton,
  // which is halved to (7.5, 1) and then moved.
  ExpectPoint(barrel.LocalToWorld({1.0f, 2.0f}), {107.5f, 51.0f}, "a point on the barrel");
  ExpectPoint(barrel.WorldToLocal({107.5f, 51.0f}), {1.0f, 2.0f}, "and back");
}

TEST(Skeleton, FollowingBonesTakeAnOutsideTransformAndCarryTheirChildren) {
  Skeleton skeleton(test::LoadRig(kTank));
  Bone& turret = *skeleton.FindBone("turret");
  turret.FollowWorld({0.0f, 5.0f}, 0.0f);
  skeleton.UpdateWorldTransform();
  ExpectPoint(turret.WorldPosition(), {0.0f, 5.0f}, "turret");
  // The barrel sits 1 along the turret, whose followed angle is now 0 and no longer 90, so it
  // lands to the right and not above.
  ExpectPoint(skeleton.FindBone("barrel")->WorldPosition(), {1.0f, 5.0f}, "barrel on the followed turret");

  // Rotation only: an aimed turret stays on its hull.
  turret.FollowWorldRotation(45.0f);
  // The flip moves the turret from 12 to -12, but the followed angle is a world angle and stays 45
  // instead of turning into 135. The position followed earlier no longer applies.
  skeleton.SetFlipX(true);
  skeleton.UpdateWorldTransform();
  ExpectPoint(turret.WorldPosition(), {-12.0f, 0.0f}, "turret aimed");
  EXPECT_NEAR(turret.WorldRotation(), 45.0f, kTolerance);
  EXPECT_TRUE(turret.IsMirrored()) << "a mirrored tank keeps mirrored art while aimed";

  turret.StopFollowing();
  skeleton.UpdateWorldTransform();
  // The bone's local rotation takes over again. The flip is still on, but 180 - 90 is 90 as well.
  EXPECT_NEAR(turret.WorldRotation(), 90.0f, kTolerance);
}

TEST(Skeleton, CollectsRegionsInDrawOrderWithColourAndBlend) {
  Skeleton skeleton(test::LoadRig(kTank));
  skeleton.color = glm::vec4(1.0f, 1.0f, 1.0f, 0.5f);
  std::vector<SkeletonDraw> draws;
  // No update is called in this test, so the corners below rely on the setup pose being in place
  // without one.
  skeleton.CollectDraws(draws);
  // Setup order by "order", ties in file order; the point attachment draws nothing.
  ASSERT_EQ(draws.size(), 3u);
  EXPECT_EQ(draws[0].sprite, "tank/hull");
  EXPECT_EQ(draws[1].sprite, "tank/barrel");
  EXPECT_EQ(draws[2].sprite, "flash") << "a region without a sprite uses its own name";
  EXPECT_EQ(draws[2].blend, SlotBlend::Additive);
  EXPECT_NEAR(draws[0].color.r, 1.0f, kTolerance);
  EXPECT_NEAR(draws[0].color.g, 0.0f, kTolerance);
  // The slot's alpha of 128 / 255 is multiplied by the skeleton's 0.5, about 0.251.
  EXPECT_NEAR(draws[0].color.a, 128.0f / 255.0f * 0.5f, kTolerance);

  // The barrel region: 2 x 1 centred 1 along a barrel at (12, 1) that points up, stretched twice.
  const glm::vec2 expected[] = {{12.5f, 1.0f}, {12.5f, 5.0f}, {11.5f, 5.0f}, {11.5f, 1.0f}};
  // Corner 0 is (0, -0.5) on the barrel; turned by 90 degrees it is (0.5, 0), and from (12, 1)
  // that gives (12.5, 1). Corner 1 is (2, -0.5), stretched to (4, -0.5), which ends at (12.5, 5).
  for (size_t i = 0; i < 4; ++i) ExpectPoint(draws[1].corners[i], expected[i], "barrel corner " + std::to_string(i));

  // Indices are those of the slot list: muzzle, flash, hull, barrel. The muzzle is a point and is
  // skipped, so the barrel is the third draw.
  skeleton.DrawOrder() = {3, 2, 1, 0};
  draws.clear();
  skeleton.CollectDraws(draws);
  EXPECT_EQ(draws[0].sprite, "flash");
  EXPECT_EQ(draws[2].sprite, "tank/barrel");
}

TEST(Skeleton, SkinsFallBackToTheDefaultSkin) {
  Skeleton skeleton(test::LoadRig(kTank));
  Slot& hull = *skeleton.FindSlot("hull");
  EXPECT_EQ(hull.GetAttachment()->sprite, "tank/hull");
  ASSERT_TRUE(skeleton.SetSkin("desert"));
  EXPECT_EQ(hull.GetAttachment()->sprite, "tank/hull_desert");
  EXPECT_EQ(skeleton.FindSlot("barrel")->GetAttachment()->sprite, "tank/barrel") << "from the default skin";
  EXPECT_FALSE(skeleton.SetSkin("arctic"));
  EXPECT_EQ(skeleton.Skin()->name, "desert") << "an unknown skin changes nothing";

  // This name exists only in the desert skin, so it can be set only while that skin is active.
  ASSERT_TRUE(skeleton.SetAttachment("hull", "hull_cracked"));
  EXPECT_EQ(hull.GetAttachment()->sprite, "tank/hull_cracked");
  // Back to the default skin: it has no cracked hull, so the slot shows nothing but keeps asking.
  ASSERT_TRUE(skeleton.SetSkin(""));
  EXPECT_EQ(hull.GetAttachment(), nullptr);
  EXPECT_EQ(hull.AttachmentName(), "hull_cracked");
  ASSERT_TRUE(skeleton.SetSkin("desert"));
  EXPECT_EQ(hull.GetAttachment()->sprite, "tank/hull_cracked");

  // A name that neither the active nor the default skin has is refused, and so is a slot that does
  // not exist.
  EXPECT_FALSE(skeleton.SetAttachment("hull", "hull_burnt"));
  EXPECT_FALSE(skeleton.SetAttachment("tracks", "hull"));
  // An empty name is a valid request and hides the slot.
  ASSERT_TRUE(skeleton.SetAttachment("hull", ""));
  EXPECT_EQ(hull.GetAttachment(), nullptr);
  // Restores the slot's setup name "hull" but leaves the skin alone, hence the desert sprite.
  skeleton.SetSlotsToSetupPose();
  EXPECT_EQ(hull.GetAttachment()->sprite, "tank/hull_desert");
}

TEST(Skeleton, PointAttachmentsGiveAWorldPositionAndDirection) {
  Skeleton skeleton(test::LoadRig(kTank));
  skeleton.FindBone("turret")->rotation = 0.0f;
  skeleton.UpdateWorldTransform();
  auto muzzle = skeleton.FindPoint("muzzle", "muzzle");
  ASSERT_TRUE(muzzle);
  // The barrel starts at 13, and its stretch turns the point's x of 2 into 4.
  ExpectPoint(muzzle->position, {17.0f, 0.0f}, "muzzle");
  // The barrel's stretch along x squeezes the point's 10 degrees toward its axis.
  const float stretched = glm::degrees(std::atan2(std::sin(glm::radians(10.0f)), 2.0f * std::cos(glm::radians(10.0f))));
  // About 5.04 degrees, because the direction (cos 10, sin 10) becomes (2 cos 10, sin 10).
  EXPECT_NEAR(muzzle->rotation, stretched, kTolerance);

  skeleton.SetFlipX(true);
  skeleton.UpdateWorldTransform();
  // Looked up again after the update, so that the checks read the flipped pose.
  muzzle = skeleton.FindPoint("muzzle", "muzzle");
  ExpectPoint(muzzle->position, {-17.0f, 0.0f}, "muzzle flipped");
  EXPECT_NEAR(muzzle->rotation, 180.0f - stretched, kTolerance);

  EXPECT_FALSE(skeleton.FindPoint("muzzle", "barrel"));
  EXPECT_FALSE(skeleton.FindPoint("barrel", "barrel")) << "a region is not a point";
}

}  // namespace
}  // namespace engine
