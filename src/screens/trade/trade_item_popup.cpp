/*
 * Lets the player choose how many bundles of one offer to buy, then charges for them and hands out
 * the gifts. Initialized sets the offer, the limit and the currency source; each button or typed
 * count changes tradeAmount and ends in Refresh, which redraws everything from it. HasBuy and
 * MostBundles both rest on Available, so the buttons and the purchase judge by the same balance.
 * The count never falls below 1, even when nothing can be paid for.
 */
#include "screens/trade/trade_item_popup.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "data/hub/data_manager.h"
#include "data/player/game_res.h"
#include "engine/core/component_types.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "events/event_manager.h"
#include "screens/ui_extention.h"
#include "screens/ui_manager.h"
#include "screens/widgets/reward_list_ui.h"

ENGINE_COMPONENT(TradeItemPopup);

namespace {

/// A typed count: digits with an optional sign, surrounded by spaces; nullopt for anything else.
std::optional<int64_t> ParseCount(const std::string& text) {
  const size_t first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return std::nullopt;
  const size_t last = text.find_last_not_of(" \t");
  const char* begin = text.data() + first;
  const char* end = text.data() + last + 1;
  // std::from_chars reads a minus sign but not a plus, so the plus is skipped by hand.
  if (*begin == '+') ++begin;
  int64_t value = 0;
  const auto [at, error] = std::from_chars(begin, end, value);
  // On overflow from_chars leaves value at 0, so the sign is read from the text. The 32-bit bounds
  // are enough, as InputEndEdit clamps the result to an int range.
  if (error == std::errc::result_out_of_range) return *begin == '-' ? INT32_MIN : INT32_MAX;
  // Reading must reach the end: "12x" stops at the x and is refused, not taken as 12.
  if (error != std::errc() || at != end) return std::nullopt;
  return value;
}

void Bind(engine::Button* button, engine::Component& owner, std::function<void()> call) {
  // A layout that lacks one of the buttons still sets up the rest.
  if (button) button->onClick.AddListener(owner, std::move(call));
}

}  // namespace

TradeItemPopup* TradeItemPopup::Cached() {
  UIManager* manager = UIManager::Instance();
  return manager ? manager->GetUI<TradeItemPopup>(UIName::TRADEITEM) : nullptr;
}

void TradeItemPopup::Describe(engine::Fields& fields) {
  UIBase::Describe(fields);
  fields("rewardListUI", rewardListUI)("priceText", priceText)("buyIcon", buyIcon)("textInput", textInput);
  fields("buyButton", buyButton)("addTradeItem", addTradeItem)("addAllTradeItem", addAllTradeItem);
  fields("removeTradeItem", removeTradeItem)("removeAllTradeItem", removeAllTradeItem);
}

void TradeItemPopup::SetUp() {
  UIBase::SetUp();
  Bind(buyButton.Get(), *this, [this] { BuyItemClick(); });
  Bind(addTradeItem.Get(), *this, [this] { AddTradeItemClick(); });
  Bind(addAllTradeItem.Get(), *this, [this] { AddAllTradeItemClick(); });
  Bind(removeTradeItem.Get(), *this, [this] { RemoveTradeItemClick(); });
  Bind(removeAllTradeItem.Get(), *this, [this] { RemoveAllTradeItemClick(); });
  if (engine::InputField* input = textInput.Get())
    input->onEndEdit.AddListener(*this, [this](const std::string& value) { InputEndEdit(value); });
}

// claimGift is the most bundles the player may take, and hideCb receives the count after a
// purchase. All the fields are set before Refresh, which needs them to price the offer and judge
// the buttons.
void TradeItemPopup::Initialized(const ItemBuy& giftData, int claimGift, std::function<void(int)> hideCb, bool event) {
  tradeAmount = 1;
  hideCallback = std::move(hideCb);
  currentItem = giftData;
  isEvent = event;
  maxAmount = claimGift;
  Refresh();
}

int64_t TradeItemPopup::Available() const {
  if (isEvent) {
    const EventManager* events = EventManager::TryInstance();
    // Without an event manager the balance is 0, so a priced offer cannot be bought.
    return events ? events->GetAllEventCollection(currentItem.priceType) : 0;
  }
  // Gems are counted under their own counter, not under the reward kind's name.
  if (currentItem.priceType == RewardType::GEM) return mygame::sdk::GameRes::getRes(mygame::sdk::RES_type::CRYSTAL, 0);
  return mygame::sdk::GameRes::getRes(currentItem.priceType, 0);
}

