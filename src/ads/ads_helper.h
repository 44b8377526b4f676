#pragma once
// AdsHelper: the one place through which the game asks for advertising. It owns the network
// adapters (registered by network id), the advertising policy of every country and the one in
// force for the player's country, and per ad kind a rotating and a fallback list of adapters built
// from that policy. A request passes the policy's gates (ads removed, kind switched off, daily cap,
// spacing, level interval) in a fixed order, then walks the lists for a network that has an ad
// loaded; the network's results come back through the main-thread queue and are passed to the
// game's callback unchanged. The game grants a reward on AD_REWARD_OK alone.
//
// Every setting of the controller is a plain key with a plain value; times are device ms.

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "ads/ads_base.h"
#include "ads/object_ads_cf.h"
#include "engine/core/component.h"
#include "engine/core/per_scene.h"
#include "engine/core/signal.h"
#include "platform/ad_state.h"
#include "platform/ads_face.h"

class AdsHelper : public engine::Component, public AdsFace {
 public:
  /// The registered controller: the first one created; null while there is none.
  static AdsHelper* Instance() { return static_cast<AdsHelper*>(Current()); }
  /// Forgets the registered controller: advertising stops for this run.
  static void ClearInstance() { Forget(); }

  void Describe(engine::Fields& fields) override;
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

  // --- What the game calls -------------------------------------------------------------------

  /// Starts an interstitial when every gate passes and a network has one loaded; otherwise
  /// preloads one where the rules allow and returns false.
  static bool showFull(bool isSplash, int32_t level, bool isShowOnPlaying, bool isExcluse, const std::string& showWhere,
                       bool isShowLoad, bool ischecknumover, const AdCallBack& cb);
  /// Starts a rewarded ad: 0 started (cb gets its results later), -1 daily cap or spacing, -2 none
  /// ready, -3 another ad is showing, -4 rewarded ads are off in the policy.
  static int showGift(int32_t lv, const std::string& showWhere, const AdCallBack& cb);
  static void showBanner(AD_BANNER_POS location, App_Open_ad_Orien orien, int32_t width, float dxCenter);
  static void hideBanner(int32_t type);
  static void destroyBanner(int32_t type);
  /// Each interstitial and rewarded request with its placement, for tools and tests.
  static inline engine::Signal<std::string> onShowFullRequest;
  static inline engine::Signal<std::string> onShowGiftRequest;

  /// Whether showFull would start an interstitial now, without counting or showing.
  bool checkFullWillShow(bool isSplash, int32_t level, bool isShowOnPlaying, bool isExcluse, bool ischecknumover);
  bool isFull4Show(bool isOpenAds, bool isAll, bool isExcluse) override;
  bool isGift4Show(bool isAll);

  /// 1 once ads were removed by a purchase.
  static int32_t isRemoveAds();
  /// Removes interstitials and banners for good; rewarded ads stay.
  void setRemoveAds();
  /// Starts a timed removal of interstitials of that many hours, counted from the online time.
  static void removeAdsWithTimeInterval(int timeIntervalInHour, const std::function<void(bool)>& result);
  /// Each timed-removal request with its hours, for tools and tests.
  static inline engine::Signal<int> onRemoveAdsRequest;
  void setStartTimeNoAds();

  /// Picks the policy of the player's country, else "default" (else keeps the one in force),
  /// stores it as the copy that the next launch starts with and rebuilds the lists.
  void configWithRegion() override;
  void ApplyRemoteConfig() override;
  void initAds();
  void clearCurrAds();
  void setTimeShowFull();
  void reinit();
  void waitStatusAdsShowErr();
  void waitStatusAdsCloseErr();

  // App-open hooks.
  int32_t isShowOpenAds(bool isShowFirst) override;
  bool showOpenAd(const AdCallBack& cb) override;
  void loadOpenAd();
  void onShowMyAdsOpen();
  void onHideMyAdsOpen();

