#pragma once
// The controls through which the player chooses, buys and fires boosters: the row of booster
// slots on the level popup, the purchase popup, and the battle HUD's booster buttons.

#include <functional>
#include <string>
#include <vector>

#include "ads/ads_helper.h"
#include "core/boosters/booster_data.h"
#include "core/boosters/booster_type_fields.h"
#include "data/booster_type.h"
#include "data/catalogue/item_data.h"
#include "engine/core/component.h"
#include "screens/ui_base.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine
class UIItem;

namespace ui::booster {

/// One slot of the booster row: tapping it chooses the booster for the next battle, or opens the
/// purchase popup when the player has none.
class BoosterObjectUI : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  void OnStart() override;

  void SetUpBoosterUI(const data::item::booster::BaseBoosterData& data);
  void onChooseBooster();

  engine::Ref<engine::Image> boosterImage;
  engine::Ref<engine::Object> chooseBoosterImage;  // the chosen mark
  engine::Ref<engine::Text> boosterText;           // count
  engine::Ref<engine::Button> btnBooster;
  engine::Ref<engine::Object> icBuyBooster;  // the buy mark
  data::item::booster::BaseBoosterData boosterData;

 private:
  void ShowCount(int32_t count, bool visible);
};

/// The booster row of the level popup; slot i shows booster record i.
class BoosterCtrlUI : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  void SetUpBooster();

  std::vector<engine::Ref<BoosterObjectUI>> boosters;
};

/// Sells one booster offer for gems or for a rewarded ad.
class BuyBoosterPopup : public UIBase {
 public:
  void Describe(engine::Fields& fields) override;
  void SetUp() override;
  void Hide(bool hasShowOutAnim) override;

  /// Shows the offer; the two texts are not shown. `hideCb` runs whenever the popup hides.
  void Initialized(const ItemBuy& giftData, const std::string& tile, const std::string& des,
                   std::function<void()> hideCb);
  void BuyItemClick();
  void GetBuyAdsButtonClick();

  engine::Ref<UIItem> item;
  engine::Ref<engine::Text> tileText;
  engine::Ref<engine::Text> descText;
  engine::Ref<engine::Text> priceText;
  engine::Ref<engine::Button> getAdsButton;
  engine::Ref<engine::Button> buyButton;
  int32_t priceItem = 20;  // gems
  ItemBuy currentItem;
  std::function<void()> hideCallback;

 private:
  void Grant();
};

/// A battle HUD button that fires one booster through the player's helper skills and shows the
/// skill's cooldown on its fill bar.
class BoosterButtonUI : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  void OnStart() override;
  void OnEnable() override;

  void OnClickBooster();

  EBoosterType boosterType = EBoosterType::NONE;
  engine::Ref<engine::Button> boosterButton;
  engine::Ref<engine::Image> fillBar;

 private:
  engine::Routine CooldownDisplay();
};

/// Kept for layouts that name it; its operations do nothing.
class InGameBoosterUI : public engine::Component {
 public:
  void UseHpItem() {}
  void UseShieldItem() {}
  void UseRocketItem() {}
};

}  // namespace ui::booster
