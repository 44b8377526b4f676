#pragma once
// AnalyticCommonParam: a few running counters that analytics reports alongside its events, kept in
// plain settings so that they add up over every run: interstitials and rewarded ads shown (the ads
// controller counts them), and money spent and earned in the garage. A scene singleton: the first
// one created answers Instance.

#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/per_scene.h"

class AnalyticCommonParam : public engine::Component {
 public:
  static AnalyticCommonParam* Instance() { return instance_; }
  void OnCreate() override;
  void OnDestroy() override;

  int32_t countShowAdsFull() const;
  void SetCountShowAdsFull(int32_t value);
  int32_t countShowAdsGift() const;
  void SetCountShowAdsGift(int32_t value);
  int32_t spendMoneyBuySkin() const;
  void SetSpendMoneyBuySkin(int32_t value);
  int32_t selectCurrentGun() const;
  void SetSelectCurrentGun(int32_t value);
  int32_t spendMoneyBuyGun() const;
  void SetSpendMoneyBuyGun(int32_t value);
  int32_t totalEarnMoney() const;
  void SetTotalEarnMoney(int32_t value);
  /// Money spent: what went on guns.
  int32_t totalSpendMoney() const { return spendMoneyBuyGun(); }

 private:
  // Registered in the scene that holds it, so that another scene starts without one.
  static inline engine::PerScene<AnalyticCommonParam*> instance_{nullptr};
};
