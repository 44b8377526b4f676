#pragma once
// TradeItemPopup (TRADEITEM): a quantity picker for one bundle of rewards. The player chooses how
// many bundles to take, sees the total price and pays it in one currency: a live event's collection
// item in event mode, else one of the player's own balances. The count never drops below 1 and
// never passes the limit or what the player can pay for.

#include <cstdint>
#include <functional>
#include <string>

#include "data/catalogue/item_data.h"
#include "engine/core/lifetime.h"
#include "screens/ui_base.h"

namespace engine {
class Image;
class InputField;
class Text;
}  // namespace engine
class RewardListUI;

class TradeItemPopup : public UIBase {
 public:
  /// The cached popup, or null.
  static TradeItemPopup* Cached();

  void Describe(engine::Fields& fields) override;
  void SetUp() override;

  /// Opens at count 1 with `giftData`, at most `claimGift` bundles; `hideCb` hears the count bought.
  void Initialized(const ItemBuy& giftData, int claimGift, std::function<void(int)> hideCb, bool isEvent);
  void Refresh();
  /// Whether the player can pay for `amount` bundles and the limit allows them.
  bool HasBuy(int amount) const;
  /// The bundle times the chosen count, as new entries.
  GiftList CloneGift(const GiftList& allGift) const;
  /// What the player holds of the price's currency.
  int64_t Available() const;

  void AddTradeItemClick();
  void AddAllTradeItemClick();
  void RemoveTradeItemClick();
  void RemoveAllTradeItemClick();
  void InputEndEdit(const std::string& value);
  void BuyItemClick();

  engine::Ref<RewardListUI> rewardListUI;
  engine::Ref<engine::Text> priceText;
  engine::Ref<engine::Image> buyIcon;
  engine::Ref<engine::InputField> textInput;
  engine::Ref<engine::Button> buyButton, addTradeItem, addAllTradeItem, removeTradeItem, removeAllTradeItem;

  ItemBuy currentItem;
  int maxAmount = 0;
  std::function<void(int)> hideCallback;
  int tradeAmount = 1;
  bool isEvent = false;

 private:
  /// The most bundles the player may take now: the limit, and what the balance pays for; at least 1.
  int MostBundles() const;
};
