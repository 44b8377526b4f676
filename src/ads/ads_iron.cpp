/*
 * Adapts one ad network to the shared adapter interface: requests set flags and store a callback,
 * and the network's events settle them later. Failed banner and interstitial loads are retried
 * from the AdsProcessCB queue after a second, until the try counter reaches toTryLoad and the
 * stored load callback gets a failure. Rewarded loads only wait for the network to announce a
 * video. Interstitials and rewarded ads must be loaded before a show is accepted, while a banner
 * request starts the load itself and the loaded event then displays it.
 */
#include "ads/ads_iron.h"

#include "ads/ads_helper.h"
#include "ads/ads_process_cb.h"
#include "ads/game_ads_bridge.h"
#include "engine/core/component_types.h"
#include "engine/core/lifetime.h"
#include "engine/storage/prefs.h"
#include "platform/game_helper.h"

ENGINE_COMPONENT(AdsIron);

namespace {

constexpr int32_t kBannerType = 0;  // the network has one banner, whatever type is asked for
constexpr const char* kAgeKey = "mem_age_child";
constexpr const char* kConsentShownKey = "mem_show_CMP";
constexpr const char* kBannerCheck = "checkBannerAnswer";

// Queues the results for `cb` as it is now, so a later change of the field does not redirect them.
void QueueResults(const AdCallBack& cb, std::initializer_list<AD_State> states) {
  // Without a queue in the scene nothing would run the results, so they are dropped. The states
  // are copied into a vector because the initializer list does not live until the queue runs.
  if (!AdsProcessCB::Exists()) return;
  AdsProcessCB::Enqueue([cb, list = std::vector<AD_State>(states)] {
    for (AD_State state : list) Report(cb, state);
  });
}

}  // namespace

AdsIron::~AdsIron() {
  if (ads::MediationNetwork* network = Network()) network->SetListener(nullptr);
}

void AdsIron::AdsAwake() {
  GameAdsHelperBridge::CBRequestGDPR.Connect(this,
                                             [this](int state, const std::string& des) { onShowCmp(state, des); });
  isEnable = true;
}

void AdsIron::OnStart() {
  if (ads::MediationNetwork* network = Network()) network->SetListener(this);
  if (engine::Prefs().GetInt(kConsentShownKey, 0) <= 0) GameHelper::Instance().showCMP();
}

void AdsIron::OnDestroy() {
  if (ads::MediationNetwork* network = Network()) network->SetListener(nullptr);
  // The flag is static and would outlive this object; clearing it lets the next scene's adapter
  // run InitAds in full.
  isInitAds = false;
}

void AdsIron::OnApplicationPause(bool paused) {
  if (ads::MediationNetwork* network = Network()) network->OnApplicationPause(paused);
}

void AdsIron::InitAds() {
  isEnable = true;
  ads::MediationNetwork* network = Network();
  if (isInitAds || !network) return;
  isInitAds = true;
  network->SetMetaData("do_not_sell", "true");
  // A missing age reads as 0 and sets no child flag at all. An age of 13 is marked as not a child;
  // 12 and 6 are marked as children, with the device id opted out and consent refused. This comes
  // before Init so that the network starts with it.
  const int age = engine::Prefs().GetInt(kAgeKey, 0);
  if (age > kAdultAgeAbove) {
    network->SetMetaData("is_child_directed", "false");
  } else if (age > kChildAgeMin) {
    network->SetMetaData("is_child_directed", "true");
    network->SetMetaData("is_deviceid_optout", "true");
    network->SetConsent(false);
  }
  network->SetMetaData("Meta_Mixed_Audience", "true");
  network->Init(appId);
  network->TrackNetworkState(true);
}

void AdsIron::onShowCmp(int state, const std::string& des) {
  if (state == 1) {
    if (ads::MediationNetwork* network = Network()) network->SetConsent(des.size() > kConsentTextMin);
  } else if (state == 0) {
    engine::Prefs().SetInt(kConsentShownKey, 1);
  }
}

// --- Banner ----------------------------------------------------------------------------------------

void AdsIron::tryLoadBanner(int32_t) {
  BannerType& banner = dicBanner[kBannerType];
  // BNTryLoad counts the tries that have failed: with toTryLoad at 2, loads run at counts 0 and 1,
  // and at 2 the callback and the helper are told of the failure.
  if (BNTryLoad < toTryLoad) {
    banner.isBNLoading = true;
    banner.isBNloaded = false;
    banner.isShowing = false;
    if (statusLoadBanner == 0) statusLoadBanner = 1;
    Invoke(kBannerCheck, kBannerAnswerSeconds, [this] { CheckBannerAnswer(); });
    if (ads::MediationNetwork* network = Network())
      network->LoadBanner(banner.posBanner == static_cast<int32_t>(AD_BANNER_POS::TOP));
    else
      OnBannerLoadFailed();
    return;
  }
  Report(std::exchange(cbBanner, nullptr), AD_State::AD_LOAD_FAIL);
  if (AdsHelper* helper = advhelper()) helper->onBannerLoadFail(adsType);
}

