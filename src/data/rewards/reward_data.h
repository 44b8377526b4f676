#pragma once
// The reward groups and the chest recipes. A reward group is keyed by a RewardType that stands for
// one of several kinds (a random card of some rarity, a random booster); its rows name concrete
// kinds with a weight and an amount range, and a row may name another group. Following rows that
// are group keys never returns to a group already visited: the tables are checked for it, and the
// resolution stops (with an error) rather than loop should a damaged table hold a cycle.
//
// Amounts are uniform whole numbers in [MinAmount, MaxAmount), the maximum excluded. Every draw
// goes through the battle's generator, in the order the recipes list them.

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "data/gift_data.h"
#include "data/reward_type.h"
#include "data/tables/basedata/b_data.h"
#include "data/tables/gift_fields.h"

struct GiftEvent;

class RewardData : public master::generic::data::basedata::BData<RewardType> {
 public:
  int GetRandomAmount() const;
  void Describe(engine::Fields& fields);

  int32_t MinAmount = 0;
  int32_t MaxAmount = 0;
};

class DataRewardGroup : public master::generic::data::basedata::BDataGroup<RewardData, RewardType, RewardType> {
 public:
  void Describe(engine::Fields& fields) { BDataGroup::Describe(fields); }
};

class RewardDataCtrl
    : public master::generic::data::basedata::BDataCtrl<DataRewardGroup, RewardData, RewardType, RewardType> {};

class RewardDataSO {
 public:
  static constexpr std::string_view kPath = "tables/rewards.json";

  static RewardDataSO& Hub();

  /// Indexes and sorts the groups and their rows; once, before any other operation (a second call
  /// changes nothing, so that rows of equal weight keep the order of the first sort).
  void Setup();

  /// The rolled contents of a chest kind; nullopt for a kind that is not a chest with a recipe.
  std::optional<std::vector<GiftData>> GetGiftChest(RewardType typeChest);
  /// One concrete reward of group typeGroup, with the amount of the group's row; nullopt when no
  /// group has that key. maxLoop is not used.
  std::optional<GiftData> GetLoopGiftDataRandom(int maxLoop, RewardType typeGroup);
  /// Follows group keys through random rows down to a concrete kind.
  RewardType getLoopGiftType(RewardType typeGroup);
  /// countRw distinct row positions drawn from the listed groups together (their row kinds,
  /// shuffled by the framework's shuffle, first countRw).
  std::vector<RewardType> getTankType(const std::vector<RewardType>& listEvo, int countRw);
  /// Event gifts resolved through the groups and merged by kind. The flag is not used.
  std::vector<GiftData> ConvertGift(const std::vector<GiftEvent>& gifts, bool flag);

  void Describe(engine::Fields& fields) { fields("RewardData", RewardData); }

  RewardDataCtrl RewardData;

 private:
  bool isSetUp_ = false;
};
