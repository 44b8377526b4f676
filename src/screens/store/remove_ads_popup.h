#pragma once
// The remove-ads popup of the home screen: one pack, "removeads", that switches interstitials and
// banners off for good and pays 100 gems on top.

#include "screens/ui_base.h"

namespace engine {
class Text;
}

class RemoveAdsPopup : public UIBase {
 public:
  void Describe(engine::Fields& fields) override;
  void SetUp() override;
  void Show() override;
  void BuyClick();

  static constexpr const char* kPack = "removeads";
  static constexpr int kBonusGems = 100;

  engine::Ref<engine::Button> buyButton;
  engine::Ref<engine::Text> price;
};