void AdsIron::CheckBannerAnswer() {
  if (statusLoadBanner != 1) return;
  // Back to 0 so that tryLoadBanner can mark the new load as waiting; the unanswered banner is
  // destroyed before that load starts.
  statusLoadBanner = 0;
  if (ads::MediationNetwork* network = Network()) network->DestroyBanner();
  BannerType& banner = dicBanner[kBannerType];
  banner.isBNloaded = false;
  banner.isBNLoading = false;
  ++BNTryLoad;
  tryLoadBanner(kBannerType);
}

void AdsIron::loadBanner(int32_t, AdCallBack cb) {
  cbBanner = std::move(cb);
  // A request during a load joins it: the new callback has replaced the old one and gets that
  // load's result.
  if (dicBanner[kBannerType].isBNLoading) return;
  BNTryLoad = 0;
  tryLoadBanner(kBannerType);
}

bool AdsIron::showBanner(int32_t, int32_t pos, int32_t width, AdCallBack cb, float) {
  // The network is told the position when it loads, so a move needs a new banner. Destroying
  // clears isBNloaded, which sends the rest of this method down the load path.
  if (posBnCurr != -1 && posBnCurr != pos) destroyBanner(kBannerType);
  BannerType& banner = dicBanner[kBannerType];
  banner.isBNShow = true;
  banner.posBanner = pos;
  bnWidth = width;
  if (!banner.isBNloaded) {
    posBnCurr = pos;
    loadBanner(kBannerType, std::move(cb));
    return false;
  }
  if (!banner.isShowing) {
    banner.isShowing = true;
    if (ads::MediationNetwork* network = Network()) network->DisplayBanner();
  }
  return true;
}

bool AdsIron::showBanner(int32_t, AdRect, AdCallBack cb) {
  Report(cb, AD_State::AD_LOAD_FAIL);
  return false;
}

void AdsIron::hideBanner(int32_t) {
  BannerType& banner = dicBanner[kBannerType];
  // The banner stays loaded, so a later showBanner at the same position can display it without a
  // new load.
  banner.isBNShow = false;
  banner.isShowing = false;
  if (ads::MediationNetwork* network = Network()) network->HideBanner();
}

void AdsIron::destroyBanner(int32_t) {
  BannerType& banner = dicBanner[kBannerType];
  banner.isBNLoading = false;
  banner.isBNloaded = false;
  banner.isShowing = false;
  posBnCurr = -1;
  if (ads::MediationNetwork* network = Network()) network->DestroyBanner();
}

void AdsIron::OnBannerLoaded() {
  BannerType& banner = dicBanner[kBannerType];
  banner.isBNloaded = true;
  banner.isBNLoading = false;
  banner.isBNHasLoaded = true;
  BNTryLoad = 0;
  statusLoadBanner = -1;
  CancelInvoke(kBannerCheck);
  if (ads::MediationNetwork* network = Network()) {
    // The banner may have been hidden while it was loading; it is then kept loaded but out of
    // sight for the next showBanner.
    if (banner.isBNShow) {
      if (!banner.isShowing) network->DisplayBanner();
      banner.isShowing = true;
    } else {
      network->HideBanner();
    }
  }
  Report(std::exchange(cbBanner, nullptr), AD_State::AD_LOAD_OK);
  if (AdsHelper* helper = advhelper()) helper->onBannerLoadOk(adsType);
}

void AdsIron::OnBannerLoadFailed() {
  statusLoadBanner = -1;
  BannerType& banner = dicBanner[kBannerType];
  if (banner.isBNloaded) return;
  banner.isBNLoading = false;
  CancelInvoke(kBannerCheck);
  // Without a network, tryLoadBanner calls this method itself. Passing the retry through the queue
  // keeps the two from calling each other in direct recursion.
  AdsProcessCB::Enqueue(
      [self = engine::Ref<AdsIron>(this)] {
        if (AdsIron* adapter = self.Get()) {
          ++adapter->BNTryLoad;
          adapter->tryLoadBanner(kBannerType);
        }
      },
      kRetrySeconds);
}

// --- Interstitial ----------------------------------------------------------------------------------

