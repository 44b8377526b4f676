/*
 * Rolls rewards from the weighted groups and fills chests from fixed recipes. A chest kind selects
 * a case in GetGiftChest, which takes card kinds from getTankType, boosters from
 * GetLoopGiftDataRandom and amounts from Range, and collects them as GiftData. Event gifts take a
 * shorter path: getLoopGiftType resolves the kind and the event's own amount is kept. The draws
 * share one generator, so adding, removing or reordering one changes the results that follow it.
 */
#include "data/rewards/reward_data.h"

#include "data/player/game_res.h"
#include "data/rewards/gift_event.h"
#include "data/tables/game_tables.h"
#include "data/tables/gift_fields.h"
#include "engine/base/log.h"
#include "framework/random_utils.h"

namespace {

using Master::Random::S_RandomU;
using T = RewardType;

int Range(int min, int maxExcluded) { return S_RandomU::Generator().Range(min, maxExcluded); }

// The two rarity groups of the dropped chest's cards by the player's adventure level.
std::vector<RewardType> DropCardGroups(int level) {
  // Each limit is exclusive: level 14 gives C and D, level 15 already gives B and D.
  if (level < 15) return {T::EVOLUTION_CARD_TYPE_C, T::EVOLUTION_CARD_TYPE_D};
  if (level < 25) return {T::EVOLUTION_CARD_TYPE_B, T::EVOLUTION_CARD_TYPE_D};
  if (level < 35) return {T::EVOLUTION_CARD_TYPE_A, T::EVOLUTION_CARD_TYPE_C};
  if (level < 45) return {T::EVOLUTION_CARD_TYPE_S, T::EVOLUTION_CARD_TYPE_B};
  if (level < 55) return {T::EVOLUTION_CARD_TYPE_SSS, T::EVOLUTION_CARD_TYPE_A};
  return {T::EVOLUTION_CARD_TYPE_C, T::EVOLUTION_CARD_TYPE_D};
}

// A chest of card kinds, generic cards and gold: the card kinds share one amount.
struct CardChest {
  int cardMin, cardMax;        // card amount range, max excluded
  int genericMin, genericMax;  // generic evolution cards
  int goldMin, goldMax;
};

}  // namespace

int RewardData::GetRandomAmount() const { return Range(MinAmount, MaxAmount); }

void RewardData::Describe(engine::Fields& fields) {
  BData::Describe(fields);
  fields("MinAmount", MinAmount)("MaxAmount", MaxAmount);
}

RewardDataSO& RewardDataSO::Hub() { return data::tables::GameTables::Get().rewards; }

void RewardDataSO::Setup() {
  if (isSetUp_) return;
  RewardData.Setup();
  isSetUp_ = true;
}

// A kind that is not a group key comes back unchanged and without a draw, so concrete kinds may be
// passed freely.
RewardType RewardDataSO::getLoopGiftType(RewardType typeGroup) {
  // Without a cycle no chain is longer than the number of groups.
  const size_t longest = RewardData.InitListGroup().size();
  for (size_t step = 0; RewardData.HasGroup(typeGroup); ++step) {
    // With 3 groups, a chain through all of them ends at step 3 at the latest; reaching step 4
    // proves that a group was visited twice.
    if (step > longest) {
      engine::Log::Error("reward group {} leads round in a circle", RewardTypeName(typeGroup));
      return typeGroup;
    }
    const ::RewardData* row = RewardData.GetDataGroup(typeGroup)->GetDataRandom();
    // A group without a drawable row ends the walk, and the caller receives the group key itself
    // instead of a concrete kind.
    if (!row) return typeGroup;
    typeGroup = row->dataType;
  }
  return typeGroup;
}

std::optional<GiftData> RewardDataSO::GetLoopGiftDataRandom(int /*maxLoop*/, RewardType typeGroup) {
  if (!RewardData.HasGroup(typeGroup)) return std::nullopt;
  const ::RewardData* row = RewardData.GetDataGroup(typeGroup)->GetDataRandom();
  if (!row) return std::nullopt;
  const RewardType kind = getLoopGiftType(row->dataType);
  // The amount comes from the first row drawn, even when that row led on through further groups.
  // It is drawn after the kind is resolved, and swapping the two would change the sequence of
  // draws.
  const int amount = row->GetRandomAmount();
  return GiftData("", kind, amount);
}

