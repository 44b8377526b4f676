#pragma once
// BuyItemButton sells a bundle for gems on the shop's evolution card and booster tabs: what it
// gives and what it costs come with the template. The price is always taken in gems, whatever
// currency the offer names, and a balance equal to the price buys.

#include "data/catalogue/item_data.h"
#include "engine/core/component.h"
#include "engine/core/lifetime.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

class BuyItemButton : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  void OnStart() override;

  /// Writes the amount of the first gift, the price and the first gift's icon.
  void Initialized();
  /// Pays the gems and grants the bundle with the gift popup; with too few gems nothing happens.
  void OnClickBuy();

  engine::Ref<engine::Button> buyButton;
  engine::Ref<engine::Text> amount;
  engine::Ref<engine::Image> icon;
  engine::Ref<engine::Text> price;
  ItemBuy itemInfo;
};
