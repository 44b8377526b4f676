// The shipped bosses that walk on legs cross a hill: whenever a foot is planted it stands on the
// ground, the rig's leg reaches down to it (the body does not ride off its legs), and front and
// hind feet do not cross under the body.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include <glm/geometric.hpp>

#include "../bosses/boss_fixture.h"
#include "enemies/bosses/boss_scorpion.h"
#include "enemies/legs/leg_stepper.h"
#include "enemies/legs/spine_foot_planter.h"
#include "engine/drawing/bone_reach.h"
#include "engine/drawing/skeleton_animation.h"
#include "engine/physics/physics_world.h"

namespace {

using boss_test::BossTest;

// A hill on the flat ground: up at one in five (11 degrees, steeper than the battle's terrain),
// across a top, and down again, between the boss and the player.
constexpr float kHillStart = 20.0f;
constexpr float kHillRise = 2.0f;
const std::vector<glm::vec2> kHill = {{kHillStart, 0.0f}, {30.0f, kHillRise}, {36.0f, kHillRise}, {46.0f, 0.0f}};
constexpr float kTerrainFriction = 0.9f;  // as the battle's ground

constexpr float kOnGround = 0.05f;     // world units between a planted foot and the ground
constexpr float kRestApart = 1.0f;     // a front and a hind rest spot lie at least this far apart
constexpr int kSettle = 60;            // physics steps for a boss dropped in to come to rest
constexpr int kLongestWalk = 60 * 50;  // physics steps

struct WalkingBoss {
  const char* path;
  bool changesFirst;  // the scorpion walks only once it has changed form
};

class BossLegsTest : public BossTest, public ::testing::WithParamInterface<WalkingBoss> {
 protected:
  BossLegsTest() {
    engine::Object* hill = scene.CreateObject("Hill");
    hill->SetLayer(engine::Layers::NameToLayer("Ground"));
    auto* edge = hill->AddComponent<engine::EdgeCollider2D>();
    edge->SetPoints(kHill);
    engine::PhysicsMaterial2D grip;
    grip.friction = kTerrainFriction;
    edge->SetMaterial(grip);
  }

  static float GroundY(float x) {
    const engine::RaycastHit2D hit =
        engine::Physics2D::World().Raycast({x, 50.0f}, {0.0f, -1.0f}, 100.0f, engine::LayerMask::Of({"Ground"}));
    return hit ? hit.point.y : -1000.0f;
  }

  /// Every leg of a stepping rig while none is lifted: its foot bone on the ground at its target,
  /// front feet ahead of hind feet.
  static void ExpectPlanted(const LegStepper& legs, const engine::SkeletonAnimation& rig, int tick) {
    for (size_t i = 0; i < legs.legTargets.size(); ++i) {
      const engine::Object* target = legs.legTargets[i].Get();
      ASSERT_TRUE(target);
      const auto* reach = target->GetComponent<engine::BoneReach>();
      ASSERT_TRUE(reach) << "leg " << i + 1;
      const glm::vec2 foot = *rig.BoneWorldPosition(reach->end);
      ASSERT_NEAR(foot.y, GroundY(foot.x), kOnGround) << "tick " << tick << " " << reach->end;
      ASSERT_NEAR(glm::distance(foot, glm::vec2(target->Position())), 0.0f, kOnGround)
          << "tick " << tick << " " << reach->end << " does not reach its foothold";
      // A front leg and a hind leg: their rest spots lie either side of the body's middle.
      for (size_t j = 0; j < i; ++j) {
        const float rest = legs.defaultLegPositions[i].x - legs.defaultLegPositions[j].x;
        if (legs.defaultLegPositions[i].x * legs.defaultLegPositions[j].x > 0.0f || std::abs(rest) < kRestApart)
          continue;
        const glm::vec2 a = legs.Obj().InverseTransformPoint(legs.lastLegPositions[i]);
        const glm::vec2 b = legs.Obj().InverseTransformPoint(legs.lastLegPositions[j]);
        ASSERT_GT((a.x - b.x) * rest, 0.0f) << "tick " << tick << " legs " << j + 1 << " and " << i + 1 << " crossed";
      }
    }
  }

