#pragma once
// The item catalogue: one entry per reward kind that a gift can show, with its icon and the text
// key of its display name. GiftData fills its icon and name from here on first read.
//
// An ItemBuy is a priced offer: what it costs, in which currency, and what it gives.

#include <string>
#include <string_view>
#include <vector>

#include "data/gift_data.h"
#include "data/reward_type.h"
#include "engine/core/fields.h"

class ItemData {
 public:
  static constexpr std::string_view kPath = "tables/items.json";

  static ItemData& Hub();

  /// The icon of the one entry of that kind; empty when the catalogue has none.
  std::string GetIcon(RewardType type) const;
  /// The display name of that kind in the current language; empty when the catalogue has none.
  std::string GetItemName(RewardType type) const;
  /// The entry of that kind, or nullptr.
  const GiftData* Find(RewardType type) const;

  void Describe(engine::Fields& fields);

  std::vector<GiftData> allGift;  // name holds a text key
};

class ItemBuy {
 public:
  ItemBuy() = default;
  ItemBuy(RewardType currency, int32_t cost, std::vector<GiftData> gifts)
      : price(cost), priceType(currency), allGift(std::move(gifts)) {}

  /// The currency's icon, taken from the catalogue on first read and kept.
  const std::string& PriceIcon();

  int32_t price = 0;
  RewardType priceType = RewardType::GOLD;
  std::vector<GiftData> allGift;
  std::string priceIcon;
};
