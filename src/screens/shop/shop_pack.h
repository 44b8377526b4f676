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
class Object;
class Text;
}  // namespace engine
class SkeletonGraphic;

class ShopPack : public BasePromo {
 public:
  void Describe(engine::Fields& fields) override;

  /// Fills the row from a pack definition and refreshes its visibility and prices.
  void SetUpData(const ShopPackData::PackageData& package);
  /// Closes the row as every pack closes (it destroys itself, at the end of the frame), and
  /// remembers it, so that the shop never shows the row again in the meantime.
  void Hide(bool hasShowOutAnim) override;
  /// True once the row was closed: bought, or shut by its offer.
  bool Closed() const { return closed_; }

  engine::Ref<engine::Text> tile;
  engine::Ref<engine::Image> bgIcon;
  engine::Ref<engine::Button> otherBuyButton;
  engine::Ref<engine::Image> coinIcon, gemIcon;
  engine::Ref<engine::Text> coinText, gemText;
  engine::Ref<SkeletonGraphic> tankPreview;
  /// The struck-out old price; shown only while there is an old price to show.
  engine::Ref<engine::Object> oldPriceOb;

 private:
  bool otherBuyBound_ = false;
  bool closed_ = false;
};