  /// Each foot of a planted pair at rest: on the ground, with its leg's ankle standing on it.
  static void ExpectPlanted(const SpineFootPlanter& planter, const engine::SkeletonAnimation& rig, int tick) {
    const auto reaches = rig.Obj().GetComponentsInChildren<engine::BoneReach>();
    for (const ::test& pair : planter.test) {
      for (auto [bone, foot] :
           {std::pair{&pair.nearBoneName, &pair.nearFoot}, std::pair{&pair.farBoneName, &pair.farFoot}}) {
        if (foot->IsStepInProgress()) continue;
        const glm::vec2 at = *rig.BoneWorldPosition(*bone);
        ASSERT_NEAR(at.y, GroundY(at.x), kOnGround) << "tick " << tick << " " << *bone;
        const auto leg = std::find_if(reaches.begin(), reaches.end(),
                                      [&](const engine::BoneReach* r) { return r->targetBone == *bone; });
        ASSERT_NE(leg, reaches.end()) << *bone << " has no leg";
        const glm::vec2 ankle = *rig.BoneWorldPosition((*leg)->end);
        const glm::vec2 rise = rig.Obj().InverseTransformPoint(ankle) - rig.Obj().InverseTransformPoint(at);
        ASSERT_NEAR(glm::distance(rise, (*leg)->offset), 0.0f, kOnGround)
            << "tick " << tick << " " << (*leg)->end << " does not reach " << *bone;
      }
    }
  }
};

TEST_P(BossLegsTest, KeepsEachFootOnTheGroundOverAHill) {
  const WalkingBoss c = GetParam();
  Player(0.0f);
  BossBase* boss = Spawn(c.path, 60.0f);
  ASSERT_TRUE(boss);
  auto* rig = boss->skeletonAnimation.Get();
  auto* legs = boss->Obj().GetComponentInChildren<LegStepper>(true);
  auto* planter = boss->Obj().GetComponentInChildren<SpineFootPlanter>();
  ASSERT_TRUE(rig && (legs || planter)) << c.path << " walks on no legs";

  int planted = 0;
  float westmost = boss->Obj().Position().x;
  for (int tick = 0; tick < kLongestWalk && westmost > kHillStart - 1.0f; ++tick) {
    if (c.changesFirst && tick == kSettle) {
      boss->TakeDamage(boss->currentHealth / 2, {0.0f, 0.0f}, 0.0f);
      boss->TakeDamage(1, {0.0f, 0.0f}, 0.0f);
      ASSERT_EQ(dynamic_cast<BossScorpion&>(*boss).stateBoss, BossScorpion::StateBoss::Changing);
    }
    scene.Tick();
    westmost = std::min(westmost, boss->Obj().Position().x);
    if (tick < kSettle) continue;  // in the air, the legs cannot reach the ground yet
    if (legs && !legs->defaultLegPositions.empty() && !legs->legMoving[0]) {
      ExpectPlanted(*legs, *rig, tick);
      planted += 1;
    }
    if (planter) {
      ExpectPlanted(*planter, *rig, tick);
      planted += 1;
    }
    if (HasFatalFailure()) return;
  }
  EXPECT_LT(westmost, kHillStart) << "it walked over the hill";
  EXPECT_GT(planted, 60);
}

INSTANTIATE_TEST_SUITE_P(ShippedWalkers, BossLegsTest,
                         ::testing::Values(WalkingBoss{"Units/Bosses/Boss_5", true},
                                           WalkingBoss{"Units/Bosses/Boss_9", false},
                                           WalkingBoss{"Units/Bosses/Boss_22", false},
                                           WalkingBoss{"Units/Bosses/Boss_25", false}),
                         [](const ::testing::TestParamInfo<WalkingBoss>& param) {
                           std::string name = param.param.path;
                           return name.substr(name.rfind('/') + 1);
                         });

}  // namespace
