#pragma once
// One reward: a kind and an amount, as chests, quests, events, mail and packs grant them. The picture
// and the display name come from the item catalogue on first read when the record has none.

#include <cstdint>
#include <string>
#include <vector>

#include "data/reward_type.h"

class GiftData {
 public:
  GiftData() = default;
  GiftData(std::string iconPath, RewardType type, int32_t count)
      : icon(std::move(iconPath)), rewardType(type), amount(count) {}

  /// The sprite path of the picture, taken from the item catalogue when empty and kept.
  const std::string& Icon();
  /// The display name, taken from the item catalogue when empty and kept.
  const std::string& Name();

  std::string icon;  // sprite resource path
  RewardType rewardType = RewardType::NONE;
  int32_t amount = 0;
  std::string name;

  bool operator==(const GiftData&) const = default;
};

using GiftList = std::vector<GiftData>;
