// The driver's view of the rewards on screen: the `chestOpening` and `giftPopup` fields of `state`,
// so that a script can see which reward a chest shows and what a gift popup offers; and `grant`, which
// grants gifts through the data hub with the gift popup, as a reward screen does.

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "data/hub/data_manager.h"
#include "drive/driver.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/ui/selectable.h"
#include "screens/chest/chest_open_ui.h"
#include "screens/gifts/ui_gift_popup.h"

namespace drive {
namespace {

Json Gifts(const GiftList& gifts) {
  Json list = Json::array();
  for (const GiftData& gift : gifts)
    list.push_back(Json{{"type", std::string(RewardTypeName(gift.rewardType))}, {"amount", gift.amount}});
  return list;
}

void ChestOpeningField(Driver& driver, Json& state) {
  ChestOpenUI* screen = driver.GetScene().FindComponent<ChestOpenUI>(true);
  if (!screen || !screen->Obj().ActiveInHierarchy()) {
    state["chestOpening"] = nullptr;
    return;
  }
  const engine::Object* reveal = screen->chestAnim.Get();
  state["chestOpening"] = Json{{"rewards", Gifts(screen->allReward)},
                               {"shown", screen->idx},
                               {"revealing", reveal && reveal->ActiveInHierarchy()},
                               {"complete", screen->isComplete}};
}

void GiftPopupField(Driver& driver, Json& state) {
  ui::UIGiftPopup* popup = driver.GetScene().FindComponent<ui::UIGiftPopup>(true);
  if (!popup || !popup->Obj().ActiveInHierarchy()) {
    state["giftPopup"] = nullptr;
    return;
  }
  const engine::Object* x2 = popup->x2Button.Get() ? &popup->x2Button->Obj() : nullptr;
  state["giftPopup"] = Json{{"gifts", Gifts(popup->curGiftData)}, {"x2", x2 && x2->ActiveInHierarchy()}};
}

GiftList ParseGifts(const std::vector<std::string>& args, size_t first) {
  if (args.size() <= first || (args.size() - first) % 2 != 0)
    throw CommandError{"usage: grant [x2 | sub DAY DAYS] TYPE AMOUNT [TYPE AMOUNT ...]"};
  GiftList gifts;
  for (size_t i = first; i < args.size(); i += 2) {
    const std::optional<RewardType> type = ParseRewardType(args[i]);
    if (!type) throw CommandError{fmt::format("no reward type \"{}\"", args[i])};
    gifts.emplace_back("", *type, static_cast<int32_t>(ParseNumber(args[i + 1], "amount")));
  }
  return gifts;
}

// grant [x2 | sub DAY DAYS] TYPE AMOUNT [TYPE AMOUNT ...]: x2 offers the doubling ad; sub grants a
// subscription's gift of day DAY of DAYS.
void Grant(Driver& driver, const std::vector<std::string>& args, Json& answer) {
  const bool x2 = !args.empty() && args[0] == "x2";
  const bool sub = !args.empty() && args[0] == "sub";
  const GiftList gifts = ParseGifts(args, x2 ? 1 : sub ? 3 : 0);
  driver.GetScene().MakeCurrent();
  DataManager* hub = DataManager::Instance();
  if (!hub) throw CommandError{"no data hub"};
  if (sub) {
    const int day = static_cast<int>(ParseNumber(args[1], "day"));
    const int days = static_cast<int>(ParseNumber(args[2], "days"));
    hub->ReceiveSubGift(true, false, "drive", nullptr, days, day, gifts);
  } else {
    hub->ReceiveGift(true, x2, "drive", nullptr, gifts);
  }
  answer["granted"] = Gifts(gifts);
}

const bool registered = [] {
  Driver::AddCommand("grant", Grant);
  Driver::AddStateField("chestOpening", ChestOpeningField);
  Driver::AddStateField("giftPopup", GiftPopupField);
  return true;
}();

}  // namespace
}  // namespace drive
