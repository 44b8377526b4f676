#pragma once
// UIEndBossFight closes every boss fight: the time fought, the damage dealt, gold and gems by boss
// chests won, four times the gold for a rewarded ad (no daily limit), and back to the boss choice,
// home or the garage.

#include <cstdint>
#include <string>
#include <vector>

#include "ads/ads_helper.h"
#include "screens/battle/end_screen.h"
#include "screens/battle/ui_motion.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

class UIEndBossFight : public EndScreen {
 public:
  static constexpr float kActiveDelay = 0.75f;
  static constexpr int kAdMultiplier = 4;

  void Describe(engine::Fields& fields) override;
  void Show() override;
  void Hide(bool hasShowOutAnim) override;

  void SetCoinEarn(int coin, int gem);
  void Active();
  void ClickNext() override;
  void ClickX2Coin() override;

  engine::Ref<engine::Text> totalDameText;
  engine::Ref<engine::Text> timeText;
  std::vector<std::string> adsSprite;  // 0 offered, 1 spent
  engine::Ref<engine::Image> adsBtnImg;
  engine::Ref<AttentionPulse> animAdsBtn;
  engine::Ref<engine::Object> lightOb;

 private:
  void OnAdResult(AD_State state);
};
