// The trade command: opens the trade popup with an offer of the script's own, as a live event's
// exchange screen opens it, so that a road test can pick a count and buy.

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

#include "data/catalogue/item_data.h"
#include "drive/driver.h"
#include "screens/trade/trade_item_popup.h"
#include "screens/ui_manager.h"

namespace drive {
namespace {

RewardType Kind(const std::string& text) {
  int64_t value = 0;
  if (!DescribeEnum(RewardType{}).ValueOf(text, value)) throw CommandError{fmt::format("no reward kind \"{}\"", text)};
  return static_cast<RewardType>(value);
}

int Whole(const std::string& text, const char* what) {
  const double value = ParseNumber(text, what);
  if (value != static_cast<double>(static_cast<int>(value)) || value < 0)
    throw CommandError{fmt::format("{} must be a whole number of 0 or more, not \"{}\"", what, text)};
  return static_cast<int>(value);
}

// --- trade PRICE_KIND PRICE LIMIT GIFT_KIND AMOUNT [event] -----------------------------------------

struct Bought {
  std::vector<int> counts;
};

void Trade(Driver& driver, const std::vector<std::string>& args, Json& answer) {
  constexpr const char* kUsage = "usage: trade PRICE_KIND PRICE LIMIT GIFT_KIND AMOUNT [event]";
  if (args.size() != 5 && !(args.size() == 6 && args[5] == "event")) throw CommandError{kUsage};
  UIManager* ui = UIManager::Instance();
  if (!ui) throw CommandError{"the game has no screens"};
  ItemBuy offer(Kind(args[0]), Whole(args[1], "the price"),
                {GiftData({}, Kind(args[3]), Whole(args[4], "the amount"))});
  const int limit = Whole(args[2], "the limit");
  ui->ShowUI(UIName::TRADEITEM, true);
  TradeItemPopup* popup = TradeItemPopup::Cached();
  if (!popup) throw CommandError{"this build has no trade popup"};
  auto* bought = &driver.GetScene().Own<Bought>();
  popup->Initialized(
      offer, limit, [bought](int count) { bought->counts.push_back(count); }, args.size() == 6);
  answer["limit"] = limit;
}

void TradesField(Driver& driver, Json& state) {
  Json list = Json::array();
  for (int count : driver.GetScene().Own<Bought>().counts) list.push_back(count);
  state["trades"] = list;
}

const bool registered = [] {
  Driver::AddCommand("trade", Trade);
  Driver::AddStateField("trades", TradesField);
  return true;
}();

}  // namespace
}  // namespace drive