// Collects each row once, so weights play no part here, and does not follow rows that name another
// group. A kind listed in two rows can appear twice in the result.
std::vector<RewardType> RewardDataSO::getTankType(const std::vector<RewardType>& listEvo, int countRw) {
  std::vector<RewardType> kinds;
  for (RewardType key : listEvo) {
    DataRewardGroup* group = RewardData.GetDataGroup(key);
    if (!group) continue;
    for (const ::RewardData& row : group->InitDataGroup()) kinds.push_back(row.dataType);
  }
  // The shuffle must come before the cut, or the first rows of the first group would win each
  // time.
  S_RandomU::Shuffle(kinds, 0, -1);
  // A negative count keeps all rows, and a count above the number of rows gives what there is: 3
  // wanted from 2 rows returns 2.
  if (countRw >= 0 && static_cast<size_t>(countRw) < kinds.size()) kinds.resize(static_cast<size_t>(countRw));
  return kinds;
}

std::optional<std::vector<GiftData>> RewardDataSO::GetGiftChest(RewardType typeChest) {
  std::vector<GiftData> gifts;
  auto cardChest = [&](const CardChest& recipe) {
    const std::vector<RewardType> kinds = getTankType({T::EVOLUTION_CARD_TANK_RANDOM}, 1);
    // Drawn before the loop, so the generator advances by this draw even when the group gave no
    // card kind.
    const int cards = Range(recipe.cardMin, recipe.cardMax);
    for (RewardType kind : kinds) gifts.emplace_back("", kind, cards);
    gifts.emplace_back("", T::EVOLUTION_CARD_TANK, Range(recipe.genericMin, recipe.genericMax));
    gifts.emplace_back("", T::GOLD, Range(recipe.goldMin, recipe.goldMax));
  };
  switch (typeChest) {
    // Gives 20 to 30 cards of one kind, 10 to 14 generic cards and 3000 to 5000 gold, as the upper
    // limits are excluded.
    case T::CHEST_COMMON: cardChest({20, 31, 10, 15, 3000, 5001}); break;
    case T::CHEST_EPIC: cardChest({50, 81, 20, 31, 3000, 5001}); break;
    case T::CHEST_SPECIAL: cardChest({100, 151, 40, 51, 3000, 5001}); break;
    case T::CHEST_SUPPER: cardChest({150, 301, 100, 200, 30000, 50001}); break;
    case T::CHEST_FREE_1:
      gifts.emplace_back("", T::GOLD, Range(1500, 3001));
      gifts.emplace_back("", T::GEM, Range(7, 16));
      break;
    case T::CHEST_FREE_2: {
      const std::vector<RewardType> kinds = getTankType({T::EVOLUTION_CARD_TANK_RANDOM}, 1);
      const int cards = Range(5, 16);
      for (RewardType kind : kinds) gifts.emplace_back("", kind, cards);
      gifts.emplace_back("", T::GEM, Range(7, 16));
      const std::optional<GiftData> booster = GetLoopGiftDataRandom(0, T::ITEM_BOOSTER_RANDOM);
      // Only the kind is used. The amount rolled with it is dropped, yet its draw still moves the
      // generator on.
      const RewardType boosterKind = booster ? booster->rewardType : T::ITEM_BOOSTER_RANDOM;
      gifts.emplace_back("", boosterKind, Range(0, 2));  // may be 0
      break;
    }
    case T::CHEST_FREE_3: {
      const std::vector<RewardType> kinds = getTankType({T::EVOLUTION_CARD_TANK_RANDOM}, 1);
      const int cards = Range(100, 151);
      for (RewardType kind : kinds) gifts.emplace_back("", kind, cards);
      gifts.emplace_back("", T::GOLD, Range(1500, 3001));
      break;
    }
    case T::CHEST_DROP: {
      const int level = mygame::sdk::GameRes::GetLevel(mygame::sdk::Level_type::Normal);
      // Unlike the other chests, each card kind here gets its own draw of 1 to 5.
      for (RewardType kind : getTankType(DropCardGroups(level), 3)) gifts.emplace_back("", kind, Range(1, 6));
      gifts.emplace_back("", T::GEM, Range(1, 4));
      gifts.emplace_back("", T::GOLD, Range(1000, 3000));
      break;
    }
    default: return std::nullopt;
  }
  return gifts;
}

std::vector<GiftData> RewardDataSO::ConvertGift(const std::vector<GiftEvent>& gifts, bool /*flag*/) {
  std::vector<GiftData> merged;
  for (const GiftEvent& gift : gifts) {
    // Each gift is resolved by its own draw, so two gifts with the same group key can end as
    // different kinds and stay separate.
    const RewardType kind = getLoopGiftType(gift.eventRewardType);
    // Merging happens after resolving, so amounts join under the concrete kind; the result keeps
    // the order of first appearance.
    auto same = std::find_if(merged.begin(), merged.end(), [&](const GiftData& g) { return g.rewardType == kind; });
    if (same != merged.end())
      same->amount += gift.amount;
    else
      merged.emplace_back("", kind, gift.amount);
  }
  return merged;
}
