/*
 * Checks the booster records reached through Hub() and the stock each one counts. A record names
 * the reward kind of its counter, so the tests change stock through the record and also read it
 * through GameRes, which must agree.
 */
#include "core/boosters/booster_data.h"

#include <gtest/gtest.h>

#include "data/player/game_res.h"
#include "engine/storage/prefs.h"

namespace {

using data::item::booster::BaseBoosterData;
using data::item::booster::BoosterDataSO;
using mygame::sdk::GameRes;

class BoosterStockTest : public ::testing::Test {
 protected:
  // The counts are expected to start at zero, so stock left by another test would break them.
  BoosterStockTest() { engine::Prefs().DeleteAll(); }
  ~BoosterStockTest() override { engine::Prefs().DeleteAll(); }
};

TEST_F(BoosterStockTest, RecordsStandAtKindMinusOneAndNameTheirCounters) {
  const BoosterDataSO& so = BoosterDataSO::Hub();
  ASSERT_EQ(so.DataBooster.size(), 3u);
  EXPECT_EQ(so.Find(EBoosterType::HP)->Counter(), RewardType::ITEM_HP);
  EXPECT_EQ(so.Find(EBoosterType::SHIELD)->Counter(), RewardType::ITEM_SHIELD);
  EXPECT_EQ(so.Find(EBoosterType::BOOM_PLANE)->Counter(), RewardType::ITEM_ROCKET);
  // NONE has no record, so a caller must check for null before using the result.
  EXPECT_EQ(so.Find(EBoosterType::NONE), nullptr);
}

TEST_F(BoosterStockTest, UseTakesFromAStockAndNeverFromAnEmptyOne) {
  const BaseBoosterData& shield = *BoosterDataSO::Hub().Find(EBoosterType::SHIELD);
  // Using from an empty stock leaves it at 0, not -1.
  shield.Use(1);
  EXPECT_EQ(GameRes::getRes(RewardType::ITEM_SHIELD, 0), 0);
  EXPECT_FALSE(shield.HasBooster());

  shield.AddBooster(0);
  shield.Use(0);
  EXPECT_EQ(shield.GetBooster(), 0);

  shield.AddBooster(2);
  EXPECT_TRUE(shield.HasBooster());
  shield.Use(1);
  EXPECT_EQ(shield.GetBooster(), 1);
  EXPECT_EQ(GameRes::getRes(RewardType::ITEM_HP, 0), 0);  // the other kinds keep their counts
}

}  // namespace
