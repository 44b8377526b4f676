#pragma once
// AdsHelper: the one place through which the game asks for advertising. It is a scene singleton
// that holds the advertising policy of every country from remote configuration and the policy in
// force for the player's country, and the network adapters. Until interstitials and rewarded ads
// are served through the adapters, every request fails as it does offline.

#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "ads/object_ads_cf.h"
#include "engine/core/component.h"
#include "engine/core/signal.h"

class AdsBase;

/// The result of an ad request. AD_SHOW_FAIL and AD_CLOSE end an interstitial; AD_REWARD_OK is a
/// rewarded ad that paid out.
enum class AD_State : int32_t { AD_NONE = 0, AD_SHOW_FAIL = 4, AD_REWARD_OK = 8, AD_CLOSE = 9 };
using AdCallBack = std::function<void(AD_State)>;

enum class AD_BANNER_POS : int32_t { TOP = 0, BOTTOM = 1 };
enum class App_Open_ad_Orien : int32_t { Portrait = 0, Landscape = 1 };

class AdsHelper : public engine::Component {
 public:
  /// The registered controller: the first one created; null while there is none.
  static AdsHelper* Instance() { return instance_; }
  /// Forgets the registered controller: advertising stops for this run.
  static void ClearInstance() { instance_ = nullptr; }
  void OnCreate() override;
  void OnDestroy() override;

  /// Picks the policy of the player's country, else "default" (else keeps the one in force), and
  /// stores it as the copy that the next launch starts with.
  void configWithRegion();

  ObjectAdsCf currConfig{"default"};
  /// Policies by country code, with an entry "default"; remote configuration fills it.
  std::map<std::string, ObjectAdsCf> adsConfigAllRegion;
  // The network adapters that remote configuration hands unit ids; null while absent.
  AdsBase* adsAdmobMy = nullptr;
  AdsBase* adsApplovinMax = nullptr;
  AdsBase* adsIron = nullptr;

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

 private:
  static inline AdsHelper* instance_ = nullptr;
};
