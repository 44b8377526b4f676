#pragma once
// The platform start-up's rate-the-game prompt as the result screens see it. The prompt is due at
// the configured levels; showing it asks the store's review flow, which a desktop does not have, so
// offline a request goes only to the listeners of onShowRate (tools and tests).

#include <cstdint>
#include <string>

#include "engine/core/signal.h"

class SDKManager {
 public:
  /// Plain setting of the levels at which the prompt is due, as ",6,10,30,".
  static constexpr const char* kRateLevelsKey = "cf_level_show_rate";
  static constexpr const char* kDefaultRateLevels = ",6,10,30,35,40,";
  /// Plain setting set once the player has rated.
  static constexpr const char* kRatedKey = "mem_is_rated";

  /// Whether the prompt is due at this level: it is in the list and the player has not rated.
  static bool isShowRate(int32_t level);
  /// Shows the prompt unless the player already rated.
  static void showRate();
  static inline engine::Signal<> onShowRate;
};
