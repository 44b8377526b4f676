#pragma once
// UILose closes a lost adventure level: it shows the current tank, counts losses in a row for the
// promotion offers, and leads home, back to the level choice or to the garage. Its ad button pays
// four times an amount of gold handed to it, and hides while that amount is 0.

#include <cstdint>

#include "ads/ads_helper.h"
#include "screens/ui_base.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine
class SkeletonGraphic;

class UILose : public UIBase {
 public:
  static constexpr float kActiveDelay = 0.7f;
  static constexpr int kAdMultiplier = 4;

  void Describe(engine::Fields& fields) override;
  void OnCreate() override;
  void Show() override;
  void Hide(bool hasShowOutAnim) override;

  void SetCoinEarn(int coin);
  void Active() { isActive = true; }
  void ClickUpgrade();
  void ClickHome();
  void ClickRetry();
  void ClickX2Coin();

  engine::Ref<engine::Object> upgradeTutorial;
  engine::Ref<engine::Button> upgrade;
  engine::Ref<SkeletonGraphic> skelGraphic;  // the current tank
  engine::Ref<engine::Button> home;
  engine::Ref<engine::Button> retry;
  engine::Ref<engine::Button> x2Coin;
  engine::Ref<engine::Text> coinTxt;
  engine::Ref<engine::Text> x2CoinTxt;
  int32_t currentCoin = 0;
  bool lockUpgradeAction = false;
  bool isActive = false;

 private:
  void OnAdResult(AD_State state);
};
