// The molten worm's scripted skills on their test body: the flame ray, the spike volley and the
// eye laser, and the rig events that start them.

#include "enemies/bosses/boss_skills.h"

#include <gtest/gtest.h>

#include "boss_fixture.h"
#include "engine/drawing/line_renderer.h"
#include "engine/drawing/skeleton_animation.h"
#include "weapons/projectile.h"

namespace {

using boss_test::BossTest;

class SkillsTest : public BossTest {
 protected:
  BossSkills* Skills(float playerX) {
    Player(playerX);
    BossBase* boss = Spawn("Test/Bosses/Skills", 10.0f);
    boss->skillCf.clear();  // only what a test starts
    scene.Tick();
    return boss->Obj().GetComponentInChildren<BossSkills>();
  }
  size_t Spikes() { return scene.FindComponents<Projectile>().size(); }
};

TEST_F(SkillsTest, AFlameBurstBurnsThePlayerInItsReachForItsDuration) {
  BossSkills* skills = Skills(3.0f);
  skills->OnFire();
  Run(0.9f);
  EXPECT_FALSE(skills->open) << "a second of wind-up";
  Run(0.2f);
  EXPECT_TRUE(skills->open);
  Run(2.0f);
  EXPECT_FALSE(skills->open) << "it burns for its duration";
  EXPECT_LT(player->currentHealth, 1000);
  EXPECT_EQ((1000 - player->currentHealth) % skills->damagePerTick, 0);
  EXPECT_EQ(skills->currentDistance, 0.0f);
}

TEST_F(SkillsTest, AVolleyLobsThreeSpikesAFifthOfASecondApart) {
  BossSkills* skills = Skills(-20.0f);
  const size_t before = Spikes();
  skills->LaunchSpike();
  Run(1.02f);
  EXPECT_EQ(Spikes(), before + 1);
  Run(0.2f);
  EXPECT_EQ(Spikes(), before + 2);
  Run(0.2f);
  EXPECT_EQ(Spikes(), before + 3);
}

TEST_F(SkillsTest, TheEyeLocksOntoThePlayerInItsConeNarrowsAndBurnsWithTwiceTheFlamesDamage) {
  // The eye looks for what stands about its cone's length away.
  BossSkills* skills = Skills(-5.0f);
  skills->Patrol();
  EXPECT_TRUE(skills->activeLaser);
  Run(2.0f);
  EXPECT_NEAR(skills->target.x, -5.0f, 0.5f) << "the last thing seen in the cone";
  Run(3.0f);  // the sweep ends at 3 s, the eye turns for 1 s, then the cone narrows
  EXPECT_TRUE(skills->channeling);
  Run(1.0f);
  EXPECT_TRUE(skills->LrLaser->Obj().ActiveSelf());
  EXPECT_LT(player->currentHealth, 1000);
  EXPECT_EQ((1000 - player->currentHealth) % (2 * skills->damagePerTick), 0);
  Run(3.0f);
  EXPECT_FALSE(skills->activeLaser) << "the beam fires for its duration";
  EXPECT_FALSE(skills->LrLaser->Obj().ActiveSelf());
}

TEST_F(SkillsTest, WithNothingSeenTheEyeFiresAtTheWorldsOrigin) {
  BossSkills* skills = Skills(40.0f);
  skills->Patrol();
  Run(5.5f);
  EXPECT_EQ(skills->target, glm::vec3(0.0f));
  EXPECT_LT(glm::length(skills->beamEnd), 1.0f);
}

TEST_F(SkillsTest, TheRigsEventsStartTheSkills) {
  BossSkills* skills = Skills(3.0f);
  skills->skeletonAnimation->SetAnimation(0, "Cast_Flame", false);
  Run(1.4f);
  EXPECT_TRUE(skills->open);
  skills->skeletonAnimation->SetAnimation(0, "Cast_Laser", false);
  Run(0.4f);
  EXPECT_TRUE(skills->activeLaser);
}

}  // namespace
