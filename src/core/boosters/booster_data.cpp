/*
 * A record keeps no count of its own: stock calls find the counter in the offer, then read or
 * change that resource through GameRes. Hub builds the records and Find looks them up by position,
 * so the two must agree on the order.
 */
#include "core/boosters/booster_data.h"

#include "data/player/game_res.h"

namespace data::item::booster {

namespace {

constexpr std::string_view kUseItem = "use_item";
constexpr int32_t kOfferPriceGems = 20;  // each offer sells one booster

}  // namespace

RewardType BaseBoosterData::Counter() const {
  return itemInfo.allGift.empty() ? RewardType::NONE : itemInfo.allGift.front().rewardType;
}

int32_t BaseBoosterData::GetBooster() const {
  const RewardType counter = Counter();
  return counter == RewardType::NONE ? 0 : mygame::sdk::GameRes::getRes(counter, 0);
}

void BaseBoosterData::Use(int32_t value) const {
  // An offer without gifts stops here too, because GetBooster returns 0 for a NONE counter.
  if (value <= 0 || GetBooster() <= 0) return;
  mygame::sdk::GameRes::AddRes(Counter(), -value, kUseItem, true, 0.0f, nullptr);
}

void BaseBoosterData::AddBooster(int32_t value) const {
  if (value <= 0 || Counter() == RewardType::NONE) return;
  mygame::sdk::GameRes::AddRes(Counter(), value, kUseItem, true, 0.0f, nullptr);
}

BoosterDataSO& BoosterDataSO::Hub() {
  // Built on the first call and shared by every later one.
  static BoosterDataSO hub = [] {
    BoosterDataSO so;
    // The order must follow the enum's values, since Find turns a kind straight into an index.
    const std::pair<EBoosterType, RewardType> kinds[] = {{EBoosterType::HP, RewardType::ITEM_HP},
                                                         {EBoosterType::SHIELD, RewardType::ITEM_SHIELD},
                                                         {EBoosterType::BOOM_PLANE, RewardType::ITEM_ROCKET}};
    for (const auto& [type, counter] : kinds) {
      so.DataBooster.emplace_back(type, ItemBuy(RewardType::GEM, kOfferPriceGems, {GiftData({}, counter, 1)}));
    }
    return so;
  }();
  return hub;
}

const BaseBoosterData* BoosterDataSO::Find(EBoosterType type) const {
  // SHIELD is 2 and lands on index 1; NONE is 0, gives -1 and finds nothing.
  const int index = static_cast<int>(type) - 1;
  if (index < 0 || index >= static_cast<int>(DataBooster.size())) return nullptr;
  return &DataBooster[static_cast<size_t>(index)];
}

}  // namespace data::item::booster
