/*
 * Ties each member of a pack and of its buy options to a text key in engine::Fields; giftData
 * holds PromoGift entries, which describe their own gift list through DescribeGifts.
 */
#include "data/catalogue/shop_pack_data.h"

#include "data/tables/gift_fields.h"

void PromoGift::Describe(engine::Fields& fields) { data::tables::DescribeGifts(fields, "gift", gift); }

void ShopPackData::PackageData::Describe(engine::Fields& fields) {
  fields("typePack", typePack)("name", name)("namePack", namePack)("buyFirstOnly", buyFirstOnly);
  fields("hideIfEverBought", hideIfEverBought)("packType", packType)("showTime", showTime)("sku", sku);
  fields("oldPriceSku", oldPriceSku)("giftData", giftData)("iconBg", iconBg)("coinIcon", coinIcon);
  fields("gemIcon", gemIcon)("skelPreview", skelPreview);
}
