#pragma once
// The game's calls into advertising. Only what the player-data code calls is here; without an ad
// service or a server, every request fails as it does offline.

#include <functional>

#include "engine/core/signal.h"

class AdsHelper {
 public:
  /// Starts a timed ad removal of that many hours, counted from the online time. Reports whether
  /// it started; offline (no online time) it reports failure at once.
  static void removeAdsWithTimeInterval(int timeIntervalInHour, const std::function<void(bool)>& result);
  /// Each request with its hours, for tools and tests.
  static inline engine::Signal<int> onRemoveAdsRequest;
};
