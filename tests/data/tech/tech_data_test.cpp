/*
 * Checks how bought techs add up and how the last bought position is found. Each test starts with
 * the same six techs in place of the shipped ones, so the expected sums do not depend on the
 * game's table. Purchases are set as flags on single techs; SetTechIndex then works out the last
 * position from them, while SetLastActiveTech goes the other way and sets the flags from a
 * position.
 */
#include "data/tech/tech_data.h"

#include <gtest/gtest.h>

#include "../tables/game_data_fixture.h"

namespace {

class TechDataTest : public GameDataTest {
 protected:
  TechDataTest() {
    // Kinds by position: Hp, Damage, Hp, Damage (level 2), BossDame (level 4), Defence.
    const std::pair<TypeTech, int> techs[] = {{TypeTech::Hp, 0},     {TypeTech::Damage, 0},   {TypeTech::Hp, 1},
                                              {TypeTech::Damage, 2}, {TypeTech::BossDame, 4}, {TypeTech::Defence, 3}};
    std::vector<TechData::TechDataInfo> list;
    for (auto [kind, level] : techs) {
      TechData::TechDataInfo info;
      info.typeTech = kind;
      info.level = level;
      list.push_back(info);
    }
    // Done in the constructor, after the base fixture has loaded the tables and before the test
    // body runs.
    Tables().tech.allDataInfos = list;
  }
  TechData& Tech() { return TechData::Hub(); }
};

TEST_F(TechDataTest, NothingBoughtAddsNothing) {
  EXPECT_EQ(TechData::lastActiveTechIndex(), -1);
  EXPECT_EQ(Tech().SumDame(), 0);
  EXPECT_EQ(Tech().SumHp(), 0);
  EXPECT_EQ(Tech().SumDefend(), 0);
  EXPECT_FLOAT_EQ(Tech().SumDameBoss(), 0.0f);
}

TEST_F(TechDataTest, TheLastPositionFollowsTheUnbrokenRunOfPurchases) {
  for (size_t i = 0; i < 4; ++i) Tech().allDataInfos[i].SetIsActive(1);
  Tech().SetTechIndex();
  EXPECT_EQ(TechData::lastActiveTechIndex(), 3);
  // Positions 0 to 3 hold two Damage and two Hp techs, so each sum has two parts. BossDame and
  // Defence come later and are not bought yet.
  EXPECT_EQ(Tech().SumDame(), 50 + 70);
  EXPECT_EQ(Tech().SumHp(), 100 + 120);
  for (auto& tech : Tech().allDataInfos) tech.SetIsActive(1);
  Tech().SetTechIndex();
  EXPECT_EQ(TechData::lastActiveTechIndex(), 5);
  EXPECT_FLOAT_EQ(Tech().SumDameBoss(), 3.0f);
  EXPECT_EQ(Tech().SumDefend(), 20);
  // The run is counted from position 0. With a gap there the result is -1, although positions 1 to
  // 5 are still bought.
  Tech().allDataInfos[0].SetIsActive(2);  // anything but 1 is not bought
  Tech().SetTechIndex();
  EXPECT_EQ(TechData::lastActiveTechIndex(), -1);
}

TEST_F(TechDataTest, BoughtFlagsArePlainSettingsByKindAndLevel) {
  // The key holds the level and not the position: the tech at position 3 has level 2.
  EXPECT_EQ(Tech().allDataInfos[0].ActiveKey(), "techHp_0_active");
  EXPECT_EQ(Tech().allDataInfos[3].ActiveKey(), "techDamage_2_active");
  Tech().allDataInfos[3].SetIsActive(1);
  EXPECT_EQ(engine::Prefs().GetInt("techDamage_2_active", 0), 1);
}

TEST_F(TechDataTest, ARestoredRecordMarksTheTechsUpToItsIndex) {
  Tables().SetLastActiveTech(2);
  EXPECT_EQ(Tables().LastActiveTech(), 2);
  // The index itself is included, so 2 marks three techs, and the rest stay unbought.
  for (size_t i = 0; i < Tech().allDataInfos.size(); ++i) EXPECT_EQ(Tech().allDataInfos[i].isActive(), i <= 2) << i;
}

}  // namespace
