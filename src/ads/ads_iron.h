#pragma once
// AdsIron: the adapter of the mediation network (network id 3). It serves banners, interstitials
// and rewarded ads, and no native ads. The network keeps a rewarded video ready by itself and
// announces when one is available; interstitials and banners are loaded on request. Show results
// go through the main-thread queue, each to the callback that was current when the network's event
// arrived; load results go directly.

#include <cstdint>
#include <string>

#include "ads/ads_base.h"
#include "ads/mediation_network.h"
#include "engine/core/routine.h"

class AdsIron : public AdsBase, private ads::MediationNetwork::Listener {
 public:
  AdsIron() = default;
  AdsIron(const AdsIron& other) : AdsBase(other) {}
  ~AdsIron() override;

  void AdsAwake() override;
  void OnStart() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;

  std::string getname() override { return "iron"; }
  void InitAds() override;

  void tryLoadBanner(int32_t type) override;
  void loadBanner(int32_t type, AdCallBack cb) override;
  bool showBanner(int32_t type, int32_t pos, int32_t width, AdCallBack cb, float dxCenter) override;
  bool showBanner(int32_t type, AdRect poscustom, AdCallBack cb) override;
  void hideBanner(int32_t type) override;
  void destroyBanner(int32_t type) override;

  void tryLoadFull(bool isSplashAds) override;
  bool showFull(bool isSplashAds, AdCallBack cb) override;

  void tryloadGift() override;
  bool showGift(AdCallBack cb) override;

  /// The consent form's answers: stage 0 when it showed, 1 with its text.
  void onShowCmp(int state, const std::string& des);

  /// Seconds a banner load may go unanswered before it counts as a failed try.
  static constexpr float kBannerAnswerSeconds = 90.0f;
  static constexpr float kRetrySeconds = 1.0f;
  /// The rewarded load waits this often, this many times, for the network's video.
  static constexpr float kGiftPollSeconds = 0.5f;
  static constexpr int kGiftPolls = 40;
  /// Ages above this are not children; from kChildAgeMin + 1 to here they are.
  static constexpr int kAdultAgeAbove = 12;
  static constexpr int kChildAgeMin = 5;
  /// Consent texts longer than this mean the player agreed.
  static constexpr size_t kConsentTextMin = 5;

  int32_t statusLoadBanner = 0;  // 0 idle, 1 a load awaits its answer, -1 answered
  int32_t posBnCurr = -1;

 private:
  static ads::MediationNetwork* Network() { return ads::MediationNetwork::Installed(); }
  void CheckBannerAnswer();
  engine::Routine WaitGift();

  void OnBannerLoaded() override;
  void OnBannerLoadFailed() override;
  void OnInterstitialReady() override;
  void OnInterstitialLoadFailed() override;
  void OnInterstitialOpened() override;
  void OnInterstitialShowFailed() override;
  void OnInterstitialClosed() override;
  void OnRewardedVideoOpened() override;
  void OnRewardedVideoClosed() override;
  void OnRewardedVideoAvailabilityChanged(bool available) override;
  void OnRewardedVideoEnded() override;
  void OnRewardedVideoRewarded() override;
  void OnRewardedVideoShowFailed() override;

  /// The network was initialised in this run (the scene's life): it is set up once.
  static inline bool isInitAds = false;
  engine::RoutineHandle giftWait_;
};
