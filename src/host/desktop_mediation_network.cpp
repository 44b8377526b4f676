/*
 * Plays an ad network with sample ads that live in a scene of their own, `overlay_`. Loads and
 * shows go through Answer, which queues a callback in `later_` as the behaviour set allows; Update
 * ticks the overlay and then delivers what is due, so it has to run every frame. A load answer
 * sets a ready flag, a show uses it up and queues OpenFullScreen, and the view's closing leads to
 * CloseFullScreen. `shown_` names the full-screen ad that is up, and HoldsScreen is read from it.
 */
#include "host/desktop_mediation_network.h"

#include <utility>

#include "engine/core/assets.h"
#include "engine/core/object.h"
#include "engine/core/template.h"
#include "engine/core/time.h"
#include "engine/ui/canvas.h"
#include "host/sample_ad_view.h"

namespace host {
namespace {

constexpr int kOverlaySorting = 1000;  // over every screen of the game

}  // namespace

template <class F>
void DesktopMediationNetwork::InOverlay(F&& call) {
  // When the overlay is already current, as in a call nested in Update's tick, the inner call
  // leaves it so and the outer one restores the game's scene. With no scene current beforehand,
  // the overlay stays current.
  engine::Scene* game = engine::Scene::Current();
  overlay_.MakeCurrent();
  call();
  if (game && game != &overlay_) game->MakeCurrent();
}

DesktopMediationNetwork::DesktopMediationNetwork() {
  InOverlay([this] {
    canvas_ = overlay_.CreateObject("AdCanvas");
    auto* canvas = canvas_->AddComponent<engine::Canvas>();
    canvas->sortingOrder = kOverlaySorting;
  });
}

DesktopMediationNetwork::~DesktopMediationNetwork() {
  // Another network may have been installed since, so only this one's own registration is taken
  // back.
  if (ads::MediationNetwork::Installed() == this) ads::MediationNetwork::Install(nullptr);
}

void DesktopMediationNetwork::SetBehaviour(Behaviour behaviour, int slowFrames) {
  // Both values are read when an answer is queued, not when it is delivered: what already waits in
  // `later_` keeps its callback and its frame count.
  behaviour_ = behaviour;
  slowFrames_ = slowFrames;
}

void DesktopMediationNetwork::SetClock(std::shared_ptr<engine::WallClock> clock) {
  overlay_.SetClock(std::move(clock));
}

void DesktopMediationNetwork::Answer(std::function<void()> call, std::function<void()> failed, int frames) {
  switch (behaviour_) {
    case Behaviour::Silent: return;
    case Behaviour::Fail:
      // Without a failure callback there is nothing to report, so Fail then acts like Silent.
      // Otherwise the failure takes the place of the success and keeps its frame count.
      if (!failed) return;
      call = std::move(failed);
      break;
    // The caller's count is replaced, not added to: at 600 slow frames a rewarded refill takes
    // 600, not 60.
    case Behaviour::Slow: frames = slowFrames_; break;
    case Behaviour::Normal: break;
  }
  later_.Add(std::move(call), frames);
}

void DesktopMediationNetwork::Update() {
  InOverlay([this] { overlay_.Tick(); });
  // Runs after InOverlay has put the game's scene back, so listeners are called with that scene
  // current; code that builds or destroys ads switches to the overlay itself.
  later_.RunDue();
}

bool DesktopMediationNetwork::HoldsScreen() const { return shown_ != Shown::None; }

const SampleAdView* DesktopMediationNetwork::FullScreenView() const {
  return fullScreen_ && shown_ != Shown::None ? fullScreen_->GetComponent<SampleAdView>() : nullptr;
}

bool DesktopMediationNetwork::BannerShowing() const { return banner_ && banner_->ActiveSelf(); }

void DesktopMediationNetwork::SetMetaData(const std::string& key, const std::string& value) {
  metaData_.emplace_back(key, value);
}

void DesktopMediationNetwork::Init(const std::string&) {
  // A second Init would queue a second announcement.
  if (initialised_) return;
  initialised_ = true;
  AnnounceRewarded();
}

void DesktopMediationNetwork::AnnounceRewarded() {
  // Each call announces once and no timer repeats it: Init, a rewarded show that fails under Fail,
  // and the close of a rewarded ad ask for the next one.
  Answer(
      [this] {
        rewardedReady_ = true;
        if (listener_) listener_->OnRewardedVideoAvailabilityChanged(true);
      },
      [this] {
        rewardedReady_ = false;
        if (listener_) listener_->OnRewardedVideoAvailabilityChanged(false);
      },
      kRewardedRefillFrames);
}

engine::Object* DesktopMediationNetwork::Place(const char* path) {
  // Stays null when the template does not load, which the callers check.
  engine::Object* placed = nullptr;
  InOverlay([&] {
    if (auto prototype = engine::Assets::Load<engine::Template>(path))
      placed = engine::Instantiate(*prototype, canvas_);
  });
  return placed;
}

// --- Banner ----------------------------------------------------------------------------------------

void DesktopMediationNetwork::LoadBanner(bool top) {
  bannerTop_ = top;
  Answer(
      [this] {
        bannerLoaded_ = true;
        if (!banner_) banner_ = Place(kBannerTemplate);
        // The wish may change while the load is pending. DisplayBanner before the answer only sets
        // `bannerWanted_`, and the banner then appears here; after a HideBanner it is placed but
        // stays hidden.
        if (banner_) banner_->SetActive(bannerWanted_);
        if (listener_) listener_->OnBannerLoaded();
      },
      [this] {
        if (listener_) listener_->OnBannerLoadFailed();
      });
}

void DesktopMediationNetwork::DisplayBanner() {
  bannerWanted_ = true;
  if (banner_ && bannerLoaded_) banner_->SetActive(true);
}

void DesktopMediationNetwork::HideBanner() {
  bannerWanted_ = false;
  if (banner_) banner_->SetActive(false);
}

void DesktopMediationNetwork::DestroyBanner() {
  bannerWanted_ = false;
  bannerLoaded_ = false;
  if (banner_) {
    engine::Object* gone = banner_;
    banner_ = nullptr;
    InOverlay([&] { overlay_.Destroy(gone); });
  }
}

// --- Full-screen ads -------------------------------------------------------------------------------

void DesktopMediationNetwork::LoadInterstitial() {
  Answer(
      [this] {
        interstitialReady_ = true;
        if (listener_) listener_->OnInterstitialReady();
      },
      [this] {
        interstitialReady_ = false;
        if (listener_) listener_->OnInterstitialLoadFailed();
      });
}

void DesktopMediationNetwork::ShowInterstitial() {
  const bool ready = interstitialReady_ && shown_ == Shown::None;
  // The loaded ad is used up even when the show is refused because another ad is up, so the game
  // has to load again.
  interstitialReady_ = false;
  if (!ready) {
    auto failed = [this] {
      if (listener_) listener_->OnInterstitialShowFailed();
    };
    // The same callback is given twice so that a refusal is reported under Fail as well as under
    // Normal.
    Answer(failed, failed);
    return;
  }
  Answer([this] { OpenFullScreen(Shown::Interstitial); },
         [this] {
           if (listener_) listener_->OnInterstitialShowFailed();
         });
}

void DesktopMediationNetwork::ShowRewardedVideo() {
  const bool ready = rewardedReady_ && shown_ == Shown::None;
  if (ready) {
    // Unlike the interstitial, a refused show leaves the flag alone: an ad that was ready stays
    // ready.
    rewardedReady_ = false;
    if (listener_) listener_->OnRewardedVideoAvailabilityChanged(false);
  }
  if (!ready) {
    auto failed = [this] {
      if (listener_) listener_->OnRewardedVideoShowFailed();
    };
    Answer(failed, failed);
    return;
  }
  Answer([this] { OpenFullScreen(Shown::Rewarded); },
         [this] {
           if (listener_) listener_->OnRewardedVideoShowFailed();
           AnnounceRewarded();
         });
}

void DesktopMediationNetwork::OpenFullScreen(Shown kind) {
  const bool rewarded = kind == Shown::Rewarded;
  fullScreen_ = Place(rewarded ? kRewardedTemplate : kInterstitialTemplate);
  SampleAdView* view = fullScreen_ ? fullScreen_->GetComponent<SampleAdView>() : nullptr;
  // `shown_` is still None here, so a failed opening does not hold the game's loop.
  if (!view) {
    if (listener_) rewarded ? listener_->OnRewardedVideoShowFailed() : listener_->OnInterstitialShowFailed();
    return;
  }
  shown_ = kind;
  view->onRewarded = [this] {
    if (!listener_) return;
    // The pay is reported from this hook, while the ad is still up; CloseFullScreen therefore
    // ignores its flag.
    listener_->OnRewardedVideoEnded();
    listener_->OnRewardedVideoRewarded();
  };
  view->onClosed = [this](bool paid) { CloseFullScreen(paid); };
  if (!listener_) return;
  if (rewarded) {
    listener_->OnRewardedVideoOpened();
    listener_->OnRewardedVideoStarted();
  } else {
    listener_->OnInterstitialOpened();
    listener_->OnInterstitialShowSucceeded();
  }
}

void DesktopMediationNetwork::CloseFullScreen(bool) {
  // Kept before the reset, because the queued report still needs to know which ad it was.
  const Shown kind = shown_;
  shown_ = Shown::None;
  if (engine::Object* gone = std::exchange(fullScreen_, nullptr)) InOverlay([&] { overlay_.Destroy(gone); });
  // The close is reported on the next frame, when the game's loop runs again.
  auto closed = [this, kind] {
    if (!listener_) return;
    if (kind == Shown::Rewarded)
      listener_->OnRewardedVideoClosed();
    else
      listener_->OnInterstitialClosed();
  };
  Answer(closed, closed);
  if (kind == Shown::Rewarded) AnnounceRewarded();
}

}  // namespace host
