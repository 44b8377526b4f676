#pragma once
// The mediation network as the game reaches it: the network's own plugin on a phone, the host's
// sample network on a desktop. Calls go out through this interface; the network answers through
// its Listener on the main thread, on a later frame and never inside the call. A phone port
// implements it anew. Until one is installed (tests, tools) the adapter finds no network and every
// request of it fails.

#include <string>

namespace ads {

class MediationNetwork {
 public:
  /// The network's events, delivered on the main thread.
  class Listener {
   public:
    virtual ~Listener() = default;
    virtual void OnBannerLoaded() {}
    virtual void OnBannerLoadFailed() {}
    virtual void OnInterstitialReady() {}
    virtual void OnInterstitialLoadFailed() {}
    virtual void OnInterstitialShowSucceeded() {}
    virtual void OnInterstitialShowFailed() {}
    virtual void OnInterstitialClicked() {}
    virtual void OnInterstitialOpened() {}
    virtual void OnInterstitialClosed() {}
    virtual void OnRewardedVideoOpened() {}
    virtual void OnRewardedVideoClosed() {}
    virtual void OnRewardedVideoAvailabilityChanged(bool) {}
    virtual void OnRewardedVideoStarted() {}
    virtual void OnRewardedVideoEnded() {}
    virtual void OnRewardedVideoRewarded() {}
    virtual void OnRewardedVideoShowFailed() {}
  };

  virtual ~MediationNetwork() = default;
  /// Subscribes to every event; null unsubscribes.
  virtual void SetListener(Listener* listener) = 0;
  virtual void SetMetaData(const std::string& key, const std::string& value) = 0;
  virtual void SetConsent(bool consent) = 0;
  virtual void Init(const std::string& appKey) = 0;
  virtual void TrackNetworkState(bool track) = 0;
  virtual void OnApplicationPause(bool paused) = 0;
  /// Loads a banner of the network's standard size at the top or the bottom of the screen.
  virtual void LoadBanner(bool top) = 0;
  virtual void DisplayBanner() = 0;
  virtual void HideBanner() = 0;
  virtual void DestroyBanner() = 0;
  virtual void LoadInterstitial() = 0;
  virtual void ShowInterstitial() = 0;
  virtual bool IsRewardedVideoAvailable() = 0;
  virtual void ShowRewardedVideo() = 0;

  static MediationNetwork* Installed();
  static void Install(MediationNetwork* network);
};

}  // namespace ads
