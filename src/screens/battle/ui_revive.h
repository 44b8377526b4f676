#pragma once
// UIRevive is the battle's one second chance: a short countdown during which the player may
// revive for a rewarded ad (half health) or for gems (full health). When it runs out, or the
// player declines, the battle is lost.

#include <cstdint>

#include "ads/ads_helper.h"
#include "screens/ui_base.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

class UIRevive : public UIBase {
 public:
  static constexpr float kAdHealthRate = 0.5f;
  static constexpr float kGemHealthRate = 1.0f;

  void Describe(engine::Fields& fields) override;
  void OnCreate() override;
  void OnEnable() override;

  void ClickNoThanks();
  void ClickRevive();
  void ClickGemRevive();
  void StopCor();

  engine::Ref<engine::Button> noThanks;
  engine::Ref<engine::Button> revive;
  engine::Ref<engine::Button> gemRevive;
  engine::Ref<engine::Text> time;
  engine::Ref<engine::Text> priceRcvTxt;
  int32_t cdTime = 3;    // seconds
  int32_t priceRcv = 8;  // gems
  engine::RoutineHandle cou_ShowLose;

  /// True while a rewarded ad for the revive shows; the countdown holds meanwhile.
  bool AdPending() const { return adPending_; }

 private:
  engine::Routine Countdown();
  void OnAdResult(AD_State state);
  /// Whether the battle still waits for this offer: paused, not over.
  static bool OfferOpen();

  bool adPending_ = false;
};
