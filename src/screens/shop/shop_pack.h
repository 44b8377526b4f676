#pragma once
// ShopPack is one row of the shop's packs tab: a promotion pack shown inline, filled from a pack
// definition of the shop's table. Its buy buttons, prices, countdown and purchase are those of every
// promotion pack; the row adds the banner, the title, the gold and gem amounts of its first option
// and a preview of the tank the pack is about.

#include "data/catalogue/shop_pack_data.h"
#include "engine/core/lifetime.h"
#include "screens/promo/base_promo.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine
class SkeletonGraphic;

class ShopPack : public BasePromo {
 public:
  void Describe(engine::Fields& fields) override;

  /// Fills the row from a pack definition and refreshes its visibility and prices.
  void SetUpData(const ShopPackData::PackageData& package);

  engine::Ref<engine::Text> tile;
  engine::Ref<engine::Image> bgIcon;
  engine::Ref<engine::Button> otherBuyButton;
  engine::Ref<engine::Image> coinIcon, gemIcon;
  engine::Ref<engine::Text> coinText, gemText;
  engine::Ref<SkeletonGraphic> tankPreview;

 private:
  bool otherBuyBound_ = false;
};
