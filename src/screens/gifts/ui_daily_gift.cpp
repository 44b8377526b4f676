/*
 * Runs the login gift calendar, where one gift can be claimed per login day. Show fills the labels
 * and icons from the gift table and then calls Refresh, which derives the marks and buttons from
 * two values in DataManager: the login day and whether its gift is claimed. A press goes through
 * ClaimGift to ShowReward, which sets the claimed flag, hands the gift to the hub and refreshes
 * again. Show has to run before a claim, because ShowReward pays nothing while giftData is empty.
 * Days count from 1, the lists from 0.
 */
#include "screens/gifts/ui_daily_gift.h"

#include "core/audio/audio_manager.h"
#include "core/game_manager.h"
#include "data/hub/data_manager.h"
#include "data/quests/table_screen_requests.h"
#include "data/tables/game_tables.h"
#include "engine/core/component_types.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "screens/home/main_ui.h"
#include "screens/ui_extention.h"
#include "screens/ui_manager.h"

ENGINE_COMPONENT(UIDailyGift);

namespace {

void SetShown(engine::Object* object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

void UIDailyGift::Describe(engine::Fields& fields) {
  UIBase::Describe(fields);
  fields("claimButton", claimButton)("dayBg", dayBg)("doneObjects", doneObjects)("day7Bg", day7Bg);
  fields("done7Objects", done7Objects)("dayTexts", dayTexts)("giftIcons", giftIcons)("giftAmounts", giftAmounts);
}

void UIDailyGift::SetUp() {
  UIBase::SetUp();
  for (size_t j = 0; j < claimButton.size(); ++j)
    if (engine::Button* button = claimButton[j].Get())
      button->onClick.AddListener(*this, [this, j] { ClaimGift(static_cast<int>(j) + 1); });
}

void UIDailyGift::Show() {
  UIBase::Show();
  // Read only while empty, so later openings reuse the same list.
  if (giftData.empty()) giftData = data::tables::GameTables::Get().loginGifts.giftData;
  for (size_t i = 0; i < dayTexts.size(); ++i)
    UIExtention::SetText(dayTexts[i].Get(), "Day_x", UIExtention::StateCapText::FirstCap,
                         UIExtention::FormatText::F_String, std::to_string(i + 1));
  for (size_t i = 0; i < giftData.size(); ++i) {
    // The widget lists may be shorter than the gift table; gifts without a widget are skipped.
    if (i < giftIcons.size())
      if (engine::Image* icon = giftIcons[i].Get()) icon->sprite.path = giftData[i].Icon();
    if (i < giftAmounts.size()) UIExtention::SetValue(giftAmounts[i].Get(), "x" + std::to_string(giftData[i].amount));
  }
  Refresh();
  GameManager::CheckTimeSync();
}

void UIDailyGift::Refresh() {
  const int t = DataManager::totalDayLogin();
  const bool c = DataManager::isDailyGiftClaim();
  // Stops before kDays because the last day has its own background and done mark, set after the
  // loop.
  for (int d = 1; d < kDays; ++d) {
    const size_t i = static_cast<size_t>(d - 1);
    engine::Image* highlight = i < dayBg.size() ? dayBg[i].Get() : nullptr;
    engine::Object* done = i < doneObjects.size() ? doneObjects[i].Get() : nullptr;
    SetShown(highlight ? &highlight->Obj() : nullptr, d == t && !c);
    // Earlier days count as done whether or not they were claimed. With t = 3, days 1 and 2 are
    // marked, day 3 only once c is true, and day 4 is not.
    SetShown(done, d == t ? c : d < t);
  }
  SetShown(day7Bg.Get() ? &day7Bg.Get()->Obj() : nullptr, t == kDays && !c);
  SetShown(done7Objects.Get(), t == kDays && c);
  // Only today's button takes a finger, while its gift waits.
  for (size_t j = 0; j < claimButton.size(); ++j)
    UIExtention::SetInteractable(claimButton[j].Get(), static_cast<int>(j) + 1 == t && !c);
}

void UIDailyGift::ClaimGift(int day) {
  // The day is checked again here, so a press for another day or after the claim grants nothing;
  // the badges are updated either way.
  if (day == DataManager::totalDayLogin() && !DataManager::isDailyGiftClaim()) ShowReward();
  MainUIBadges::SetNotification();
}

void UIDailyGift::ShowReward() {
  const int t = DataManager::totalDayLogin();
  // Keeps the index t - 1 inside giftData, and comes before the flag is set so that a day without
  // a gift is not recorded as claimed.
  if (t < 1 || t > static_cast<int>(giftData.size())) return;
  DataManager* hub = DataManager::Instance();
  if (!hub) return;
  // Claimed before the grant shows, so a second press in the same frame cannot pay again.
  DataManager::SetIsDailyGiftClaim(true);
  hub->ReceiveGift(true, true, "dailygift",
                   [] {
                     // Captures nothing and looks the screens up when it runs, so it does not
                     // depend on this panel still existing.
                     UIManager* screens = UIManager::Instance();
                     if (!screens) return;
                     if (UIBase* calendar = screens->GetUI(UIName::DAILY_GIFT)) calendar->Hide(false);
                     if (MainUI* home = screens->GetUI<MainUI>(UIName::MAIN)) {
                       home->ShowPromo();
                       home->DailyGiftButtonCheck();
                     }
                   },
                   {giftData[static_cast<size_t>(t - 1)]});
  if (AudioManager* audio = AudioManager::Instance()) audio->PlayReceiveRewardFx();
  // Reads the flag set above, which takes away today's highlight, shows its done mark and disables
  // its button.
  Refresh();
}
