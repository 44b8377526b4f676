#pragma once
// The gift codes redeemed on this device, kept in a cache file so that a code is not redeemed twice.

#include <set>
#include <string>
#include <string_view>
#include <vector>

class GiftCodeCache {
 public:
  static constexpr size_t kMaxCodes = 300;  // at this many, the oldest are dropped first
  static constexpr size_t kDroppedCodes = 280;

  /// Fills the lookup set from the list.
  void Setup();
  bool CanReceiveGiftCode(std::string_view giftId) const;
  /// Records a new code and saves the record to `fileSave`; a code already present changes nothing.
  void AddGiftCode(std::string_view giftId, std::string_view fileSave);
  bool SaveCache(std::string_view fileName) const;

  std::string ToJsonText() const;
  bool FromJsonText(std::string_view text);

  std::vector<std::string> listGiftCodeCache;  // saved, oldest first
  std::set<std::string, std::less<>> dicGift;  // lookup, not saved
};
