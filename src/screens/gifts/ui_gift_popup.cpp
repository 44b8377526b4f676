/*
 * Shows granted gifts as a tank preview or a reward list and offers to double a list for a
 * rewarded ad. ShowGift() passes its input to Take(), which starts a numbered showing, and then
 * picks the view. OnX2Click() sends that number along with a copy of the gifts, and OnAdResult()
 * compares it with the current one, so a late ad still pays without touching a newer gift.
 * ConnectGiftRequests() ties the request signals to the popups.
 */
#include "screens/gifts/ui_gift_popup.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>
#include <string_view>

#include "data/hub/data_manager.h"
#include "data/hub/hub_screen_requests.h"
#include "data/player/game_res.h"
#include "data/roster/player_tank.h"
#include "engine/core/object.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "screens/battle/result_screen.h"
#include "screens/ui_extention.h"
#include "screens/ui_manager.h"
#include "screens/widgets/reward_list_ui.h"
#include "screens/widgets/skeleton_graphic.h"

namespace ui {

ENGINE_COMPONENT(UIGiftPopup);
ENGINE_COMPONENT(UISubGiftPopup);
namespace {

// Doubles in 64 bits and clamps, because signed 32-bit overflow is undefined: 1,500,000,000 gives
// 2,147,483,647 and not a negative amount.
int32_t Doubled(int32_t amount) {
  const int64_t twice = static_cast<int64_t>(amount) * 2;
  return static_cast<int32_t>(
      std::clamp<int64_t>(twice, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

bool IsTankKind(RewardType type) { return RewardTypeHasPrefix(type, "TANK"); }

}  // namespace

std::optional<int> LoneTankPosition(const GiftList& giftData) {
  if (giftData.size() != 1 || !IsTankKind(giftData[0].rewardType)) return std::nullopt;
  const std::string_view name = RewardTypeName(giftData[0].rewardType);
  const size_t underscore = name.find('_');
  if (underscore == std::string_view::npos) return std::nullopt;
  int number = 0;
  const char* first = name.data() + underscore + 1;
  const char* last = name.data() + name.size();
  // from_chars stops at the first character that is not a digit, so TANK_3 and a name such as
  // TANK_3_1 both give 3, hence position 2. A number too large for int sets ec, and the lower
  // bound turns down TANK_0, which would give position -1.
  const auto parsed = std::from_chars(first, last, number);
  if (parsed.ec != std::errc() || parsed.ptr == first || number < 1) return std::nullopt;
  return number - 1;
}

void GiftPopupBase::Describe(engine::Fields& fields) {
  UIBase::Describe(fields);
  fields("x2Button", x2Button)("rewardList", rewardList)("skeletonGraphic", skeletonGraphic);
}

void GiftPopupBase::SetUp() {
  UIBase::SetUp();
  battle_screens::Bind(*this, x2Button, [this] { OnX2Click(); });
}

// Raising the counter first makes an ad still running for the previous gift count as late. The
// records are replaced too, so a showing without records drops those of the one before.
void GiftPopupBase::Take(std::function<void()> hide, const GiftList& giftData, std::shared_ptr<GiftList> records) {
  ++showing_;
  curGiftData = giftData;
  hideCb = std::move(hide);
  records_ = std::move(records);
}

void GiftPopupBase::ShowList(bool isShowX2) {
  if (RewardListUI* list = rewardList.Get()) {
    list->Initialized(curGiftData, false);
    list->Obj().SetActive(true);
  }
  battle_screens::SetActive(skeletonGraphic, false);
  battle_screens::SetActive(x2Button, isShowX2);
}

// The x2 button goes off whatever the caller allowed: a tank is not doubled.
void GiftPopupBase::ShowTankPreview(int rosterIndex) {
  if (SkeletonGraphic* graphic = skeletonGraphic.Get()) {
    graphic->Obj().SetActive(true);
    PlayerTank::SetTankGraphicPreview(*graphic, rosterIndex, -1);
  }
  battle_screens::SetActive(rewardList, false);
  battle_screens::SetActive(x2Button, false);
}

void GiftPopupBase::OnX2Click() {
  const int showing = showing_;
  // The ad may end long after this call, so the callback holds its own copies of the gifts and the
  // showing number, shares the records, and reaches the popup through a reference that is tested
  // before use.
  AdsHelper::showGift(
      mygame::sdk::GameRes::LevelCommon(), kAdPlacement,
      [ref = engine::Ref<GiftPopupBase>(this), showing, paid = curGiftData, records = records_](AD_State state) {
        if (GiftPopupBase* self = ref.Get()) self->OnAdResult(state, showing, paid, records);
      });
}

void GiftPopupBase::OnAdResult(AD_State state, int showing, const GiftList& paid,
                               const std::shared_ptr<GiftList>& records) {
  if (state != AD_State::AD_REWARD_OK) return;
  // The same gifts once more, before any amount is doubled: twice the first grant in all.
  if (DataManager* hub = DataManager::Instance()) hub->ReceiveGift(false, false, kX2Where, nullptr, paid);
  if (records) {
    // Only the records that the grant kept as they were: a resolved card is another record.
    for (size_t i = 0; i < records->size() && i < paid.size(); ++i)
      if ((*records)[i].rewardType == paid[i].rewardType) (*records)[i].amount = Doubled((*records)[i].amount);
  }
  // An ad that ends after the popup moved on to another gift has paid; the new gift stays as shown.
  if (showing != showing_) return;
  // Changes the display only, since the second grant has already been made: a gift of 50 was
  // granted twice and now reads 100.
  for (GiftData& gift : curGiftData) gift.amount = Doubled(gift.amount);
  if (RewardListUI* list = rewardList.Get()) list->Initialized(curGiftData, false);
  // Without the button this showing cannot be doubled a second time.
  battle_screens::SetActive(x2Button, false);
}

void GiftPopupBase::Hide(bool hasShowOutAnim) {
  // Cleared before the call: the callback may show a new gift on this popup.
  if (std::function<void()> callback = std::move(hideCb)) {
    // A moved-from std::function is left in an unspecified state, so it is emptied explicitly to
    // keep the callback from running twice.
    hideCb = nullptr;
    callback();
  }
  UIBase::Hide(hasShowOutAnim);
}

void UIGiftPopup::Describe(engine::Fields& fields) {
  GiftPopupBase::Describe(fields);
  fields("nameItem", nameItem);
}

void UIGiftPopup::ShowGift(std::function<void()> hide, bool isShowX2, const GiftList& giftData,
                           std::shared_ptr<GiftList> records) {
  Take(std::move(hide), giftData, std::move(records));
  if (giftData.size() == 1 && IsTankKind(giftData[0].rewardType)) {
    const std::vector<Tank>& roster = PlayerTank::Hub().playerTank;
    // The preview needs a roster position, found here by the reward kind itself, while
    // UISubGiftPopup works it out from the number in the kind's name. A tank kind that no roster
    // entry has falls through to the plain list.
    const auto tank = std::find_if(roster.begin(), roster.end(),
                                   [&](const Tank& entry) { return entry.rewardType == giftData[0].rewardType; });
    if (tank != roster.end()) {
      ShowTankPreview(static_cast<int>(tank - roster.begin()));
      UIExtention::SetValue(nameItem.Get(), tank->name);
      return;
    }
  }
  UIExtention::SetText(nameItem.Get(), "Reward");
  ShowList(isShowX2);
}

void UISubGiftPopup::Describe(engine::Fields& fields) {
  GiftPopupBase::Describe(fields);
  fields("dayText", dayText);
}

void UISubGiftPopup::ShowGift(std::function<void()> hide, int daily, int dayTotal, bool isShowX2,
                              const GiftList& giftData) {
  Take(std::move(hide), giftData, nullptr);
  UIExtention::SetValue(dayText.Get(), fmt::format("day {}/{}", daily, dayTotal));
  const std::optional<int> position = LoneTankPosition(giftData);
  // The number comes from a name and may lie past the roster: with 5 tanks, TANK_6 gives position
  // 5, which fails this test and shows as a list.
  if (position && *position < static_cast<int>(PlayerTank::Hub().playerTank.size())) {
    ShowTankPreview(*position);
    return;
  }
  ShowList(isShowX2);
}

// The signals belong to the global classes, hence the leading "::"; the popups shown are the
// classes of the same names in this namespace.
void ConnectGiftRequests(UIManager& manager) {
  ::UIGiftPopup::onShowGift.Connect(&manager,
                                    [&manager](std::function<void()> hide, bool isShowX2, const GiftList& giftData) {
                                      if (auto* popup = manager.ShowUI<UIGiftPopup>(UIName::GIFTPOPUP, true, false))
                                        popup->ShowGift(std::move(hide), isShowX2, giftData);
                                    });
  ::UIGiftPopup::onShowKeptGift.Connect(&manager,
                                        [&manager](std::function<void()> hide, bool isShowX2, const GiftList& giftData,
                                                   std::shared_ptr<GiftList> records) {
                                          // Passes the caller's records on, so that an accepted x2
                                          // doubles them along with the shown amounts.
                                          if (auto* popup = manager.ShowUI<UIGiftPopup>(UIName::GIFTPOPUP, true, false))
                                            popup->ShowGift(std::move(hide), isShowX2, giftData, std::move(records));
                                        });
  ::UISubGiftPopup::onShowGift.Connect(&manager, [&manager](std::function<void()> hide, int daily, int dayTotal,
                                                            bool isShowX2, const GiftList& giftData) {
    if (auto* popup = manager.ShowUI<UISubGiftPopup>(UIName::GIFTSUBPOPUP, true, false))
      popup->ShowGift(std::move(hide), daily, dayTotal, isShowX2, giftData);
  });
}

}  // namespace ui
