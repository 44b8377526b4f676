// The small boss kinds on their test bodies: the two heads and their two-thirds bar, the fortress
// that never moves, and the two walkers' velocity drives.

#include <gtest/gtest.h>

#include "boss_fixture.h"
#include "enemies/bosses/boss_2_head.h"
#include "enemies/bosses/boss_fortress.h"
#include "enemies/bosses/boss_walkers.h"
#include "engine/physics/rigidbody2d.h"

namespace {

using boss_test::BossTest;

// The spawn health of 1000 is what kills the boss, while each head has its own pool of 750, half
// of the 1500 maximum. One head can therefore break with health to spare.
TEST_F(BossTest, TwoHeadsStartAtTwoThirdsAndTheFirstHeadUsedUpBreaks) {
  Player(-30.0f);
  auto* boss = Spawn<Boss2Head>("Test/Bosses/TwoHead", 10.0f, 1000);
  scene.Tick();
  EXPECT_EQ(boss->currentHealth, 1000);
  EXPECT_EQ(boss->maxHealth, 1500) << "the bar starts at two thirds";
  EXPECT_EQ(boss->healthHead1, 750);
  EXPECT_EQ(boss->healthHead2, 750);
  // A copy, because the break overwrites the first head's slot and the check below needs the
  // skills as they were.
  const auto before = boss->skillCf;

  // The hit point decides which head's pool pays. Seven hits of 100 leave head 1 with 50 and the
  // boss with 300, so the flame's 50 lands exactly on the break.
  boss->hitPoint = boss->PointHead1->Position();
  for (int i = 0; i < 7; ++i) boss->TakeDamage(100, {0.0f, 0.0f}, 0.0f);
  EXPECT_FALSE(boss->break1Head);
  EXPECT_EQ(boss->healthHead2, 750);
  boss->TakeDamgeFlame(50);  // 750 on head 1
  EXPECT_TRUE(boss->break1Head);
  EXPECT_EQ(boss->currentHealth, 250);
  EXPECT_TRUE(boss->head[0]->ActiveSelf()) << "the broken head shows";
  EXPECT_FALSE(boss->head[1]->ActiveSelf());
  EXPECT_EQ(boss->skillCf[Boss2Head::kHead1Slot].animationName, before[Boss2Head::kHead2Slot].animationName)
      << "the other head's attack takes the broken head's slot";
  // From 250, this hit leaves 150, which the next one takes exactly.
  boss->TakeDamage(100, {0.0f, 0.0f}, 0.0f);
  EXPECT_EQ(boss->healthHead1, 0) << "no pool changes after a break";
  boss->TakeDamage(150, {0.0f, 0.0f}, 0.0f);
  EXPECT_TRUE(boss->isDeath) << "it dies when the spawn health is gone";
}

TEST_F(BossTest, TwoHeadsHitEvenlyDieWithNeitherBroken) {
  Player(-30.0f);
  auto* boss = Spawn<Boss2Head>("Test/Bosses/TwoHead", 10.0f, 1000);
  scene.Tick();
  // Alternating hits cost each head 500 of its 750, while together they use up the whole 1000.
  for (int i = 0; i < 10; ++i) {
    boss->hitPoint = (i % 2 == 0 ? boss->PointHead1 : boss->PointHead2)->Position();
    boss->TakeDamage(100, {0.0f, 0.0f}, 0.0f);
  }
  EXPECT_TRUE(boss->isDeath);
  EXPECT_FALSE(boss->break1Head);
}

TEST_F(BossTest, TheFortressAttacksAsSoonAsItCanWhereverThePlayerIsAndNeverMoves) {
  Player(-120.0f);
  auto* boss = Spawn<BossFortress>("Test/Bosses/Fortress", 10.0f);
  // Empty clip names make these skills fire without waiting for an animation event.
  const auto attacks = Record(*boss, {"", ""}, 1.0f);
  Run(2.0f);  // settle on the ground
  const glm::vec3 at = boss->Obj().Position();
  const glm::vec3 aim = boss->RootBarrel->LocalPosition();
  float firstShot = -1.0f;
  // Frames are counted at 60 a second on top of the 2 seconds already run: 2.5 + 1.5 / 2 + 0.5 =
  // 3.75. With no shot in 12 seconds the time stays at -1 and the check fails.
  for (int i = 0; i < 12 * 60 && firstShot < 0.0f; ++i) {
    scene.Tick();
    if (Shots(attacks) > 0) firstShot = static_cast<float>(i) / 60.0f + 2.0f;
  }
  // Its countdown of 4.5 s: 2.5 s of warm-up, then at double speed down to 0.5 and single after.
  EXPECT_NEAR(firstShot, 3.75f, 0.05f);
  EXPECT_NEAR(boss->detectRadius, 130.0f, 1.0f) << "its range is the distance to the player";
  Run(6.0f);
  EXPECT_GE(Shots(attacks), 6u);
  EXPECT_NEAR(boss->Obj().Position().x, at.x, 0.05f);
  EXPECT_EQ(boss->RootBarrel->LocalPosition(), aim) << "the barrel never turns";
}

TEST_F(BossTest, TheWalkersSetTheirSpeedAndTheLongLegsTurnOnceThePlayerHasPassed) {
  Player(20.0f);
  auto* legs = Spawn<BossLongLegs>("Test/Bosses/LongLegs", 0.0f);
  auto* crab = Spawn<BossCrab>("Test/Bosses/Crab", 40.0f);
  scene.Tick();
  // The player stands at 20, so this heading leads away from it and the drive has to flip it.
  legs->horizontalMove = -1.0f;
  legs->stateMove = BossBase::kApproaching;
  legs->RbMovement();
  EXPECT_EQ(legs->horizontalMove, 1.0f) << "left of the player, it follows whatever its state";
  EXPECT_NEAR(legs->rb->Velocity().x, legs->moveSpeed / 60.0f, 1e-4f);
  // The crab starts at 40, beyond the player, so moving left is already towards it.
  crab->horizontalMove = -1.0f;
  crab->RbMovement();
  EXPECT_NEAR(crab->rb->Velocity().x, -crab->moveSpeed / 60.0f, 1e-4f) << "no warm-up slowing";
}

}  // namespace
