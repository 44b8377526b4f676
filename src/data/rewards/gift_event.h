#pragma once
// One reward of a live event as the event server lists it.

#include <cstdint>

#include "data/reward_type.h"

struct GiftEvent {
  RewardType eventRewardType = RewardType::NONE;
  int32_t amount = 0;
};
