/*
 * Checks the rewards and prices ConfigStats computes: gold, gems and cards for finished levels and
 * modes, the cost of upgrades, and tech bonuses. The expected figures hold for the default
 * settings, which is why the fixture empties the preferences around each test.
 */
#include <gtest/gtest.h>

#include "data/config/config_stats.h"
#include "data/tech/tech_data.h"
#include "engine/storage/prefs.h"

namespace {

class RewardsTest : public ::testing::Test {
 protected:
  RewardsTest() { engine::Prefs().DeleteAll(); }
  ~RewardsTest() override { engine::Prefs().DeleteAll(); }
};

TEST_F(RewardsTest, LevelGoldOfTheWorkedFigures) {
  // Gold grows by 20 a level within a band, and the band steps are 1, 4/3, 5/3 and 2 times the
  // base of 500. At level 20, d = 340, acc = 160 + 340 + 666 − 500 = 666 and the last step is 666,
  // giving 1672.
  const std::pair<int, int> hard[] = {{1, 500},   {5, 580},   {9, 660},   {10, 820},  {15, 920},
                                      {19, 1000}, {20, 1672}, {25, 1772}, {30, 2872}, {40, 4419}};
  for (auto [level, gold] : hard) EXPECT_EQ(ConfigStats::GetGoldPassLevel(level, ELevelDiff::HARD), gold) << level;
  EXPECT_EQ(ConfigStats::GetGoldPassLevel(1, ELevelDiff::EASY), 250);
  EXPECT_EQ(ConfigStats::GetGoldPassLevel(1, ELevelDiff::NORMAL), 375);
  EXPECT_EQ(ConfigStats::GetGoldPassLevel(10, ELevelDiff::HARD) - ConfigStats::GetGoldPassLevel(9, ELevelDiff::HARD),
            160);
}

TEST_F(RewardsTest, RateListsAndLevelGoldListsAreRead) {
  ConfigStats::SetGoldRateInMileStone("1000,2000");
  // The second band now steps by 2 instead of 4/3: 340 + (160 + 340 + 1000 - 500) + 1000.
  EXPECT_EQ(ConfigStats::GetGoldPassLevel(20, ELevelDiff::HARD), 340 + 1000 + 1000);
  // An unreadable list brings the default steps back and does not keep the earlier "1000,2000".
  ConfigStats::SetGoldRateInMileStone("oops");
  EXPECT_EQ(ConfigStats::GetGoldPassLevel(20, ELevelDiff::HARD), 1672);
}

TEST_F(RewardsTest, GemsCardsAndEndOfModeRewards) {
  EXPECT_EQ(ConfigStats::GetGemPassLevel(11), 10);
  for (int level : {12, 16, 20}) EXPECT_EQ(ConfigStats::GetGemPassLevel(level), 15);
  EXPECT_EQ(ConfigStats::GetEvolveCardLevel(1), 2);
  EXPECT_EQ(ConfigStats::GetEvolveCardLevel(40), 4);
  const std::pair<int, int> bossGold[] = {{0, 0}, {1, 250}, {5, 1500}, {10, 4000}, {20, 16250}};
  for (auto [chests, gold] : bossGold) EXPECT_EQ(ConfigStats::GetGoldPassBossLevel(chests), gold) << chests;
  // The figures fit one gem for each of the first eight chests and two for each of the next eight:
  // 8 + 8 × 2 = 24.
  const std::pair<int, int> bossGems[] = {{0, 0}, {8, 8}, {9, 10}, {16, 24}};
  for (auto [chests, gems] : bossGems) EXPECT_EQ(ConfigStats::GetGemPassBossLevel(chests), gems) << chests;
  EXPECT_EQ(ConfigStats::GetGoldPassSurvival(2), 800);
  EXPECT_EQ(ConfigStats::GetGemPassSurvival(2), 0);
  EXPECT_EQ(ConfigStats::GetGoldPassSurvival(3), 1200);
  EXPECT_EQ(ConfigStats::GetGemPassSurvival(3), 5);
}

TEST_F(RewardsTest, UpgradePricesOfTheWorkedFigures) {
  // The rise per level is 100 up to level 9, 175 from 11 to 19 and 250 from 21 to 29, while the
  // step onto 10, 20 or 30 adds just 100. So level 19 costs 1000 + 9 × 175 = 2575 and level 20
  // costs 2675.
  const std::pair<int, int> gold[] = {{1, 100},   {9, 900},   {10, 1000}, {15, 1875},
                                      {19, 2575}, {20, 2675}, {25, 3925}, {30, 5025}};
  for (auto [level, price] : gold) EXPECT_EQ(ConfigStats::GetTankUpgradeGold(level, Rality::D), price) << level;
  EXPECT_EQ(ConfigStats::GetDroneUpgradeGold(15, Rality::D), 3 * 1875);
  EXPECT_EQ(ConfigStats::GetTankUpgradeGem(5, Rality::D), 10);
  EXPECT_EQ(ConfigStats::GetTankUpgradeGem(10, Rality::D), 20);
  EXPECT_EQ(ConfigStats::GetTankUpgradeGem(70, Rality::A), 250);
  EXPECT_EQ(ConfigStats::GetTankUpgradeGem(85, Rality::S), 50 + 10 + 20 * 16);
  EXPECT_EQ(ConfigStats::GetDroneUpgradeGem(5, Rality::D), 40);
}

TEST_F(RewardsTest, TechBonuses) {
  EXPECT_FLOAT_EQ(ConfigStats::GetTechInf(4, TypeTech::BossDame), 3.0f);
  EXPECT_FLOAT_EQ(ConfigStats::GetTechInf(4, TypeTech::Damage), 90.0f);
  EXPECT_FLOAT_EQ(ConfigStats::GetTechInf(2, TypeTech::Hp), 140.0f);
  EXPECT_EQ(ConfigStats::GetDefendTech(3), 20);
}

}  // namespace
