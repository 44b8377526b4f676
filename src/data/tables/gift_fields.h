#pragma once
// Reward kinds and gift lists in tables. A gift is written {"rewardType": "GOLD", "amount": 500};
// a catalogue entry also names its icon and its name key. Kinds are written by their declared
// names, as the settings keys use them.

#include <string>
#include <vector>

#include "data/gift_data.h"
#include "data/reward_type.h"
#include "engine/core/fields.h"

namespace data::tables {

/// One gift as a table writes it.
struct GiftRow {
  RewardType rewardType = RewardType::NONE;
  int32_t amount = 0;
  std::string icon;
  std::string name;

  void Describe(engine::Fields& fields) {
    fields("rewardType", rewardType)("amount", amount)("icon", icon)("name", name);
  }
};

/// Visits a list of gifts as a list of GiftRow fields: readers fill it, other visitors see it.
void DescribeGifts(engine::Fields& fields, const char* name, std::vector<GiftData>& gifts);

}  // namespace data::tables
