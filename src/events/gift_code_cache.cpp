/*
 * Remembers used gift codes twice over: a list in order of use, which is the part that is saved,
 * and a set for quick lookup. Setup rebuilds the set from the list, so it has to run after a
 * record is read and before codes are checked.
 */
#include "events/gift_code_cache.h"

#include "engine/core/json_fields.h"
#include "framework/save/binary_cache.h"

void GiftCodeCache::Setup() {
  dicGift = std::set<std::string, std::less<>>(listGiftCodeCache.begin(), listGiftCodeCache.end());
}

bool GiftCodeCache::CanReceiveGiftCode(std::string_view giftId) const { return !dicGift.contains(giftId); }

void GiftCodeCache::AddGiftCode(std::string_view giftId, std::string_view fileSave) {
  if (listGiftCodeCache.size() >= kMaxCodes) {
    // The set entries go first, while the list still holds their keys; the front of the list is
    // the oldest.
    for (size_t i = 0; i < kDroppedCodes; ++i) dicGift.erase(listGiftCodeCache[i]);
    listGiftCodeCache.erase(listGiftCodeCache.begin(), listGiftCodeCache.begin() + kDroppedCodes);
  }
  if (dicGift.contains(giftId)) return;
  listGiftCodeCache.emplace_back(giftId);
  dicGift.emplace(giftId);
  SaveCache(fileSave);
}

bool GiftCodeCache::SaveCache(std::string_view fileName) const {
  return Master::SaveLoad::S_BinaryU::SaveClassData(*this, fileName);
}

void GiftCodeCache::Describe(engine::Fields& fields) { fields("listGiftCodeCache", listGiftCodeCache); }

std::string GiftCodeCache::ToJsonText() const { return engine::RecordToJson(*this); }
bool GiftCodeCache::FromJsonText(std::string_view text) {
  return engine::RecordFromOwnJson(text, "the gift code cache", *this);
}
