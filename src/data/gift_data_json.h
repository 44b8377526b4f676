#pragma once
// JSON of gifts, for .cpp files. In the sync record a gift is {"rewardType": number, "amount": n};
// content tables may also name the kind ("rewardType": "GEM"). A gift whose kind is neither a known
// number nor a known name is unreadable.

#include "data/gift_data.h"
#include "framework/save/json_members.h"

bool ReadGift(const Master::SaveLoad::Json& value, GiftData& gift);
/// A list of gifts; unreadable entries are skipped.
GiftList ReadGiftList(const Master::SaveLoad::Json& value);
Master::SaveLoad::Json WriteGift(const GiftData& gift);
