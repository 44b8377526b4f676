#pragma once
// AdsBase: one ad network behind the mediation controller, which knows nothing else of a network.
// An adapter loads and shows banners, interstitials ("full") and rewarded ads ("gift") and reports
// each outcome through an AdCallBack; results of a show reach the game through the main-thread
// queue (AdsProcessCB). Each kind moves idle -> loading -> loaded -> showing -> idle; a show that
// starts clears "loaded". The base answers every request as a network that serves nothing would,
// so an adapter overrides only the kinds its network has.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "platform/ad_state.h"

class AdsHelper;

/// A network's banner of one type (0 or 1).
struct BannerType {
  bool isBNLoading = false;
  bool isBNloaded = false;
  bool isBNShow = false;  // wanted on screen
  bool isBNHide = false;
  bool isBNHasLoaded = false;
  int32_t posBanner = 0;  // AD_BANNER_POS
  int32_t typeSize = 0;
  bool isShowing = false;  // displayed
};

/// A rectangle on the screen for custom banners and native ads, in screen pixels.
struct AdRect {
  float x = 0.0f, y = 0.0f, width = 0.0f, height = 0.0f;
};

class AdsBase : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  /// The base's creation step: the ids in use from the settings, fresh state, then AdsAwake.
  void OnCreate() override;

  virtual std::string getname() { return "none"; }
  virtual void tryLoadBanner(int32_t type);
  virtual void loadBanner(int32_t type, AdCallBack cb);
  virtual bool showBanner(int32_t type, int32_t pos, int32_t width, AdCallBack cb, float dxCenter);
  virtual bool showBanner(int32_t type, AdRect poscustom, AdCallBack cb);
  virtual void hideBanner(int32_t) {}
  virtual void destroyBanner(int32_t) {}
  virtual void tryLoadNative() {}
  virtual void loadNative(AdCallBack cb);
  virtual bool showNative(AdRect pos, AdCallBack cb);
  virtual void hideNative() {}
  virtual void clearCurrFull() {}
  virtual void tryLoadFull(bool isSplashAds);
  virtual void loadFull(bool isSplashAds, AdCallBack cb);
  virtual bool showFull(bool isSplashAds, AdCallBack cb);
  virtual void clearCurrGift() {}
  virtual void tryloadGift();
  virtual void loadGift(AdCallBack cb);
  virtual bool showGift(AdCallBack cb);
  /// Initialises the network and marks the adapter enabled.
  virtual void InitAds() { isEnable = true; }
  /// The adapter's own set-up, at the end of the base's creation step.
  virtual void AdsAwake() {}
  /// Above 0 when an interstitial can be shown.
  virtual int32_t getFullLoaded(bool) { return isFullLoaded ? 1 : 0; }
  virtual bool getGiftLoaded() { return isGiftLoaded; }

  // Ad unit ids from remote configuration: one shorter than 4 characters is ignored; otherwise it
  // is used and stored for this network.
  void setBannerId(std::string_view id);
  void setSplashId(std::string_view id);
  void setFullId(std::string_view id);
  void setGiftId(std::string_view id);
  const std::string& getSplashId() const { return splashId; }
  const std::string& getFullId() const { return fullId; }
  const std::string& getGiftId() const { return giftId; }

  /// After an interstitial ended or failed to show: a new one is preloaded 2 s later when the
  /// controller asks for that.
  void onFullClose();
  void onGiftClose();

  static constexpr size_t kMinIdLength = 4;
  static constexpr float kReloadAfterCloseSeconds = 2.0f;

  int32_t toTryLoad = 1;
  int32_t adsType = 0;  // the network id
  std::string android_app_id, android_bn_id, android_native_id, android_splash_id, android_full_id, android_gift_id;
  std::string ios_app_id, ios_bn_id, ios_native_id, ios_splash_id, ios_full_id, ios_gift_id;
  std::string appId, bannerId, nativeId, splashId, fullId, giftId;

  bool isEnable = false;
  int64_t timeLoadBN = 0;
  int32_t BNTryLoad = 0;
  int32_t bnWidth = 0;
  std::map<int32_t, BannerType> dicBanner;
  AdCallBack cbBanner;
  bool isNTLoading = false, isNTloaded = false;
  int32_t NTTryLoad = 0;
  AdCallBack cbNative;
  bool isFullLoading = false, isFullLoaded = false;
  int64_t timeLoadFull = 0;
  int32_t FullTryLoad = 0;
  bool isSplash = false;
  AdCallBack cbFullLoad, cbFullShow;
  int32_t adsFullSubType = 0;
  bool isGiftLoading = false, isGiftLoaded = false;
  int64_t timeLoadGift = 0;
  int32_t tLoadGiftErr = 15;
  int32_t GiftTryLoad = 0;
  bool isRewardCom = false;
  AdCallBack cbGiftLoad, cbGiftShow;

 protected:
  /// The controller that this adapter serves; null outside a game scene.
  static AdsHelper* advhelper();
  void SetStoredId(std::string& id, const char* keyPattern, std::string_view value);
};
