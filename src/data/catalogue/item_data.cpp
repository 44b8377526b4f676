/*
 * Walks allGift from the front for a reward kind, so the first of two equal entries wins; icon,
 * name and price icon all rest on that lookup.
 */
#include "data/catalogue/item_data.h"

#include "data/lang/mutil_language.h"
#include "data/tables/game_tables.h"
#include "data/tables/gift_fields.h"

ItemData& ItemData::Hub() { return data::tables::GameTables::Get().items; }

const GiftData* ItemData::Find(RewardType type) const {
  for (const GiftData& entry : allGift) {
    if (entry.rewardType == type) return &entry;
  }
  return nullptr;
}

std::string ItemData::GetIcon(RewardType type) const {
  const GiftData* entry = Find(type);
  return entry ? entry->icon : std::string();
}

std::string ItemData::GetItemName(RewardType type) const {
  const GiftData* entry = Find(type);
  return entry ? MutilLanguage::getStringWithKeyNormal(entry->name, entry->name) : std::string();
}

void ItemData::Describe(engine::Fields& fields) { data::tables::DescribeGifts(fields, "allGift", allGift); }

const std::string& ItemBuy::PriceIcon() {
  // Once filled, the icon stays even if priceType changes; an empty answer is looked up again on
  // the next call.
  if (priceIcon.empty()) priceIcon = ItemData::Hub().GetIcon(priceType);
  return priceIcon;
}
