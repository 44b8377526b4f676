/*
 * Converts gifts to and from JSON: ReadGiftList keeps what ReadGift accepts, and WriteGift writes
 * the kind as its number.
 */
#include "data/gift_data_json.h"

using Master::SaveLoad::Json;

bool ReadGift(const Json& value, GiftData& gift) {
  if (!value.is_object()) return false;
  auto kind = value.find("rewardType");
  if (kind == value.end()) return false;
  if (kind->is_string()) {
    auto parsed = ParseRewardType(kind->get<std::string>());
    if (!parsed) return false;
    gift.rewardType = *parsed;
  } else {
    // The range check comes before the cast, so a number outside the known kinds never becomes a
    // RewardType.
    int32_t number = 0;
    if (!Master::SaveLoad::ReadValue(*kind, number) || !IsRewardType(number)) return false;
    gift.rewardType = static_cast<RewardType>(number);
  }
  // The result is not checked: a gift without a readable amount is still accepted.
  Master::SaveLoad::ReadMember(value, "amount", gift.amount);
  return true;
}

GiftList ReadGiftList(const Json& value) {
  GiftList gifts;
  if (!value.is_array()) return gifts;
  for (const Json& item : value) {
    GiftData gift;
    if (ReadGift(item, gift)) gifts.push_back(gift);
  }
  return gifts;
}

Json WriteGift(const GiftData& gift) {
  return Json{{"rewardType", static_cast<int32_t>(gift.rewardType)}, {"amount", gift.amount}};
}
