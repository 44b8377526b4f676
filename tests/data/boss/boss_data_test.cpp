/*
 * Checks that reward claims and boss experience are held outside the reward objects, so a change
 * shows in objects that already exist, and that stats rows are found by boss number.
 */
#include "data/boss/boss_data.h"

#include <gtest/gtest.h>

#include "../tables/game_data_fixture.h"

namespace {

class BossDataTest : public GameDataTest {};

TEST_F(BossDataTest, RewardsAreClaimableUntilClaimed) {
  for (int id = 0; id < 5; ++id) EXPECT_TRUE(BossRewardData::IsClaim(id));
  BossRewardData::Claim(3);
  EXPECT_FALSE(BossRewardData::IsClaim(3));
  EXPECT_TRUE(BossRewardData::IsClaim(2));
  EXPECT_TRUE(BossRewardData::IsClaim(4));
}

TEST_F(BossDataTest, ARewardCompletesAtItsExperience) {
  BossRewardData free, later;
  later.requireExp = 100;
  EXPECT_TRUE(free.IsComplete());
  EXPECT_FALSE(later.IsComplete());
  // Exactly the required amount is enough: 100 of 100 completes the reward.
  DataManager::SetExpBossMode(100);
  EXPECT_TRUE(later.IsComplete());
}

TEST_F(BossDataTest, StatsRowsByBossNumber) {
  const BossStats& stats = BossStats::Hub();
  ASSERT_NE(stats.ForBoss(1), nullptr);
  EXPECT_EQ(stats.ForBoss(1)->Level, "Level 4 Boss 1");
  // Boss numbers start at 1, so boss 25 is the last row, at index 24; numbers on either side of
  // the range give null, not the nearest row.
  EXPECT_EQ(stats.ForBoss(25), &stats.bossStatsDatas.back());
  EXPECT_EQ(stats.ForBoss(26), nullptr);
  EXPECT_EQ(stats.ForBoss(0), nullptr);
  const BossData data;
  EXPECT_EQ(data.animName, "Idle2");
  EXPECT_FLOAT_EQ(data.scaleValueBossMode, 0.37f);
  EXPECT_EQ(BossTank::Hub().bossDatas[0].bossSkeletonData(), nullptr);  // not drawn yet
}

}  // namespace