  // The rest of what the device side asks (AdsFace).
  bool AdsRemoved() const override { return isRemoveAds() == 1; }
  bool AdShowing() const override { return isAdsShowing; }
  bool InterstitialShown() const override { return isShowFulled; }
  int32_t OpenAdShowType() const override { return currConfig.OpenAdShowtype; }
  int32_t OpenAdFirstOpenRule() const override { return currConfig.OpenAdIsShowFirstOpen; }
  int32_t OpenAdWaitFirstSeconds() const override { return currConfig.OpenAdTimeWaitShowFirst; }
  bool ShowInterstitial(bool isSplash, int32_t level, bool isShowOnPlaying, bool isExcluse,
                        const std::string& showWhere, bool isShowLoad, bool ischecknumover,
                        const AdCallBack& cb) override {
    return showFull(isSplash, level, isShowOnPlaying, isExcluse, showWhere, isShowLoad, ischecknumover, cb);
  }

  // --- Registry, lists and loading ----------------------------------------------------------

  void initListBN();
  void initListFull();
  void initListGift();
  void initListNative();
  void loadFull4ThisTurn(bool isSplash, int32_t level, bool ischecknumover, AdCallBack cb) override;
  void loadGift4ThisTurn(int32_t lv, AdCallBack cb);
  void onBannerLoadOk(int32_t adsType);
  void onBannerLoadFail(int32_t adsType);
  /// The adapter of a network id; null when none is registered.
  AdsBase* Adapter(int32_t adsType) const;

  // --- State ---------------------------------------------------------------------------------

  ObjectAdsCf currConfig{"default"};
  std::map<std::string, ObjectAdsCf> adsConfigAllRegion;

  // Scene slots of the adapters; an empty slot is not registered.
  engine::Ref<AdsBase> adsAdmobMy, adsAdmobMyLower, adsFb, adsUnity, adsIron, adsApplovinMax, adsApplovinMaxLow,
      adsMopb;
  bool isFullLoadStart = false, isGiftLoadStart = false;
  bool isFullLoadWhenClose = false, isGiftLoadWhenClose = false;
  std::string OpenAdIdAndroid;

  AdCallBack _cbFullShow, _cbGiftShow;
  int64_t tFullShow = 0, tGiftShow = 0;
  int64_t tShowAdsCheckContinue = 0;
  bool isAdsShowing = false;
  bool isShowFulled = false;
  int32_t typeFullGift = 0;
  int32_t deltaloverCountFull = 100;
  int32_t countFullShowOfDay = 0, countGiftShowOfDay = 0;
  int32_t levelCurr4Full = 0, levelCurr4Gift = 0;
  bool fullIsloadWhenErr = false, giftIsloadWhenErr = false;
  bool isFullCallMissCB = true, isGiftCallMissCB = true;
  int32_t statuschekAdsFullErr = 0, statuschekAdsGiftErr = 0;
  int32_t cfStatusRemoveAdsInterval = 0;
  int64_t timeOpenGame = 0;
  int32_t countTryCheckRemoveInterval = 0;
  static inline int32_t countTotalShowAds = 0;
  int32_t LowPoint4LogVipAds = 15, StepPoint4LogVipAds = 5;
  bool isinitCall = false, isInitSuc = false;
  bool isShowMyopenAd = false;
  int32_t stepShowMyAdOpen = 10000;

  /// Registry in registration order: every walk over it visits the adapters in this order.
  std::vector<std::pair<int32_t, AdsBase*>> listAds;
  std::vector<AdsBase*> listStepShowBNCircle, listStepShowBNRe;
  std::vector<AdsBase*> listStepShowFullCircle, listStepShowFullRe;
  std::vector<AdsBase*> listStepShowGiftCircle, listStepShowGiftRe;
  std::vector<AdsBase*> listStepShowNative;
  int32_t idxBNShowCircle = 0, idxFullShowCircle = 0, idxGiftShowCircle = 0;
  int32_t idxBNLoad = 0, idxFullLoad = 0, idxGiftLoad = 0;
  int32_t stepBNLoad = 0, stepFullLoad = 0, stepGiftLoad = 0;
  int32_t countBNLoad = 0, countFullLoad = 0, countGiftLoad = 0;
  int32_t level4ApplovinFull = 0, level4ApplovinGift = 0;
  AdCallBack _cbFullLoad, _cbGiftLoad;

