#pragma once
// The booster stock: one record per booster kind, tying the kind to the offer that sells it. The
// first gift of the offer names the resource counter that holds the player's count of the kind.
// Which boosters the next battle takes is the hub's list of chosen boosters; starting an adventure
// battle takes one of each from the stock.

#include <cstdint>
#include <string_view>
#include <vector>

#include "data/booster_type.h"
#include "data/catalogue/item_data.h"
#include "data/reward_type.h"

namespace data::item::booster {

class BaseBoosterData {
 public:
  BaseBoosterData() = default;
  BaseBoosterData(EBoosterType type, ItemBuy offer) : dataType(type), itemInfo(std::move(offer)) {}

  /// The counter that holds the count of this booster; NONE when the offer gives nothing.
  RewardType Counter() const;
  /// The player's count of this booster.
  int32_t GetBooster() const;
  bool HasBooster() const { return GetBooster() > 0; }
  /// Takes `value` from the stock; nothing for a value of 0 or less or an empty stock.
  void Use(int32_t value) const;
  /// Adds `value` to the stock; nothing for a value of 0 or less.
  void AddBooster(int32_t value) const;

  EBoosterType dataType = EBoosterType::NONE;
  ItemBuy itemInfo;
};

/// The booster records, one per kind in the order HP, SHIELD, BOOM_PLANE, so that kind k stands at
/// index k - 1.
class BoosterDataSO {
 public:
  /// The game's booster records: each kind sold for gems as one booster of its own counter.
  static BoosterDataSO& Hub();

  /// The record of a kind, or nullptr for NONE and kinds without a record.
  const BaseBoosterData* Find(EBoosterType type) const;

  std::vector<BaseBoosterData> DataBooster;
};

}  // namespace data::item::booster
