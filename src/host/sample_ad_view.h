#pragma once
// One sample full-screen ad on the screen: it counts the seconds the player has watched, shows
// the close control once the ad may be closed and, for a rewarded ad, fills the reward bar, pays
// when it is full and offers to skip (without pay) until then. Its controls are ordinary buttons.

#include <functional>

#include "engine/core/component.h"
#include "engine/core/lifetime.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace host {

class SampleAdView : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  void OnStart() override;
  void OnFrame() override;

  /// Seconds before the ad can be closed or skipped.
  static constexpr float kClosableSeconds = 2.0f;
  /// Seconds a rewarded ad must be watched to pay.
  static constexpr float kRewardSeconds = 5.0f;

  bool rewarded = false;
  engine::Ref<engine::Button> adClose;        // closes the ad (after the reward, for a rewarded ad)
  engine::Ref<engine::Button> adSkip;         // ends a rewarded ad early, without its reward
  engine::Ref<engine::Image> countdownBadge;  // stands where the close control comes
  engine::Ref<engine::Text> countdown;        // seconds until the ad may be closed
  engine::Ref<engine::Text> status;           // what the reward bar means
  engine::Ref<engine::Text> skipNote;         // that skipping pays nothing; gone once the reward is earned
  engine::Ref<engine::Image> rewardFill;

  /// The ad was watched to its end: its reward is earned.
  std::function<void()> onRewarded;
  /// The player closed the ad; true when it was watched to its end.
  std::function<void(bool rewarded)> onClosed;

  float Watched() const { return watched_; }
  bool Closable() const { return watched_ >= kClosableSeconds; }
  bool Earned() const { return earned_; }

 private:
  void Refresh();
  void Close(bool viaSkip);

  float watched_ = 0.0f;
  bool earned_ = false;
  bool closed_ = false;
};

}  // namespace host
