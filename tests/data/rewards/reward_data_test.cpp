/*
 * Tests how reward tables turn a reward kind into concrete gifts. A group lists rows of kinds with
 * amounts, and a row may name another group, so a lookup follows the groups until it reaches a
 * kind without one; chests, event gifts and the hub's grants build on that lookup. Some tests use
 * the game's own table and others set up a small one, where the outcome is fixed or limited to a
 * few kinds. Draws come from one shared random generator, so the order and number of draws are
 * part of the tested behaviour.
 */
#include "data/rewards/reward_data.h"

#include <gtest/gtest.h>

#include "../tables/game_data_fixture.h"
#include "data/rewards/gift_event.h"
#include "framework/random_utils.h"

namespace {

using Master::Random::S_RandomU;
using T = RewardType;

class RewardDataTest : public GameDataTest {
 protected:
  RewardDataSO& Rewards() { return RewardDataSO::Hub(); }

  // Builds a group from tuples of kind, change, smallest amount and largest amount; the largest is
  // exclusive, so 40 and 41 yield 40 each time.
  static DataRewardGroup Group(RewardType key, std::vector<std::tuple<RewardType, float, int, int>> rows) {
    DataRewardGroup group;
    group.groupType = key;
    for (auto [kind, change, min, max] : rows) {
      RewardData row;
      row.dataType = kind;
      row.change = change;
      row.MinAmount = min;
      row.MaxAmount = max;
      group.initDataGroup.push_back(row);
    }
    return group;
  }
  // A reward table of its own, set up.
  RewardDataSO& Small(std::vector<DataRewardGroup> groups) {
    small.RewardData.initListGroup = std::move(groups);
    small.Setup();
    return small;
  }
  RewardDataSO small;
};

TEST_F(RewardDataTest, ANestedGroupResolvesWithTheFirstRowsAmount) {
  RewardDataSO& table = Small(
      {Group(T::EVOLUTION_CARD_TYPE_A, {{T::EVOLUTION_CARD_TYPE_S, 100, 40, 41}}),
       Group(T::EVOLUTION_CARD_TYPE_S, {{T::EVOLUTION_CARD_TANK_6, 50, 1, 2}, {T::EVOLUTION_CARD_TANK_7, 100, 1, 2}})});
  for (int i = 0; i < 10; ++i) {
    const std::optional<GiftData> gift = table.GetLoopGiftDataRandom(0, T::EVOLUTION_CARD_TYPE_A);
    ASSERT_TRUE(gift);
    EXPECT_TRUE(gift->rewardType == T::EVOLUTION_CARD_TANK_6 || gift->rewardType == T::EVOLUTION_CARD_TANK_7);
    // The amount is rolled on the row of the group first asked for, and only the kind comes from
    // the nested group: its own range of 1 to 2 would have given 1.
    EXPECT_EQ(gift->amount, 40);
  }
  EXPECT_FALSE(table.GetLoopGiftDataRandom(0, T::GOLD));
  // A kind without a group has no gift to draw, but as a kind it resolves to itself.
  EXPECT_EQ(table.getLoopGiftType(T::GOLD), T::GOLD);
}

TEST_F(RewardDataTest, ADamagedTableWithACycleStopsInsteadOfLooping) {
  engine::Log::ExpectErrors(true);
  RewardDataSO& table = Small({Group(T::EVOLUTION_CARD_TYPE_A, {{T::EVOLUTION_CARD_TYPE_B, 100, 1, 2}}),
                               Group(T::EVOLUTION_CARD_TYPE_B, {{T::EVOLUTION_CARD_TYPE_A, 100, 1, 2}})});
  const RewardType kind = table.getLoopGiftType(T::EVOLUTION_CARD_TYPE_A);
  // The two groups name each other, so there is no final kind; which of the two is returned
  // depends on where the lookup stops, and the logged error reports it.
  EXPECT_TRUE(kind == T::EVOLUTION_CARD_TYPE_A || kind == T::EVOLUTION_CARD_TYPE_B);
  EXPECT_GT(engine::Log::ErrorCount(), 0);
}

TEST_F(RewardDataTest, ACommonChestDrawsInTheRecipesOrder) {
  engine::Random& random = S_RandomU::Generator();
  random.Seed(77);
  // This copy has the generator's state from before the chest is opened, so it repeats the same
  // numbers; taken any later, it would be out of step.
  engine::Random replay = random;
  const std::optional<std::vector<GiftData>> chest = Rewards().GetGiftChest(T::CHEST_COMMON);
  ASSERT_TRUE(chest);
  ASSERT_EQ(chest->size(), 3u);

  // The same draws by hand: the card kinds' shuffle, then the three amounts.
  std::vector<RewardType> kinds;
  for (const RewardData& row : Rewards().RewardData.GetDataGroup(T::EVOLUTION_CARD_TANK_RANDOM)->InitDataGroup())
    kinds.push_back(row.dataType);
  // The position to swap with is drawn from the full range, not just from the places still open,
  // with one draw for each place but the last. Another form of shuffle would change the cards and
  // shift the three amounts that follow.
  for (int p = 0; p < static_cast<int>(kinds.size()) - 1; ++p)
    std::swap(kinds[static_cast<size_t>(p)],
              kinds[static_cast<size_t>(replay.Range(0, static_cast<int>(kinds.size())))]);
  EXPECT_EQ((*chest)[0].rewardType, kinds[0]);
  // The upper bound is exclusive, so this is 20 to 30 cards.
  EXPECT_EQ((*chest)[0].amount, replay.Range(20, 31));
  EXPECT_EQ((*chest)[1].rewardType, T::EVOLUTION_CARD_TANK);
  EXPECT_EQ((*chest)[1].amount, replay.Range(10, 15));
  EXPECT_EQ((*chest)[2].rewardType, T::GOLD);
  EXPECT_EQ((*chest)[2].amount, replay.Range(3000, 5001));
}

TEST_F(RewardDataTest, EveryChestKindRollsWithinItsRecipe) {
  for (int i = 0; i < 30; ++i) {
    const auto free2 = Rewards().GetGiftChest(T::CHEST_FREE_2);
    ASSERT_TRUE(free2);
    ASSERT_EQ(free2->size(), 3u);
    EXPECT_TRUE(RewardTypeHasPrefix((*free2)[0].rewardType, "EVOLUTION_CARD_TANK_"));
    EXPECT_EQ((*free2)[1].rewardType, T::GEM);
    EXPECT_TRUE((*free2)[2].rewardType == T::ITEM_HP || (*free2)[2].rewardType == T::ITEM_SHIELD ||
                (*free2)[2].rewardType == T::ITEM_ROCKET);
    // The item's amount may be 0, so a chest can hold an entry that gives nothing.
    EXPECT_GE((*free2)[2].amount, 0);
    EXPECT_LE((*free2)[2].amount, 1);
    const auto supper = Rewards().GetGiftChest(T::CHEST_SUPPER);
    EXPECT_GE((*supper)[2].amount, 30000);
    EXPECT_LE((*supper)[2].amount, 50000);
  }
  EXPECT_EQ(Rewards().GetGiftChest(T::CHEST_FREE_1)->size(), 2u);
  EXPECT_EQ(Rewards().GetGiftChest(T::CHEST_FREE_3)->size(), 2u);
  // Kinds without a recipe give an empty result, even when their name is that of a chest.
  EXPECT_FALSE(Rewards().GetGiftChest(T::CHEST_ADVENTURE));
  EXPECT_FALSE(Rewards().GetGiftChest(T::GOLD));
}

TEST_F(RewardDataTest, ADroppedChestsCardsFollowTheAdventureLevel) {
  // The expected cards are taken from the roster by rarity, so a tank added to the table is
  // accepted without a change here.
  auto cardsOfRarity = [&](std::initializer_list<Rality> rarities) {
    std::set<RewardType> cards;
    for (const Tank& tank : Tables().tanks.playerTank) {
      for (Rality r : rarities) {
        if (tank.rality == r) cards.insert(tank.evoCardType);
      }
    }
    return cards;
  };
  // The rarities do not simply rise with the level: 50 draws from SSS and A, while 60 draws from C
  // and D just as 14 does. 14 and 15 lie on the two sides of a boundary.
  const std::pair<int, std::set<RewardType>> cases[] = {{50, cardsOfRarity({Rality::SSS, Rality::A})},
                                                        {60, cardsOfRarity({Rality::C, Rality::D})},
                                                        {14, cardsOfRarity({Rality::C, Rality::D})},
                                                        {15, cardsOfRarity({Rality::B, Rality::D})}};
  for (const auto& [level, allowed] : cases) {
    mygame::sdk::GameRes::SetLevel(mygame::sdk::Level_type::Normal, level);
    for (int i = 0; i < 10; ++i) {
      const auto chest = Rewards().GetGiftChest(T::CHEST_DROP);
      ASSERT_EQ(chest->size(), 5u);
      std::set<RewardType> drawn;
      for (size_t k = 0; k < 3; ++k) {
        EXPECT_TRUE(allowed.count((*chest)[k].rewardType)) << "level " << level;
        EXPECT_GE((*chest)[k].amount, 1);
        EXPECT_LE((*chest)[k].amount, 5);
        drawn.insert((*chest)[k].rewardType);
      }
      EXPECT_EQ(drawn.size(), 3u);  // distinct rows of groups that list each card once
    }
  }
}

TEST_F(RewardDataTest, AKindListedTwiceCanBeDrawnTwice) {
  RewardDataSO& table = Small(
      {Group(T::EVOLUTION_CARD_TYPE_C, {{T::EVOLUTION_CARD_TANK_2, 50, 1, 2}, {T::EVOLUTION_CARD_TANK_2, 100, 1, 2}})});
  // A draw without repeats works on rows, not on kinds, so two rows of the same card can both come
  // out.
  const std::vector<RewardType> kinds = table.getTankType({T::EVOLUTION_CARD_TYPE_C}, 2);
  EXPECT_EQ(kinds, (std::vector<RewardType>{T::EVOLUTION_CARD_TANK_2, T::EVOLUTION_CARD_TANK_2}));
}

TEST_F(RewardDataTest, EventGiftsAreResolvedAndMerged) {
  RewardDataSO& table = Small({Group(T::EVOLUTION_CARD_TYPE_SSS, {{T::EVOLUTION_CARD_TANK_10, 100, 1, 2}})});
  // Kinds are resolved before they are merged, so the 3 cards of the rarity join the single
  // TANK_10 card as 4. Gold becomes 5 + 7 = 12 and keeps its first place.
  const std::vector<GiftData> gifts = table.ConvertGift(
      {{T::GOLD, 5}, {T::EVOLUTION_CARD_TYPE_SSS, 3}, {T::GOLD, 7}, {T::EVOLUTION_CARD_TANK_10, 1}}, true);
  ASSERT_EQ(gifts.size(), 2u);
  EXPECT_EQ(gifts[0].rewardType, T::GOLD);
  EXPECT_EQ(gifts[0].amount, 12);
  EXPECT_EQ(gifts[1].rewardType, T::EVOLUTION_CARD_TANK_10);
  EXPECT_EQ(gifts[1].amount, 4);
}

TEST_F(RewardDataTest, TheHubGrantsACardOfARarityThroughTheGroups) {
  hub->ReceiveGift(false, false, "test", nullptr, {GiftData("", T::EVOLUTION_CARD_TYPE_SSS, 3)});
  const int rampart = mygame::sdk::GameRes::getRes(T::EVOLUTION_CARD_TANK_10, 0);
  const int monolith = mygame::sdk::GameRes::getRes(T::EVOLUTION_CARD_TANK_16, 0);
  // The card may belong to either tank of this rarity, so only the sum is certain.
  EXPECT_EQ(rampart + monolith, 3);
}

}  // namespace
