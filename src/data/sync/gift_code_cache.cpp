/*
 * Remembers redeemed gift codes in a saved list and answers lookups from a set built from it;
 * Setup has to run after loading, and AddGiftCode then adds to and trims both.
 */
#include "data/sync/gift_code_cache.h"

#include "framework/save/binary_cache.h"
#include "framework/save/json_members.h"

void GiftCodeCache::Setup() {
  dicGift = std::set<std::string, std::less<>>(listGiftCodeCache.begin(), listGiftCodeCache.end());
}

bool GiftCodeCache::CanReceiveGiftCode(std::string_view giftId) const { return !dicGift.contains(giftId); }

void GiftCodeCache::AddGiftCode(std::string_view giftId, std::string_view fileSave) {
  if (listGiftCodeCache.size() >= kMaxCodes) {
    // At 300 codes the oldest 280 go and 20 stay. The set is thinned first because the codes to
    // erase are read from the list.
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

std::string GiftCodeCache::ToJsonText() const {
  return Master::SaveLoad::DumpCompact(Master::SaveLoad::Json{{"listGiftCodeCache", listGiftCodeCache}});
}

// Changes the list alone; dicGift keeps its old content until Setup.
bool GiftCodeCache::FromJsonText(std::string_view text) {
  auto object = Master::SaveLoad::ParseJsonObject(text);
  if (!object) return false;
  Master::SaveLoad::ReadMember(*object, "listGiftCodeCache", listGiftCodeCache);
  return true;
}
