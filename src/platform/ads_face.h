#pragma once
// What the device side asks of the ads controller (AdsHelper), which stands above it: the policy of
// the player's country, the remote ad settings, and the gates and shows of the start-up ad. The
// controller registers itself here when it is made; the device side asks Current() and does nothing
// while there is none.

#include <cstdint>
#include <string>

#include "engine/core/per_scene.h"
#include "platform/ad_state.h"

class AdsFace {
 public:
  /// The registered controller: the first one created; null while there is none.
  static AdsFace* Current() { return current_.Get(); }
  /// Forgets the registered controller: advertising stops for this run.
  static void Forget() { current_ = nullptr; }

  /// Reads the remote ad settings (the region policies, the networks' default ids, the price floors)
  /// into the controller, then takes the policy of the player's country. Throws on a value it cannot
  /// use; the values before it are kept.
  virtual void ApplyRemoteConfig() = 0;
  /// Picks the policy of the player's country, else "default".
  virtual void configWithRegion() = 0;

  /// 1 once ads were removed by a purchase.
  virtual bool AdsRemoved() const = 0;
  /// An ad of the game's own is on screen.
  virtual bool AdShowing() const = 0;
  /// An interstitial was shown in this run.
  virtual bool InterstitialShown() const = 0;
  // The policy's app-open rules: its type, whether the first open polls, and seconds waited for it.
  virtual int32_t OpenAdShowType() const = 0;
  virtual int32_t OpenAdFirstOpenRule() const = 0;
  virtual int32_t OpenAdWaitFirstSeconds() const = 0;

  virtual int32_t isShowOpenAds(bool isShowFirst) = 0;
  virtual bool isFull4Show(bool isOpenAds, bool isAll, bool isExcluse) = 0;
  /// The game's house app-open ad; false when it has none to show.
  virtual bool showOpenAd(const AdCallBack& cb) = 0;
  /// An interstitial, as AdsHelper::showFull.
  virtual bool ShowInterstitial(bool isSplash, int32_t level, bool isShowOnPlaying, bool isExcluse,
                                const std::string& showWhere, bool isShowLoad, bool ischecknumover,
                                const AdCallBack& cb) = 0;
  virtual void loadFull4ThisTurn(bool isSplash, int32_t level, bool ischecknumover, AdCallBack cb) = 0;

 protected:
  AdsFace() = default;
  ~AdsFace() = default;
  // Registered in the scene that holds it, so that another scene starts without one.
  static inline engine::PerScene<AdsFace*> current_{nullptr};
};
