#pragma once
// The desktop's mediation network: our own sample ads, drawn over the game, plainly marked as
// samples. A banner sits at the top of the screen beside the pause button and covers no control. An
// interstitial and a rewarded ad fill the screen, take all input and hold the game's loop still
// while they show; each can be closed after two seconds. A rewarded ad pays once it has been
// watched to its end, before it is closed, and can be skipped without pay. Nobody asks this
// network for a rewarded ad: it announces one by itself after start-up and after every show.
//
// The ads live in a small scene of their own, ticked by the game session every frame (also while
// the game's loop is suspended) and drawn over the game. Every answer comes on a later frame,
// never inside the call; tests can make the network fail, stay silent or answer slowly.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ads/mediation_network.h"
#include "engine/core/scene.h"
#include "host/later_frames.h"

namespace engine {
class Object;
class WallClock;
}  // namespace engine

namespace host {

class SampleAdView;

class DesktopMediationNetwork : public ads::MediationNetwork {
 public:
  enum class Behaviour { Normal, Fail, Silent, Slow };
  enum class Shown { None, Interstitial, Rewarded };

  DesktopMediationNetwork();
  ~DesktopMediationNetwork() override;

  void SetBehaviour(Behaviour behaviour, int slowFrames = kDefaultSlowFrames);
  Behaviour GetBehaviour() const { return behaviour_; }
  /// The clock of the game, so that the ads' scene tells the same time.
  void SetClock(std::shared_ptr<engine::WallClock> clock);

  /// One frame: the ads' scene ticks and the answers that are due are delivered.
  void Update();
  /// A full-screen ad is up: it takes all input, and the game's loop waits.
  bool HoldsScreen() const;
  Shown Showing() const { return shown_; }
  bool BannerShowing() const;
  /// The full-screen ad on the screen; null when none is.
  const SampleAdView* FullScreenView() const;
  /// The scene the ads are drawn in and that takes input while one holds the screen.
  engine::Scene& Overlay() { return overlay_; }

  void SetListener(Listener* listener) override { listener_ = listener; }
  void SetMetaData(const std::string& key, const std::string& value) override;
  void SetConsent(bool consent) override { consent_ = consent; }
  void Init(const std::string& appKey) override;
  void TrackNetworkState(bool) override {}
  void OnApplicationPause(bool) override {}
  void LoadBanner(bool top) override;
  void DisplayBanner() override;
  void HideBanner() override;
  void DestroyBanner() override;
  void LoadInterstitial() override;
  void ShowInterstitial() override;
  bool IsRewardedVideoAvailable() override { return rewardedReady_; }
  void ShowRewardedVideo() override;

  /// The metadata the game set, for tests.
  const std::vector<std::pair<std::string, std::string>>& MetaData() const { return metaData_; }

  static constexpr int kDefaultSlowFrames = 600;
  /// Frames a normal answer takes.
  static constexpr int kAnswerFrames = 2;
  /// Frames after start-up and after a show before a new rewarded ad is announced.
  static constexpr int kRewardedRefillFrames = 60;
  static constexpr const char* kBannerTemplate = "Ads/SampleBanner";
  static constexpr const char* kInterstitialTemplate = "Ads/SampleInterstitial";
  static constexpr const char* kRewardedTemplate = "Ads/SampleRewarded";

 private:
  /// Runs `call` on a later frame as the behaviour allows; `failed` stands for it under Fail.
  void Answer(std::function<void()> call, std::function<void()> failed = {}, int frames = kAnswerFrames);
  void AnnounceRewarded();
  void OpenFullScreen(Shown kind);
  void CloseFullScreen(bool rewarded);
  engine::Object* Place(const char* path);
  /// Runs `call` with the ads' scene as the current one, then gives the game its scene back.
  template <class F>
  void InOverlay(F&& call);

  engine::Scene overlay_;
  engine::Object* canvas_ = nullptr;
  engine::Object* banner_ = nullptr;
  engine::Object* fullScreen_ = nullptr;
  Listener* listener_ = nullptr;
  Behaviour behaviour_ = Behaviour::Normal;
  int slowFrames_ = kDefaultSlowFrames;
  LaterFrames later_;
  std::vector<std::pair<std::string, std::string>> metaData_;
  Shown shown_ = Shown::None;
  bool initialised_ = false;
  bool consent_ = true;
  bool bannerLoaded_ = false;
  bool bannerWanted_ = false;
  bool bannerTop_ = true;
  bool interstitialReady_ = false;
  bool rewardedReady_ = false;
};

}  // namespace host
