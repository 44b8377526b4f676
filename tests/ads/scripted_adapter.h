#pragma once
// A network for tests that has an interstitial and a rewarded ad ready whenever asked. A show keeps
// the controller's callback; the test then answers as the network would, and the answers reach the
// game through the main-thread queue at the next frame, as a real network's do.

#include <initializer_list>
#include <vector>

#include "ads/ads_base.h"
#include "ads/ads_process_cb.h"

class ScriptedAdapter : public AdsBase {
 public:
  ScriptedAdapter() {
    adsType = 3;
    isFullLoaded = isGiftLoaded = true;
  }
  void AdsAwake() override {
    isEnable = true;
    isFullLoaded = isGiftLoaded = ready;
  }
  std::string getname() override { return "scripted"; }
  void loadFull(bool, AdCallBack cb) override {
    ++fullLoads;
    isFullLoaded = ready;
    Later(std::move(cb), {ready ? AD_State::AD_LOAD_OK : AD_State::AD_LOAD_FAIL});
  }
  void loadGift(AdCallBack cb) override {
    ++giftLoads;
    isGiftLoaded = ready;
    Later(std::move(cb), {giftAnswer != AD_State::AD_NONE ? giftAnswer
                          : ready                         ? AD_State::AD_LOAD_OK
                                                          : AD_State::AD_LOAD_FAIL});
  }
  using AdsBase::showBanner;
  bool showBanner(int32_t, int32_t, int32_t, AdCallBack cb, float) override {
    ++bannerShows;
    Later(std::move(cb), {bannerOk ? AD_State::AD_LOAD_OK : AD_State::AD_LOAD_FAIL});
    return false;
  }
  bool showFull(bool, AdCallBack cb) override {
    ++fullShows;
    if (!isFullLoaded || refuseShows) return false;
    isFullLoaded = ready;
    cbFullShow = std::move(cb);
    return true;
  }
  bool showGift(AdCallBack cb) override {
    ++giftShows;
    if (!isGiftLoaded || refuseShows) return false;
    isGiftLoaded = ready;
    cbGiftShow = std::move(cb);
    return true;
  }
  /// The network reports these states of the interstitial on screen.
  void AnswerFull(std::initializer_list<AD_State> states) { Later(cbFullShow, states); }
  /// The network reports these states of the rewarded ad on screen.
  void AnswerGift(std::initializer_list<AD_State> states) { Later(cbGiftShow, states); }
  /// A rewarded ad watched to its end, then closed.
  void WatchGift() { AnswerGift({AD_State::AD_SHOW, AD_State::AD_REWARD_OK, AD_State::AD_CLOSE}); }

  bool ready = true;         // loads succeed and shows find an ad
  bool refuseShows = false;  // says loaded, then refuses to show
  bool bannerOk = true;
  AD_State giftAnswer = AD_State::AD_NONE;  // what a rewarded load answers, when set
  int fullLoads = 0, giftLoads = 0, fullShows = 0, giftShows = 0, bannerShows = 0;

 private:
  static void Later(AdCallBack cb, std::initializer_list<AD_State> states) {
    AdsProcessCB::Enqueue([cb = std::move(cb), list = std::vector<AD_State>(states)] {
      for (AD_State state : list) Report(cb, state);
    });
  }
};
