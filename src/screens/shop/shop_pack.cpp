#include "screens/shop/shop_pack.h"

#include <string>

#include "engine/core/component_types.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "screens/ui_extention.h"
#include "screens/widgets/skeleton_graphic.h"

ENGINE_COMPONENT(ShopPack);

namespace {

/// The amount of the one entry of a kind in a gift list; 0 when it has none.
int AmountOf(const std::vector<GiftData>& gifts, RewardType type) {
  for (const GiftData& gift : gifts)
    if (gift.rewardType == type) return gift.amount;
  return 0;
}

void SetSprite(const engine::Ref<engine::Image>& image, const std::string& sprite) {
  if (engine::Image* target = image.Get(); target && !sprite.empty()) target->sprite.path = sprite;
}

}  // namespace

void ShopPack::Describe(engine::Fields& fields) {
  BasePromo::Describe(fields);
  fields("tile", tile)("bgIcon", bgIcon)("otherBuyButton", otherBuyButton)("coinIcon", coinIcon)("gemIcon", gemIcon);
  fields("coinText", coinText)("gemText", gemText)("tankPreview", tankPreview)("oldPriceOb", oldPriceOb);
}

void ShopPack::SetUpData(const ShopPackData::PackageData& package) {
  SetSprite(bgIcon, package.iconBg);
  // The pack's name is shown as the table writes it, in every language.
  UIExtention::SetValue(tile.Get(), package.namePack);

  buyFirstOnly = package.buyFirstOnly;
  hideIfEverBought = package.hideIfEverBought;
  packType = package.packType;
  showTime = package.showTime;
  sku = package.sku;
  oldPriceSku = package.oldPriceSku;
  giftData = package.giftData;

  SetSprite(coinIcon, package.coinIcon);
  SetSprite(gemIcon, package.gemIcon);
  const std::vector<GiftData> none;
  const std::vector<GiftData>& first = giftData.empty() ? none : giftData.front().gift;
  UIExtention::SetValue(coinText.Get(), std::to_string(AmountOf(first, RewardType::GOLD)));
  UIExtention::SetValue(gemText.Get(), std::to_string(AmountOf(first, RewardType::GEM)));

  if (SkeletonGraphic* preview = tankPreview.Get()) {
    // A new skeleton in place of the last one, from its set-up pose, idling.
    preview->skeleton.path = package.skelPreview;
    preview->Initialize();
    preview->SetToSetupPose();
    preview->SetAnimation(0, "Idle", true);
  }

  if (engine::Button* other = otherBuyButton.Get(); other && !otherBuyBound_) {
    // Bound once, so a row set up again still starts one purchase a tap.
    other->onClick.AddListener(*this, [this] { OnClickBuy(0); });
    otherBuyBound_ = true;
  }
  Initialized();
  if (engine::Object* old = oldPriceOb.Get()) {
    const engine::Text* label = txtOldPrice.empty() ? nullptr : txtOldPrice.front().Get();
    old->SetActive(label && !label->text.empty());
  }
}

void ShopPack::Hide(bool hasShowOutAnim) {
  closed_ = true;
  BasePromo::Hide(hasShowOutAnim);
}
