/*
 * Checks BandFormula, the growth curve behind tank damage and HP, against figures worked by hand.
 * The curve takes a list of gains per level and a list of steps per ten-level band, both in
 * thousandths, read from stored preferences or from a rarity's built-in default. The tests
 * therefore either store lists through the ConfigStats setters or pass parsed lists in directly.
 */
#include <gtest/gtest.h>

#include "data/config/band_list.h"
#include "data/config/config_stats.h"
#include "data/roster/tank_stats.h"
#include "engine/storage/prefs.h"

namespace {

class BandFormulaTest : public ::testing::Test {
 protected:
  BandFormulaTest() { engine::Prefs().DeleteAll(); }
  ~BandFormulaTest() override { engine::Prefs().DeleteAll(); }
};

struct BandCase {
  int level;
  int base100;
  int base1000;
};

// A gain of 25 thousandths gives base 100 trunc(2.5) = 2 a level. At level 20, d = 8 × 2 + 9 × 2 =
// 34, acc = 16 + (34 + 110 − 100) = 60 and the last step is 110, which makes 204.
TEST_F(BandFormulaTest, DefaultListsOfRarityDGiveTheWorkedFigures) {
  const BandCase cases[] = {{1, 100, 1000},  {5, 108, 1100},  {9, 116, 1200},  {10, 132, 1400}, {11, 134, 1425},
                            {19, 150, 1625}, {20, 204, 2250}, {29, 222, 2475}, {30, 304, 3425}, {50, 588, 6750}};
  for (const BandCase& c : cases) {
    EXPECT_EQ(BandFormula(100, c.level, Rality::D), c.base100) << "level " << c.level;
    EXPECT_EQ(BandFormula(1000, c.level, Rality::D), c.base1000) << "level " << c.level;
  }
}

// The truncated 1949 enters both acc and the last step, so a step of 1950 would give 7327 instead.
TEST_F(BandFormulaTest, SinglePrecisionInTheWrittenOrder) {
  // The band step 3 / 10 + 1 is 1.2999999523 in single precision, so 1500 × it truncates to 1949.
  EXPECT_EQ(BandFormula(1500, 40, Rality::D), 7325);
  TankStats stats;
  stats.tankDmg = 1500;
  stats.tankHp = 100;
  EXPECT_EQ(stats.CalculatorDmg(40, Rality::D), 7325);
  EXPECT_EQ(stats.CalculatorHp(20, Rality::D), 204);
}

TEST_F(BandFormulaTest, ListsPastTheirEndUseTheLastEntry) {
  const auto rates = data::config::BandList::ParseOr("10,20", "25");
  const auto steps = data::config::BandList::ParseOr("1000,1500", "1000");
  // Gains of 1, 2 and 2 a level (the last entry serves band 2); steps of 1.0 and 1.5:
  // d = 26, acc = 8 + 76, then 5 levels of band 2 and the last step's 150.
  EXPECT_EQ(BandFormula(100, 5, rates, steps), 104);
  EXPECT_EQ(BandFormula(100, 25, rates, steps), 26 + 84 + 10 + 150);
  EXPECT_FLOAT_EQ(BandStepFactor(steps, 1), 1.5f);
  EXPECT_FLOAT_EQ(BandStepFactor(steps, 2), 1.2f);
}

TEST_F(BandFormulaTest, AnUnreadableStoredListReadsAsTheRaritysDefault) {
  const int expected = BandFormula(1000, 35, Rality::B);
  for (const char* broken : {"", "abc", "25,,30", "25,", "99999999999", "1.5"}) {
    ConfigStats::SetTankStatsRateInUpLevel(Rality::B, broken);
    ConfigStats::SetTankStatsRateInUpMileStone(Rality::B, broken);
    EXPECT_EQ(BandFormula(1000, 35, Rality::B), expected) << '"' << broken << '"';
  }
  // The step list still holds "1.5", which reads as the default, so only the rate list can move
  // the result here.
  ConfigStats::SetTankStatsRateInUpLevel(Rality::B, " 40 , 50");
  EXPECT_NE(BandFormula(1000, 35, Rality::B), expected);
}

TEST_F(BandFormulaTest, HugeListsSaturateInsteadOfWrapping) {
  ConfigStats::SetTankStatsRateInUpLevel(Rality::D, "2147483647");
  EXPECT_EQ(BandFormula(2000000000, 600, Rality::D), 2147483647);
  EXPECT_GT(BandFormula(2000000000, 9, Rality::D), 0);
}

}  // namespace