  bool isShowBanner = false;
  AD_BANNER_POS bnLocation = AD_BANNER_POS::TOP;
  App_Open_ad_Orien bnOrien = App_Open_ad_Orien::Orien_Landscape;
  int32_t bannerWidth = 320;
  float dxCenter = 0.0f;
  int32_t typeBn = 0;
  bool isWaitShowBanner = false, isCallReloadBanner = false;
  int32_t statusLoadBanner = 0;
  bool isLoadBannerok = false;
  int64_t tbnLoadFail = 0, tbnLoadOk = 0;
  int32_t stateMybanner = 0;
  bool isChangeToStaticAds = false;
  std::string imgBanner, actionBanner;

  // Names and numbers of the rules.
  static constexpr int64_t kShowingGuardMs = 30000;
  static constexpr int64_t kSplashSpacingMs = 5000;
  static constexpr float kMissingCallbackSeconds = 3.0f;
  static constexpr float kStartUpWaitSeconds = 7.0f;
  static constexpr float kPreloadAfterInitSeconds = 1.1f;
  static constexpr float kIdfaRetrySeconds = 10.0f;
  static constexpr float kRemoveIntervalRetrySeconds = 60.0f;
  static constexpr int kRemoveIntervalAttempts = 3;
  static constexpr int kNoAdsWindowMinutes = 240;
  static constexpr int32_t kStartUpPreloadLevel = 99;
  static constexpr float kBannerReloadSeconds = 20.0f;
  static constexpr int64_t kBannerFreshMs = 60000;
  static constexpr int64_t kBannerRetryMs = 19999;
  static constexpr int32_t kSecondMediationNetwork = 6;

 private:
  // Gates.
  bool isDisableAds(int kind) const;
  bool isNoAdsTime() const;
  bool isRemoveAdsInterval() const;
  int checkShowFull(bool isSplash, int32_t level) const;
  int checkShowGift() const;
  int32_t IntervalFor(int32_t level) const;
  bool SkipSecondNetwork(const AdsBase* adapter, int32_t level) const;

  bool DoShowFull(bool isSplash, int32_t level, bool isShowOnPlaying, bool isExcluse, const std::string& showWhere,
                  bool isShowLoad, bool ischecknumover, const AdCallBack& cb);
  int DoShowGift(int32_t lv, const std::string& showWhere, const AdCallBack& cb);
  bool showFullCircle(bool isSplash, const std::string& where, const std::vector<int32_t>* excluded, bool isShowLoad);
  bool showGiftCircle();
  bool StartFull(AdsBase* adapter, bool isSplash, const std::string& where, bool isShowLoad);
  bool StartGift(AdsBase* adapter);
  void OnShowResult(bool full, AD_State state);
  /// The counters, events and watchdog of a show that started.
  void CountStartedShow(bool full);
  void waitCheckCbFullErr();
  void waitCheckCbGiftErr();
  void logCountTotal();
  void checkLogVipAds();
  void checkTotalShowGiftFull();
  void checkRemoveAdsInterval();

  // Lists and loading.
  void Register();
  void BuildList(const std::vector<int32_t>& circleIds, const std::vector<int32_t>& fallbackIds,
                 std::vector<AdsBase*>& circle, std::vector<AdsBase*>& fallback, int32_t& rotation);
  void checkStaticAdsFull(int32_t lv);
  void StartLoadWalk(std::vector<AdsBase*>& circle, std::vector<AdsBase*>& fallback, int32_t rotation, int32_t& idx,
                     int32_t& step, int32_t& count);
  void loadFullCircle(bool isSplash, int32_t lv);
  void loadGiftCircle(int32_t lv);
  void DoShowBanner(AD_BANNER_POS location, App_Open_ad_Orien orien, int32_t width, float offset);
  void showBNCircle(int32_t type);
  void ReloadBannerTick();
  void initMyBanner();
  void HideBannersOf(int32_t type, bool destroy);
};
