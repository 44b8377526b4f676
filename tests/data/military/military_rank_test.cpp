/*
 * Checks which military rank a star total gives, how a list row offers and pays the daily reward,
 * and when techs open. The fixture swaps in a table of three small ranks and writes the star total
 * straight into prefs. A row is handed the total when it is built, so stars have to be set before
 * Row is called. The claim is remembered by DataManager, not by the row, which is why new rows
 * know of it as well.
 */
#include "data/military/military_rank.h"

#include <gtest/gtest.h>

#include "../tables/game_data_fixture.h"
#include "data/military/military_rank_row.h"
#include "data/tech/tech_data.h"
#include "platform/fir_helper.h"

namespace {

using mygame::sdk::GameRes;
using mygame::sdk::RES_type;

class MilitaryRankTest : public GameDataTest {
 protected:
  MilitaryRankTest() {
    // Three ranks at 0, 30 and 60 stars.
    std::vector<data::military::MilitaryRank> rows(3);
    for (int i = 0; i < 3; ++i) {
      rows[static_cast<size_t>(i)].dataType = static_cast<EMilitaryRank>(i + 1);
      // Only the middle rank has a name key with a text; the others show what happens to a key
      // that is not found.
      rows[static_cast<size_t>(i)].militaryName = i == 1 ? "rank_private" : "rank_unknown_" + std::to_string(i);
      // For i = 1 this makes 30 stars, a 5% buff, 200 gold and 2 gems.
      rows[static_cast<size_t>(i)].requireStar = 30 * i;
      rows[static_cast<size_t>(i)].buffDame = 5 * i;
      rows[static_cast<size_t>(i)].rewardDailys = {GiftData("", RewardType::GOLD, 100 * (i + 1)),
                                                   GiftData("", RewardType::GEM, i + 1)};
    }
    Tables().militaryRanks.militaryRank = rows;
    MutilLanguage::Instance()->initRes();
  }
  void Stars(int total) { engine::Prefs().SetInt("star_total", total); }
  MilitaryRank* Row(int index) {
    auto* row = scene.CreateObject("Rank")->AddComponent<MilitaryRank>();
    const auto& rank = Tables().militaryRanks.militaryRank[static_cast<size_t>(index)];
    row->Initialized(index, MilitaryRankSO::StarTotal(), rank.buffDame, rank.militaryIcon, rank.getMilitaryName(),
                     rank.requireStar, rank.rewardDailys);
    return row;
  }
};

TEST_F(MilitaryRankTest, TheCurrentRankNeedsMoreThanItsStars) {
  Stars(45);
  EXPECT_EQ(MilitaryRankSO::Hub().CurrentMilitaryRankLevel(), 1);
  EXPECT_EQ(MilitaryRankSO::Hub().CurrentMilitaryRank()->requireStar, 30);
  // The total must exceed the requirement, so exactly 30 stars still give rank 0. Rank 0 is also
  // the floor when there are no stars at all.
  Stars(30);
  EXPECT_EQ(MilitaryRankSO::Hub().CurrentMilitaryRankLevel(), 0);
  Stars(0);
  EXPECT_EQ(MilitaryRankSO::Hub().CurrentMilitaryRankLevel(), 0);
  Stars(61);
  EXPECT_EQ(MilitaryRankSO::Hub().CurrentMilitaryRankLevel(), 2);
}

TEST_F(MilitaryRankTest, NamesAreLocalisedOrShownAsTheyAre) {
  EXPECT_EQ(MilitaryRankSO::Hub().militaryRank[1].getMilitaryName(), "Private");
  EXPECT_EQ(MilitaryRankSO::Hub().militaryRank[0].getMilitaryName(), "rank_unknown_0");
}

TEST_F(MilitaryRankTest, TheListOffersTheReachedRanksRewardOnceADay) {
  Stars(45);
  MilitaryRank* passed = Row(0);
  MilitaryRank* reached = Row(1);
  MilitaryRank* ahead = Row(2);
  EXPECT_FALSE(passed->claimShown);
  // A rank already passed shows its amount per day and has no claim button; the reached rank shows
  // the plain amount.
  EXPECT_EQ(passed->goldText, "100/day");
  EXPECT_TRUE(reached->claimShown);
  EXPECT_EQ(reached->claimFace, MilitaryRank::kButtonClaimable);
  EXPECT_EQ(reached->goldText, "200");
  EXPECT_EQ(reached->gemText, "2");
  EXPECT_EQ(reached->bonusText, "Power +5%");
  EXPECT_TRUE(ahead->requireShown);
  EXPECT_FALSE(ahead->claimShown);

  std::vector<std::string> events;
  FIRhelper::onEvent.Connect(reached, [&](const std::string& name) { events.push_back(name); });
  reached->OnClickClaim();
  EXPECT_EQ(GameRes::getRes(RES_type::GOLD, 0), 200);
  EXPECT_EQ(GameRes::getRes(RES_type::CRYSTAL, 0), 2);
  EXPECT_TRUE(DataManager::isClaimMilitaryInDay());
  EXPECT_FALSE(reached->claimShown);
  EXPECT_EQ(events, std::vector<std::string>{"get_gift_military"});
  // A second click on the same day pays nothing, so gold stays at 200.
  reached->OnClickClaim();
  EXPECT_EQ(GameRes::getRes(RES_type::GOLD, 0), 200);
  EXPECT_FALSE(Row(1)->claimShown);

  DataManager::SetIsClaimMilitaryInDay(false);  // the day roll-over
  EXPECT_TRUE(Row(1)->claimShown);
}

TEST_F(MilitaryRankTest, ARankIsReachedOnTheListFromExactlyItsStars) {
  Stars(30);
  EXPECT_FALSE(Row(0)->claimShown);
  // The list counts a rank as reached at exactly 30 stars, while the current rank level needs more
  // than 30. Both results are expected together, so changing either comparison breaks a test.
  EXPECT_TRUE(Row(1)->claimShown);
  EXPECT_EQ(MilitaryRankSO::Hub().CurrentMilitaryRankLevel(), 0);
}

TEST_F(MilitaryRankTest, TechsOpenWithTheRank) {
  TechData::TechDataInfo tech;
  // The tech's level is compared with the rank level: 59 stars give rank 1, too low for level 2,
  // and 61 give rank 2.
  tech.level = 2;
  Stars(59);
  EXPECT_FALSE(tech.isUnlock());
  Stars(61);
  EXPECT_TRUE(tech.isUnlock());
}

}  // namespace
