#pragma once
// The game's calls into advertising. Without an ad service or a server, every request fails as it
// does offline: no interstitial or banner is ever shown.

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/signal.h"

/// The result of an ad request. AD_SHOW_FAIL and AD_CLOSE end an interstitial; AD_REWARD_OK is a
/// rewarded ad that paid out.
enum class AD_State : int32_t { AD_NONE = 0, AD_SHOW_FAIL = 4, AD_REWARD_OK = 8, AD_CLOSE = 9 };
using AdCallBack = std::function<void(AD_State)>;

enum class AD_BANNER_POS : int32_t { TOP = 0, BOTTOM = 1 };
enum class App_Open_ad_Orien : int32_t { Portrait = 0, Landscape = 1 };

class AdsHelper {
 public:
  /// Starts a timed ad removal of that many hours, counted from the online time. Reports whether
  /// it started; offline (no online time) it reports failure at once.
  static void removeAdsWithTimeInterval(int timeIntervalInHour, const std::function<void(bool)>& result);
  /// Each request with its hours, for tools and tests.
  static inline engine::Signal<int> onRemoveAdsRequest;

  /// Shows an interstitial when the ad rules allow one and returns true; with no ad service it
  /// returns false and never calls back.
  static bool showFull(bool isSplash, int32_t level, bool isShowOnPlaying, bool isExcluse, const std::string& showWhere,
                       bool isShowLoad, bool ischecknumover, const AdCallBack& cb);
  static void showBanner(AD_BANNER_POS pos, App_Open_ad_Orien orien, int32_t width, float offset);
  static void hideBanner(int32_t type);
  /// Each interstitial request with its placement, for tools and tests.
  static inline engine::Signal<std::string> onShowFullRequest;

  /// Shows a rewarded ad for the placement. Returns 0 when one shows, and then calls cb later with
  /// its result (AD_REWARD_OK when it pays out); otherwise returns a refusal (-4 ads disabled, -3 an
  /// ad showed less than 30 s ago, -1 caps or spacing, -2 none ready) and never calls cb.
  static int showGift(int32_t lv, const std::string& showWhere, const AdCallBack& cb);
  /// What serves rewarded ads: the host's ad service when it has one. Without one (offline, and on a
  /// desktop) no ad is ever ready.
  using GiftProvider = std::function<int(int32_t lv, const std::string& showWhere, const AdCallBack& cb)>;
  static inline GiftProvider giftProvider;
  /// Each rewarded-ad request with its placement, for tools and tests.
  static inline engine::Signal<std::string> onShowGiftRequest;
};
