// The scorpion on its test body: the change onto legs one hit after half health, its 7.4 s of
// immunity, the walk that follows, and the leg-rig copy that changes again and again.

#include "enemies/bosses/boss_scorpion.h"

#include <gtest/gtest.h>

#include <set>

#include "boss_fixture.h"
#include "enemies/bosses/test_rigs/test_boss11_scorpion.h"
#include "engine/anim/skeleton.h"
#include "engine/drawing/line_renderer.h"
#include "engine/drawing/skeleton_animation.h"
#include "engine/physics/rigidbody2d.h"

namespace {

using boss_test::BossTest;
using StateBoss = BossScorpion::StateBoss;

class ScorpionTest : public BossTest {
 protected:
  template <class T = BossScorpion>
  T* Scorpion(const char* path = "Test/Bosses/Scorpion", int hp = 1000) {
    Player(-30.0f);
    T* boss = Spawn<T>(path, 10.0f, hp);
    scene.Tick();
    return boss;
  }
  static void Hit(BaseTank& boss, int damage) { boss.TakeDamage(damage, {0.0f, 0.0f}, 0.0f); }
};

TEST_F(ScorpionTest, ItChangesOnTheFirstHitAtHalfHealthAndThatHitStillCounts) {
  BossScorpion* boss = Scorpion();
  for (int i = 0; i < 5; ++i) Hit(*boss, 100);
  EXPECT_EQ(boss->currentHealth, 500);
  EXPECT_EQ(boss->stateBoss, StateBoss::Tank) << "crossing the half is not enough";
  EXPECT_FALSE(boss->ObjLegs.front()->ActiveSelf());
  Hit(*boss, 100);
  EXPECT_EQ(boss->stateBoss, StateBoss::Changing);
  EXPECT_EQ(boss->currentHealth, 400);
  EXPECT_TRUE(boss->ObjLegs.front()->ActiveSelf()) << "the legs come out at once";

  // While it changes: no damage of any kind, no attack, no motion.
  EXPECT_FALSE(boss->CheckCanTakeDamage(0));
  boss->TakeDamgeFlame(100);
  EXPECT_EQ(boss->currentHealth, 400);
  const auto attacks = Record(*boss, {"", "", "", ""}, 0.0f);
  boss->NewAttack(0);
  EXPECT_EQ(Shots(attacks), 0u);
  boss->stateMove = BossBase::kRetreating;  // caught backing off when the change began
  Run(2.0f);
  EXPECT_NEAR(boss->rb->Velocity().x, 0.0f, 0.01f);

  Run(5.5f);
  EXPECT_EQ(boss->stateBoss, StateBoss::Scorpion);
  EXPECT_EQ(boss->detectRadius, BossScorpion::kScorpionRadius);
  EXPECT_EQ(boss->stateMove, BossBase::kApproaching) << "it sets off as an approach, not on along its retreat";
  EXPECT_TRUE(boss->CheckCanTakeDamage(0));
}

TEST_F(ScorpionTest, AHitThatFinishesItLeavesItATank) {
  for (int before : {1000, 500}) {
    SCOPED_TRACE(before);
    BossScorpion* boss = Scorpion();
    boss->currentHealth = before;
    Hit(*boss, 1000);
    EXPECT_TRUE(boss->isDeath);
    EXPECT_EQ(boss->stateBoss, StateBoss::Tank);
    scene.Destroy(boss->ObjPtr());
    scene.Tick();
  }
}

TEST_F(ScorpionTest, OnLegsItPicksOnlyTheScorpionSkillsAndWalksByVelocity) {
  BossScorpion* boss = Scorpion();
  boss->currentHealth = 500;
  Hit(*boss, 10);
  Run(7.5f);
  ASSERT_EQ(boss->stateBoss, StateBoss::Scorpion);
  Record(*boss, {"", "", "", ""}, 0.0f);
  std::set<int> seen;
  for (int i = 0; i < 60; ++i) {
    boss->SetIndexSkills();
    boss->lastTimeAttack = -1.0f;
    boss->NewAttack(0);
    seen.insert(boss->indexAttack);
  }
  EXPECT_EQ(seen, (std::set<int>{boss->indexSkill, boss->indexSkill + 1}));
  boss->horizontalMove = -1.0f;
  boss->RbMovement();
  EXPECT_NEAR(boss->rb->Velocity().x, -boss->scorpionMoveSpeed / 60.0f, 1e-4f);
}

// Stingtail draws its wheels in its rig: they and the belt go when the legs come out, and stay gone
// through the walk, its attacks and a boss-fight revival, so the legs are all that bear it.
TEST_F(ScorpionTest, StingtailOnItsLegsShowsNoWheels) {
  BossScorpion* boss = Scorpion("Units/Bosses/Boss_5");
  ASSERT_FALSE(boss->SprWheels.empty());
  engine::Skeleton* rig = boss->skeletonAnimation->GetSkeleton();
  const auto shown = [&] {
    size_t count = 0;
    for (const std::string& wheel : boss->SprWheels) count += rig->FindSlot(wheel)->GetAttachment() != nullptr;
    return count;
  };
  EXPECT_EQ(shown(), boss->SprWheels.size()) << "a tank on its wheels";
  EXPECT_TRUE(boss->lr->Enabled());
  boss->currentHealth = 500;
  Hit(*boss, 10);
  EXPECT_EQ(shown(), 0u) << "the legs take over at once";
  EXPECT_FALSE(boss->lr->Enabled());
  Run(7.5f);
  ASSERT_EQ(boss->stateBoss, StateBoss::Scorpion);
  game->gameMode = GameMode::BOSSFIGHT;
  Hit(*boss, boss->currentHealth);
  ASSERT_FALSE(boss->isDeath) << "a boss fight brings it back";
  for (const SkillConfig& skill : boss->skillCf)
    if (!skill.animationName.empty()) boss->PlayAnimation(skill.animationName, false, 1.0f, 0, false);
  Run(2.0f);
  EXPECT_EQ(shown(), 0u);
}

// The leg-rig copy changes at a third, and on legs every hit below that third changes it again.
TEST_F(ScorpionTest, TheLegRigCopyChangesBelowAThirdAndAgainOnEveryLaterHit) {
  auto* boss = Scorpion<Test_Boss11_Scorpion>("Test/Bosses/Scorpion11", 900);
  const float radius = boss->detectRadius;
  for (int i = 0; i < 6; ++i) Hit(*boss, 100);
  EXPECT_EQ(boss->currentHealth, 300);
  EXPECT_EQ(boss->stateBoss, StateBoss::Tank);
  Hit(*boss, 50);
  EXPECT_EQ(boss->stateBoss, StateBoss::Changing);
  Hit(*boss, 50);
  EXPECT_EQ(boss->currentHealth, 250) << "immune while it changes";
  EXPECT_TRUE(boss->CheckCanTakeDamage(0)) << "though it does not say so";
  Run(7.5f);
  ASSERT_EQ(boss->stateBoss, StateBoss::Scorpion);
  EXPECT_EQ(boss->detectRadius, radius);
  EXPECT_EQ(boss->horizontalMove, 0.0f) << "it stays put when the change ends";
  Hit(*boss, 10);
  EXPECT_EQ(boss->stateBoss, StateBoss::Changing);
}

TEST_F(ScorpionTest, SettingUpLeavesAPausedOrEndedGameAsItIs) {
  for (const char* path : {"Test/Bosses/Scorpion", "Test/Bosses/Turtle", "Test/Bosses/Fortress"}) {
    for (const auto& [before, after] : {std::pair{GameState::MENU, GameState::PLAYING},
                                        {GameState::PAUSE, GameState::PAUSE},
                                        {GameState::GAMEOVER, GameState::GAMEOVER}}) {
      SCOPED_TRACE(path);
      game->gameState = before;
      BossBase* boss = Spawn(path, 10.0f);
      scene.Tick();
      EXPECT_EQ(game->gameState, after);
      scene.Destroy(boss->ObjPtr());
      scene.Tick();
    }
  }
}

}  // namespace