bool TradeItemPopup::HasBuy(int amount) const {
  if (amount < 1 || currentItem.price < 0 || amount > maxAmount) return false;
  // With a limit of 10, a price of 30 and a balance of 100, three bundles cost 90 and pass, four
  // cost 120 and fail. The product is taken in 64 bits so that it cannot overflow an int.
  return Available() >= static_cast<int64_t>(amount) * currentItem.price;
}

int TradeItemPopup::MostBundles() const {
  // A free bundle is bounded by the limit alone.
  int64_t most = maxAmount;
  // A balance of 100 at a price of 30 gives 3, if the limit allows as many.
  if (currentItem.price > 0) most = std::min<int64_t>(most, Available() / currentItem.price);
  // The floor of 1 holds even when one bundle is too dear, which keeps the bounds in InputEndEdit
  // valid; HasBuy then blocks the purchase.
  return static_cast<int>(std::clamp<int64_t>(most, 1, std::numeric_limits<int>::max()));
}

// Scales the amounts in copies, so currentItem keeps the gifts of a single bundle: 5 of a gift at
// a count of 3 gives 15. Scaling the originals would multiply them again on every Refresh.
GiftList TradeItemPopup::CloneGift(const GiftList& allGift) const {
  GiftList copies;
  copies.reserve(allGift.size());
  for (const GiftData& gift : allGift) {
    const int64_t amount = static_cast<int64_t>(gift.amount) * tradeAmount;
    copies.emplace_back(gift.icon, gift.rewardType,
                        static_cast<int32_t>(std::clamp<int64_t>(amount, INT32_MIN, INT32_MAX)));
  }
  return copies;
}

void TradeItemPopup::Refresh() {
  if (RewardListUI* list = rewardListUI.Get()) list->Initialized(CloneGift(currentItem.allGift), false);
  UIExtention::SetValue(priceText.Get(), static_cast<int64_t>(currentItem.price) * tradeAmount);
  if (engine::Image* icon = buyIcon.Get()) icon->sprite.path = currentItem.PriceIcon();
  // Writes the accepted count back, so text that was unreadable or out of range is replaced by the
  // number in use.
  if (engine::InputField* input = textInput.Get()) input->SetText(std::to_string(tradeAmount));
  // Both add buttons rest as soon as one more bundle breaks the limit or the balance.
  const bool more = HasBuy(tradeAmount + 1);
  UIExtention::SetInteractable(addTradeItem.Get(), more);
  UIExtention::SetInteractable(addAllTradeItem.Get(), more);
  UIExtention::SetInteractable(removeTradeItem.Get(), tradeAmount != 1);
  UIExtention::SetInteractable(removeAllTradeItem.Get(), tradeAmount != 1);
}

void TradeItemPopup::AddTradeItemClick() {
  if (!HasBuy(tradeAmount + 1)) return;
  ++tradeAmount;
  Refresh();
}

void TradeItemPopup::AddAllTradeItemClick() {
  tradeAmount = MostBundles();
  Refresh();
}

void TradeItemPopup::RemoveTradeItemClick() {
  tradeAmount = std::max(1, tradeAmount - 1);
  Refresh();
}

void TradeItemPopup::RemoveAllTradeItemClick() {
  tradeAmount = 1;
  Refresh();
}

void TradeItemPopup::InputEndEdit(const std::string& value) {
  // Empty or unreadable text counts as the least count.
  const int64_t typed = ParseCount(value).value_or(1);
  // With MostBundles at 3, a typed 50 becomes 3 and a typed -4 becomes 1.
  tradeAmount = static_cast<int>(std::clamp<int64_t>(typed, 1, MostBundles()));
  Refresh();
}

void TradeItemPopup::BuyItemClick() {
  // The count is checked again here: the balance may have changed since the last refresh.
  if (!HasBuy(tradeAmount)) return;
  const int32_t cost = static_cast<int32_t>(static_cast<int64_t>(tradeAmount) * currentItem.price);
  // Charges the same balance that Available reads, with gems going through their own call.
  if (isEvent) {
    if (EventManager* events = EventManager::TryInstance()) events->MinusEventCollection(currentItem.priceType, cost);
  } else if (DataManager* hub = DataManager::Instance()) {
    if (currentItem.priceType == RewardType::GEM)
      hub->AddGem(-cost, 0.0f, "trade_item", true);
    else
      hub->AddRes(-cost, currentItem.priceType, 0.0f, "trade_item", true);
  }
  if (DataManager* hub = DataManager::Instance())
    hub->ReceiveGift(true, false, "event_gift_exchange", nullptr, CloneGift(currentItem.allGift));
  // Runs once the charge and the gifts have been handled, and before the popup hides.
  if (hideCallback) hideCallback(tradeAmount);
  Hide(false);
}
