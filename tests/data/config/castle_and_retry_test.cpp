/*
 * Checks two ConfigStats formulas shaped like the stat bands, castle HP and second-level gold, and
 * the repeating request to remove ads. The castle figures come from the fixture's tank table,
 * while the retry test moves scene time by hand with Run.
 */
#include <gtest/gtest.h>

#include "../tables/game_data_fixture.h"
#include "ads/ads_helper.h"
#include "data/config/config_stats.h"

namespace {

class CastleAndRetryTest : public GameDataTest {};

TEST_F(CastleAndRetryTest, TheCastleIsTwentyTimesTheBandOfTheMeanSSSDamage) {
  // The SSS models hit for 230 and 250: m = 240, a gain of trunc(0.06 × 240) = 14 a level.
  EXPECT_EQ(ConfigStats::CalculatorHpCastle(1, Rality::SSS), 20 * 240);
  // Level 10: d = 112, acc = 240 + 112 − 240, last step 240: 20 × (112 + (240 + 112)).
  EXPECT_EQ(ConfigStats::CalculatorHpCastle(10, Rality::SSS), 20 * (112 + 240 + 112));
  EXPECT_EQ(ConfigStats::CalculatorHpCastle(1, Rality::D), 20 * (100 + 108) / 2);
  // With no tanks left there is no mean to take, and the castle gets 0 HP.
  Tables().tanks.playerTank.clear();
  EXPECT_EQ(ConfigStats::CalculatorHpCastle(50, Rality::SSS), 0);
}

TEST_F(CastleAndRetryTest, TheSecondLevelGoldRuleHasTheStatBandsShape) {
  EXPECT_EQ(ConfigStats::GetNewGoldPassLevel(1), 500);
  // Steps of 1.0 and then 1.1 (past the one-entry rate list): 340 + (160 + 340 + 550 − 500) + 550.
  EXPECT_EQ(ConfigStats::GetNewGoldPassLevel(20), 340 + 550 + 550);
}

TEST_F(CastleAndRetryTest, AFailedAdRemovalIsTriedAgainAMinuteLater) {
  ConfigStats* stats = scene.CreateObject("ConfigStats")->AddComponent<ConfigStats>();
  std::vector<int> requests;
  AdsHelper::onRemoveAdsRequest.Connect(stats, [&](int hours) { requests.push_back(hours); });
  ConfigStats::Instance()->SetRemoveAdsInterval();
  EXPECT_EQ(requests, std::vector<int>{72});
  EXPECT_TRUE(stats->IsInvoking("SetRemoveAdsInterval"));
  // The first request went out at once. 59 s is short of the minute and 60.5 s is past it, so the
  // second falls in between.
  Run(59.0f);
  EXPECT_EQ(requests.size(), 1u);
  Run(1.5f);
  EXPECT_EQ(requests.size(), 2u);
  scene.Destroy(stats->ObjPtr());
  Run(61.0f);
  EXPECT_EQ(requests.size(), 2u);
}

}  // namespace
