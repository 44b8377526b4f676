/*
 * Runs the lucky-spin screen around the wheel. ChangeState decides which ways to spin are on offer
 * and what piece 0 holds, and each click handler checks its own condition again, takes the payment
 * and starts the wheel. The wheel reports back through OnSpinStart, which locks the buttons and
 * counts quest progress, and OnSpinEnd, which unlocks them, pays the piece and redraws. OnFrame
 * runs the countdown and brings the free button back when the wait is over.
 */
#include "screens/spin/ui_spin.h"

#include <fmt/format.h>

#include "ads/ads_helper.h"
#include "core/game_manager.h"
#include "data/hub/data_manager.h"
#include "data/hub/hub_screen_requests.h"
#include "data/player/game_res.h"
#include "data/quests/quest_manager.h"
#include "data/quests/table_screen_requests.h"
#include "data/roster/player_tank.h"
#include "engine/core/component_types.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "platform/fir_helper.h"
#include "screens/spin/picker_wheel.h"
#include "screens/ui_extention.h"

using mygame::sdk::GameRes;
using mygame::sdk::RES_type;

namespace ui {

ENGINE_COMPONENT(UISpin);

namespace {

using StateCapText = UIExtention::StateCapText;
using FormatText = UIExtention::FormatText;

constexpr int kTutorialHint = 1, kTutorialOpened = 2, kTutorialDone = 3;

void SetShown(const engine::Ref<engine::Button>& button, bool shown) {
  if (engine::Button* b = button.Get()) b->Obj().SetActive(shown);
}

/// Whether roster tank `index` (1 the second tank, 2 the third) is owned.
bool Owned(size_t index) {
  const std::vector<Tank>& roster = PlayerTank::Hub().playerTank;
  // A roster too short to hold the index reads as not owned.
  return index < roster.size() && roster[index].isUnlock();
}

int Tickets() { return GameRes::getRes(RES_type::SPINTICKET, 0); }

}  // namespace

void UISpin::Describe(engine::Fields& fields) {
  UIBase::Describe(fields);
  fields("priceSpin", priceSpin)("pickerWheel", pickerWheel)("ticketTxt", ticketTxt)("priceTxt", priceTxt);
  fields("timeFree", timeFree)("adsSpinFree", adsSpinFree)("freeSpinButton", freeSpinButton);
  fields("ticketSpinButton", ticketSpinButton)("goldSpinButton", goldSpinButton)("adsSpinButton", adsSpinButton);
  fields("ic_Button", ic_Button)("iconTank", iconTank)("iconGem", iconGem);
}

void UISpin::OnCreate() {
  UIBase::OnCreate();
  // A tank granted anywhere changes the special piece.
  ::UISpin::onChangeState.Connect(this, [this] { ChangeState(); });
}

void UISpin::SetUp() {
  UIBase::SetUp();
  if (engine::Button* b = freeSpinButton.Get()) b->onClick.AddListener(*this, [this] { SpinClick(); });
  if (engine::Button* b = ticketSpinButton.Get()) b->onClick.AddListener(*this, [this] { TicketSpinClick(); });
  if (engine::Button* b = goldSpinButton.Get()) b->onClick.AddListener(*this, [this] { GoldSpinClick(); });
  if (engine::Button* b = adsSpinButton.Get()) b->onClick.AddListener(*this, [this] { AdsSpinClick(); });
  if (PickerWheel* wheel = pickerWheel.Get()) {
    // The wheel calls these for every spin it starts, so the four click handlers share one start
    // and one payout.
    wheel->onSpinStart = [this] { OnSpinStart(); };
    wheel->onSpinEnd = [this](const WheelPiece& piece) { OnSpinEnd(piece); };
  }
  UIExtention::SetValue(priceTxt.Get(), priceSpin);
  ChangeState();
}

void UISpin::Show() {
  UIBase::Show();
  ChangeState();
  GameManager::CheckTimeSync();
}

void UISpin::Hide(bool hasShowOutAnim) {
  // The prize is paid only when the wheel stops, so a request to close during a turn is dropped
  // and has to be made again.
  if (PickerWheel* wheel = pickerWheel.Get(); wheel && wheel->IsSpinning()) return;
  UIBase::Hide(hasShowOutAnim);
}

void UISpin::ChangeState() {
  // The offers are ranked: a free spin hides all the others, a ticket hides the gem and ad
  // buttons, and those two show together when neither is there. The tutorial's opened step counts
  // as a free spin even while the timer runs.
  const bool freeSpin = DataManager::TutorialSpin() == kTutorialOpened || DataManager::IsFreeSpin();
  const bool ticket = !freeSpin && Tickets() > 0;
  const bool paid = !freeSpin && !ticket;
  SetShown(freeSpinButton, freeSpin);
  SetShown(ticketSpinButton, ticket);
  SetShown(goldSpinButton, paid);
  SetShown(adsSpinButton, paid);
  if (engine::Text* wait = timeFree.Get()) wait->Obj().SetActive(paid);

  if (PickerWheel* wheel = pickerWheel.Get(); wheel && !wheel->pieces.empty()) {
    const int k = DataManager::spinSpecialGiftIndex();
    const bool u1 = Owned(1), u2 = Owned(2);
    WheelPiece& special = wheel->pieces.front();
    // With index 1 or the second tank owned, and the third tank not owned, the prize is the third
    // tank; its amount stays as it was. Index 0 with the second tank not owned keeps the piece as
    // it stands. The rest gives gems, for example index 2 with neither tank owned, or index 1 with
    // the third tank owned.
    if ((k == 1 || u1) && !u2) {
      special.rewardType = RewardType::TANK_3;
      if (iconTank.size() > 1) special.icon = iconTank[1];
      wheel->RedrawPiece(0);
    } else if (k != 0 || (u1 && u2)) {
      special.rewardType = RewardType::GEM;
      special.amount = kSpecialGems;
      special.icon = iconGem;
      wheel->RedrawPiece(0);
    }
  }

  const int adsLeft = DataManager::CountAdsSpinInDay();
  // The face is picked from the ads left today: index 0 at none, index 1 otherwise. With fewer
  // than two pictures it is left alone.
  if (engine::Button* ad = adsSpinButton.Get())
    if (engine::Image* face = ad->Obj().GetComponent<engine::Image>(); face && ic_Button.size() > 1)
      face->sprite.path = ic_Button[adsLeft <= 0 ? 0 : 1];
  UIExtention::SetValue(ticketTxt.Get(), Tickets());
  UIExtention::SetText(adsSpinFree.Get(), "Free_x", StateCapText::None, FormatText::F_String,
                       fmt::format("{}/{}", adsLeft, kAdSpinsADay));
}

void UISpin::OnFrame() {
  const engine::Button* free = freeSpinButton.Get();
  // While the free button shows there is nothing to count down to, so the text and the check below
  // are skipped.
  if (free && free->Obj().ActiveSelf()) return;
  // The wait is divided down to whole seconds and never goes below zero: 3,725,000 becomes 3725
  // and shows as 01:02:05.
  const int64_t wait = std::max<int64_t>(DataManager::GetWaitTimeSpin(), 0) / 1000;
  UIExtention::SetText(timeFree.Get(), "Free_in_x", StateCapText::None, FormatText::F_String,
                       fmt::format("{:02}:{:02}:{:02}", wait / 3600, wait / 60 % 60, wait % 60));
  // Once the free spin is due, ChangeState shows the free button, and the check at the top then
  // ends this work on later frames.
  if (DataManager::IsFreeSpin()) ChangeState();
}

void UISpin::SetButtonsInteractable(bool free, bool ticket, bool gem, bool ad) {
  UIExtention::SetInteractable(freeSpinButton.Get(), free);
  UIExtention::SetInteractable(ticketSpinButton.Get(), ticket);
  UIExtention::SetInteractable(goldSpinButton.Get(), gem);
  UIExtention::SetInteractable(adsSpinButton.Get(), ad);
}

void UISpin::SpinRandom() {
  if (PickerWheel* wheel = pickerWheel.Get()) wheel->Spin(-1);
}

void UISpin::SpinClick() {
  PickerWheel* wheel = pickerWheel.Get();
  if (!wheel || wheel->IsSpinning()) return;
  const bool tutorial = DataManager::TutorialSpin() == kTutorialOpened;
  // Outside the tutorial's opened step the tap counts only when the timer allows a free spin.
  if (!tutorial && !DataManager::IsFreeSpin()) return;
  const int step = DataManager::TutorialSpin();
  // Until the tutorial is done, a player without the second tank is aimed at the special piece.
  // The wheel still applies its own rule, so piece 0 needs a chance above 0 to be the result.
  if (step <= kTutorialOpened && !Owned(1)) {
    DataManager::SetTutorialSpin(kTutorialDone);
    wheel->Spin(0);
  } else {
    if (step == kTutorialOpened) DataManager::SetTutorialSpin(kTutorialDone);
    wheel->Spin(-1);
  }
  FIRhelper::logEvent("spin_free_click");
  // The tutorial's spin passes here too, so it is recorded as the last spin like a timed one.
  DataManager::SetLastSpin();
  SetButtonsInteractable(false, false, false, false);
  MainUIBadges::SetNotification();
}

void UISpin::TicketSpinClick() {
  PickerWheel* wheel = pickerWheel.Get();
  if (!wheel || wheel->IsSpinning() || Tickets() <= 0) return;
  DataManager* hub = DataManager::Instance();
  if (!hub) return;
  // The ticket is taken before the wheel starts, and the label is written again afterwards to show
  // the new count.
  hub->AddTicket(-1, 0.0f, "spin", true);
  SpinRandom();
  UIExtention::SetValue(ticketTxt.Get(), Tickets());
  SetButtonsInteractable(false, false, false, false);
  FIRhelper::logEvent("spin_ticket_click");
}

void UISpin::GoldSpinClick() {
  PickerWheel* wheel = pickerWheel.Get();
  DataManager* hub = DataManager::Instance();
  // Despite the method's name the price is paid in gems. A balance equal to the price is enough:
  // at a price of 50, a balance of 50 spins and 49 does nothing.
  if (!wheel || !hub || wheel->IsSpinning() || GameRes::getRes(RES_type::CRYSTAL, 0) < priceSpin) return;
  hub->AddGem(-priceSpin, 0.0f, "spin", true);
  SpinRandom();
  SetButtonsInteractable(false, true, false, false);
  FIRhelper::logEvent("spin_gold_click");
}

void UISpin::AdsSpinClick() {
  PickerWheel* wheel = pickerWheel.Get();
  if (!wheel || wheel->IsSpinning() || DataManager::CountAdsSpinInDay() <= 0) return;
  // The ad's result arrives through a callback, so the screen is held by a Ref and looked up again
  // then; if it is gone, nothing happens.
  AdsHelper::showGift(GameRes::LevelCommon(), "spin", [ref = engine::Ref<UISpin>(this)](AD_State state) {
    UISpin* self = ref.Get();
    if (!self || state != AD_State::AD_REWARD_OK) return;
    PickerWheel* turning = self->pickerWheel.Get();
    // Checked a second time because the wheel or the day's count may have changed since the tap.
    if (!turning || turning->IsSpinning() || DataManager::CountAdsSpinInDay() <= 0) return;
    self->SpinRandom();
    // A spin is used up only here, after a rewarded ad; an ad that ends in another state costs
    // nothing.
    DataManager::SetCountAdsSpinInDay(DataManager::CountAdsSpinInDay() - 1);
    self->SetButtonsInteractable(false, false, false, false);
  });
  FIRhelper::logEvent("spin_ads_click");
}

void UISpin::OnSpinStart() {
  SetButtonsInteractable(false, false, false, false);
  // Counted at the start of a turn, whichever way the spin was paid for.
  QuestManager::AddWeeklyQuestProgress(WeeklyQuestType::SPIN, 1);
  QuestManager::AddAchievementProgress(AchievementType::SPIN, 1, true);
}

void UISpin::OnSpinEnd(const WheelPiece& piece) {
  SetButtonsInteractable(true, true, true, true);
  // The gift is built and handed over before the explicit ChangeState below, which may rewrite
  // piece 0, the very piece this reference can point to.
  if (DataManager* hub = DataManager::Instance())
    hub->ReceiveGift(true, true, "spin", nullptr, {GiftData(piece.icon, piece.rewardType, piece.amount)});
  ChangeState();
  MainUIBadges::SetNotification();
}

}  // namespace ui
