/*
 * Covers VIP points, levels and buffs, then rating changes, the default card deck and the daily
 * attack turns. VipTest gives the hub a table of three levels, while the player's level and points
 * live in the store, where tests set them directly to reach a given state. Adding points spends
 * them on levels until the next requirement is out of reach or the table ends.
 */
#include <gtest/gtest.h>

#include "hub_fixture.h"

namespace {

class VipTest : public HubTest {
 protected:
  VipTest() {
    DataVipSO table;
    // Each row begins with the points needed for that level, the damage buff and the boss attack
    // bonus. Level n reads row n - 1, so level 2 gives 0.1 and 2.
    table.dataVip = {{500, 0.05f, 1, 0, {}}, {1000, 0.1f, 2, 0, {}}, {2000, 0.2f, 3, 0, {}}};
    hub->SetDataVipSO(table);
  }
};

TEST_F(VipTest, PurchaseValueTurnsIntoPointsInStepsOfThree) {
  struct Case {
    float price;
    int32_t points;
  };
  // Each full 3 of the price is worth 250 points and the rest is dropped: 4.99 holds one step,
  // 29.99 holds nine, giving 2250.
  for (Case c : {Case{2.99f, 0}, Case{4.99f, 250}, Case{29.99f, 2250}}) {
    DataManager::SetVip(0);
    DataManager::SetPointVip(0);
    DataVipSO big;
    // One level at 100000 points is out of reach here, so no points are spent on a level and the
    // raw gain stays visible.
    big.dataVip = {{100000, 0.0f, 0, 0, {}}};
    hub->SetDataVipSO(big);
    hub->AddPointVip(c.price);
    EXPECT_EQ(DataManager::PointVip(), c.points) << c.price;
  }
}

TEST_F(VipTest, PointsRaiseLevelsAndStopAtTheTop) {
  // The 1500 points pay 500 for level 1 and 1000 for level 2, leaving 0. The 0.4 that follows is
  // less than a step, so the 100 set by hand is all that remains.
  hub->AddPointVip(19.2f);  // 6 steps: 1500 points
  hub->AddPointVip(0.4f);
  DataManager::SetPointVip(DataManager::PointVip() + 100);
  hub->AddPointVip(0.0f);
  EXPECT_EQ(DataManager::Vip(), 2);
  EXPECT_EQ(DataManager::PointVip(), 100);
  EXPECT_TRUE(DataManager::IsUnclockVip(1));
  EXPECT_TRUE(DataManager::IsUnclockVip(2));
  EXPECT_FALSE(DataManager::IsUnclockVip(3));

  hub->AddPointVip(3000.0f);
  EXPECT_EQ(DataManager::Vip(), 3);
  EXPECT_EQ(DataManager::PointVip(), 2000);  // the last requirement caps the points
}

TEST_F(VipTest, BuffsReadTheCurrentLevelAndAreBounded) {
  EXPECT_EQ(hub->GetRateBuffDame(), 0.0f);
  DataManager::SetVip(2);
  EXPECT_EQ(hub->GetRateBuffDame(), 0.1f);
  EXPECT_EQ(hub->GetBonusAttackBoss(), 2);
  DataManager::SetVip(40);  // from a server with a longer table
  EXPECT_EQ(hub->GetRateBuffDame(), 0.2f);
  DataManager::DefaultVip(1);
  EXPECT_FALSE(DataManager::IsReceiveFirstUnlockVip(1));
}

TEST_F(HubTest, RatingChanges) {
  // Below 1400 the gain may lie anywhere from 80 to 99, so it is sampled repeatedly and checked as
  // a range. A rating of exactly 1400 already belongs to the next band.
  for (int i = 0; i < 30; ++i) {
    int32_t gain = DataManager::GetAddEloCM(1399, 2000);
    EXPECT_GE(gain, 80);
    EXPECT_LE(gain, 99);
  }
  EXPECT_EQ(DataManager::GetAddEloCM(1400, 2000), 50);
  // The first argument is the player's own rating: winning against a weaker opponent brings 5,
  // losing to one costs 35.
  EXPECT_EQ(DataManager::GetAddEloCM(2000, 1400), 5);
  EXPECT_EQ(DataManager::GetMinusEloCM(1399, 5000), 1);
  EXPECT_EQ(DataManager::GetMinusEloCM(2000, 1400), 35);
  EXPECT_EQ(DataManager::GetMinusEloCM(1400, 2000), 5);
  EXPECT_EQ(DataManager::GetMinusEloCM(1500, 1400), 25);
  DataManager::SetEloRankCommander(1100);
  DataManager::ResetElo();
  EXPECT_EQ(DataManager::eloRankCommander(), 1000);
  DataManager::SetEloRankCommander(1500);
  DataManager::ResetElo();
  EXPECT_EQ(DataManager::eloRankCommander(), 1300);
}

TEST_F(HubTest, DeckDefaultsToTheFirstUnlockedTanks) {
  tables.tanks[2].isUnlock = true;
  // Without a saved deck the unlocked tanks are taken in table order: TANK_1, which is 66, then 3.
  EXPECT_EQ(DataManager::GetCurrentListCardTank(), (std::vector<int32_t>{66, 3}));
  DataManager::SetCurrentListCardTank({RewardType::TANK_2, RewardType::TANK_3, RewardType::TANK_1});
  EXPECT_EQ(DataManager::currentListCardTankPlayer(), "2,3,66,");
  // A saved deck keeps its order and may hold a locked tank, as tank 2 is here.
  EXPECT_EQ(DataManager::GetCurrentListCardTank(), (std::vector<int32_t>{2, 3, 66}));
  DataManager::SetCountTurnAttackByGemInDay(4);
  DataManager::ResetTurnAttackCMOnNewDay();
  EXPECT_EQ(DataManager::CountAdsWatchAttackCMInDay(), 3);
  EXPECT_EQ(DataManager::CountTurnFreeAttackCMInDay(), 5);
  // This one counts turns used, so a new day sets it to 0, while the ad and free turns are
  // refilled to the table's 3 and 5.
  EXPECT_EQ(DataManager::CountTurnAttackByGemInDay(), 0);
}

}  // namespace