void AdsIron::tryLoadFull(bool) {
  if (FullTryLoad < toTryLoad) {
    isFullLoading = true;
    isFullLoaded = false;
    if (ads::MediationNetwork* network = Network())
      network->LoadInterstitial();
    else
      OnInterstitialLoadFailed();
    return;
  }
  Report(std::exchange(cbFullLoad, nullptr), AD_State::AD_LOAD_FAIL);
}

bool AdsIron::showFull(bool, AdCallBack cb) {
  cbFullShow = nullptr;
  if (!isFullLoaded) return false;
  FullTryLoad = 0;
  // One loaded ad serves one show. The callback is stored before the network is called, because
  // the show events copy cbFullShow when they arrive.
  isFullLoaded = false;
  cbFullShow = std::move(cb);
  if (ads::MediationNetwork* network = Network()) network->ShowInterstitial();
  return true;
}

void AdsIron::OnInterstitialReady() {
  FullTryLoad = 0;
  isFullLoading = false;
  isFullLoaded = true;
  Report(std::exchange(cbFullLoad, nullptr), AD_State::AD_LOAD_OK);
}

void AdsIron::OnInterstitialLoadFailed() {
  isFullLoading = false;
  isFullLoaded = false;
  AdsProcessCB::Enqueue(
      [self = engine::Ref<AdsIron>(this)] {
        if (AdsIron* adapter = self.Get()) {
          ++adapter->FullTryLoad;
          adapter->tryLoadFull(adapter->isSplash);
        }
      },
      kRetrySeconds);
}

void AdsIron::OnInterstitialOpened() { QueueResults(cbFullShow, {AD_State::AD_SHOW}); }

void AdsIron::OnInterstitialShowFailed() {
  isFullLoading = false;
  isFullLoaded = false;
  QueueResults(cbFullShow, {AD_State::AD_SHOW_FAIL});
  onFullClose();
}

void AdsIron::OnInterstitialClosed() {
  isFullLoading = false;
  isFullLoaded = false;
  // Queued before cbFullShow is cleared, since the queue entry takes its own copy of the callback.
  QueueResults(cbFullShow, {AD_State::AD_CLOSE});
  onFullClose();
  FullTryLoad = 0;
  cbFullShow = nullptr;
}

// --- Rewarded --------------------------------------------------------------------------------------

void AdsIron::OnRewardedVideoAvailabilityChanged(bool available) {
  GiftTryLoad = 0;
  isGiftLoading = false;
  // Either value ends the wait in WaitGift, as isGiftLoading is now false; an unavailable video
  // makes it report a failure.
  isGiftLoaded = available;
}

void AdsIron::tryloadGift() {
  isGiftLoading = true;
  // The older wait is stopped so that a single routine answers cbGiftLoad.
  StopRoutine(giftWait_);
  giftWait_ = StartRoutine(WaitGift());
}

engine::Routine AdsIron::WaitGift() {
  // At most 40 polls of 0.5 s, so 20 s in all; a video that is already available is reported
  // without waiting.
  for (int i = 0; i < kGiftPolls && !isGiftLoaded && isGiftLoading; ++i) co_await engine::RealSeconds(kGiftPollSeconds);
  isGiftLoading = false;
  Report(std::exchange(cbGiftLoad, nullptr), isGiftLoaded ? AD_State::AD_LOAD_OK : AD_State::AD_LOAD_FAIL);
}

bool AdsIron::showGift(AdCallBack cb) {
  ads::MediationNetwork* network = Network();
  // The network is asked again because its video may have gone since it was announced.
  if (!isGiftLoaded || !network || !network->IsRewardedVideoAvailable()) {
    isGiftLoaded = false;
    return false;
  }
  cbGiftShow = std::move(cb);
  isGiftLoaded = false;
  network->ShowRewardedVideo();
  return true;
}

void AdsIron::OnRewardedVideoOpened() { QueueResults(cbGiftShow, {AD_State::AD_SHOW}); }

void AdsIron::OnRewardedVideoEnded() { isRewardCom = true; }

void AdsIron::OnRewardedVideoRewarded() { isRewardCom = true; }

void AdsIron::OnRewardedVideoClosed() {
  // The reward result is chosen now and reported ahead of AD_CLOSE from the same queue entry.
  // Resetting isRewardCom below therefore cannot change it, and keeps the next ad from inheriting
  // the reward.
  QueueResults(cbGiftShow, {isRewardCom ? AD_State::AD_REWARD_OK : AD_State::AD_REWARD_FAIL, AD_State::AD_CLOSE});
  onGiftClose();
  isRewardCom = false;
  GiftTryLoad = 0;
  cbGiftShow = nullptr;
}

void AdsIron::OnRewardedVideoShowFailed() {
  QueueResults(cbGiftShow, {AD_State::AD_REWARD_FAIL, AD_State::AD_SHOW_FAIL});
  onGiftClose();
}
