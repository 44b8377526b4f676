/*
 * Fills a set of day cells from the quest manager's monthly gifts and lets the player claim the
 * open days. setupUI() copies the gift list first, since TodayIndex() and the cells both depend on
 * it. Taps on a cell and on the claim button end in OnClickGift(), which checks the day again,
 * records the claim and hands the rewards to the data hub.
 */
#include "screens/gifts/ui_gift_month.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/audio/audio_manager.h"
#include "data/config/config_stats.h"
#include "data/hub/data_manager.h"
#include "data/quests/table_screen_requests.h"
#include "engine/core/component_types.h"
#include "engine/core/object.h"
#include "engine/core/template.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "platform/fir_helper.h"
#include "screens/gifts/gift_month_component.h"
#include "screens/ui_extention.h"

ENGINE_COMPONENT(UIGiftMonth);

namespace {

using StateCapText = UIExtention::StateCapText;
using FormatText = UIExtention::FormatText;

constexpr int64_t kMinuteMs = 60'000;
constexpr int64_t kHourMs = 60 * kMinuteMs;

/// The cell's picture and amount: the first reward of the day's gift.
void ShowGift(GiftMonthComponent& cell, QuestManager::MilestoneGift& gift) {
  // A day without rewards leaves the cell's picture and amount as they were; front() on an empty
  // list would be undefined.
  if (gift.rewards.empty()) return;
  GiftData& first = gift.rewards.front();
  if (engine::Image* icon = cell.Icon.Get()) icon->sprite.path = first.Icon();
  UIExtention::SetValue(cell.amountText.Get(), "x" + std::to_string(first.amount));
}

// True from the quest manager means that the gift still waits, not that it has been taken.
bool Unclaimed(int index) { return QuestManager::GetMonlyMilestoneClaimState(index); }

}  // namespace

void UIGiftMonth::Describe(engine::Fields& fields) {
  fields("titleRightTxt", titleRightTxt)("titleTxt", titleTxt)("timeTxt", timeTxt)("claimButton", claimButton);
  fields("giftMonthPrefab", giftMonthPrefab)("holdGift", holdGift)("currentDayGift", currentDayGift);
  fields("timeObject", timeObject);
}

void UIGiftMonth::OnStart() {
  // Bound here and not in setupUI(), which runs again at later enablings and would add a second
  // listener.
  if (engine::Button* claim = claimButton.Get()) claim->onClick.AddListener(*this, [this] { OnClaimClick(); });
  started_ = true;
  setupUI();
}

void UIGiftMonth::OnEnable() {
  // The first enabling comes before the start: the start sets the panel up then.
  if (started_) setupUI();
}

// With 28 gifts, a day index of 30 gives 27. The empty list needs its own answer, because clamp
// must not get an upper bound below its lower one.
int UIGiftMonth::TodayIndex() const {
  if (m_GiftMonth.empty()) return -1;
  // Past the last gift (the app left open across the cycle's end): the last gift day stands.
  return std::clamp(DataManager::GetIndexDayInMonth(), 0, static_cast<int>(m_GiftMonth.size()) - 1);
}

void UIGiftMonth::setupUI() {
  if (QuestManager* quests = QuestManager::Instance()) m_GiftMonth = quests->monthlyMilestoneGift;
  if (engine::Object* timer = timeObject.Get()) timer->SetActive(true);
  UIExtention::SetText(titleTxt.Get(), "key_month_gift_title_right");
  UIExtention::SetText(titleRightTxt.Get(), "key_month_gift_time_next");
  if (GiftMonthComponent* prefab = giftMonthPrefab.Get()) prefab->Obj().SetActive(false);
  spawnGiftComponent();
  const int d = TodayIndex();
  if (GiftMonthComponent* today = currentDayGift.Get(); today && d >= 0) {
    today->SetGiftId(d);
    ShowGift(*today, m_GiftMonth[static_cast<size_t>(d)]);
  }
}

void UIGiftMonth::spawnGiftComponent() {
  GiftMonthComponent* prefab = giftMonthPrefab.Get();
  engine::Object* parent = holdGift.Get();
  if (!prefab || !parent) return;
  const int d = TodayIndex();
  bool claimShown = false;
  for (int i = 0; i < static_cast<int>(m_GiftMonth.size()); ++i) {
    const size_t at = static_cast<size_t>(i);
    // Cells are kept between calls: one is made just where none exists yet or the old one has been
    // destroyed. The click listener goes on at that moment, so a reused cell gets no second one,
    // and the captured i stays right because position i shows gift i.
    if (at >= m_GiftMonthCops.size() || !m_GiftMonthCops[at].Get()) {
      engine::Object* copy = engine::Instantiate(prefab->Obj(), parent);
      copy->SetName("Day" + std::to_string(i + 1));
      GiftMonthComponent* made = copy->GetComponent<GiftMonthComponent>();
      if (at >= m_GiftMonthCops.size()) m_GiftMonthCops.resize(at + 1);
      m_GiftMonthCops[at] = made;
      if (engine::Button* button = copy->GetComponent<engine::Button>())
        button->onClick.AddListener(*this, [this, i, made] { OnClickGift(i, made); });
    }
    GiftMonthComponent* cell = m_GiftMonthCops[at].Get();
    cell->Obj().SetActive(true);
    cell->SetGiftId(i);
    ShowGift(*cell, m_GiftMonth[at]);
    UIExtention::SetText(cell->dayText.Get(), "Day_x", StateCapText::FirstCap, FormatText::F_String,
                         std::to_string(i + 1));
    if (i > d) {
      cell->SetStateGift(false, false);
    } else if (Unclaimed(i)) {
      cell->SetStateGift(true, false);
      // An earlier waiting day sets this to false; today is the last index that can reach this
      // branch, so it decides. With d = 4 and indexes 1 and 4 waiting, the value goes false, then
      // true.
      claimShown = i == d;
    } else {
      cell->SetStateGift(false, true);
    }
  }
  if (engine::Button* claim = claimButton.Get()) claim->Obj().SetActive(claimShown);
}

void UIGiftMonth::OnClaimClick() {
  const int d = TodayIndex();
  if (d < 0 || static_cast<size_t>(d) >= m_GiftMonthCops.size() || !Unclaimed(d)) return;
  OnClickGift(d, m_GiftMonthCops[static_cast<size_t>(d)].Get());
}

void UIGiftMonth::OnClickGift(int giftId, GiftMonthComponent* cell) {
  if (giftId < 0 || giftId >= static_cast<int>(m_GiftMonth.size()) || giftId > TodayIndex() || !Unclaimed(giftId))
    return;
  // Recorded before the rewards go out, so that the Unclaimed() check can turn down a second tap.
  QuestManager::ClaimMonlyMilestoneGift(giftId);
  if (cell) cell->SetStateGift(false, true);
  if (DataManager* hub = DataManager::Instance())
    hub->ReceiveGift(true, false, "monthly_gift", nullptr, m_GiftMonth[static_cast<size_t>(giftId)].rewards);
  if (giftId == TodayIndex())
    if (engine::Button* claim = claimButton.Get()) claim->Obj().SetActive(false);
  if (AudioManager* audio = AudioManager::Instance()) audio->PlaySFX(audio->upgradeTank);
  FIRhelper::logEvent("get_gift_month");
  MainUIBadges::SetNotification();
}

void UIGiftMonth::OnFrame() {
  engine::Object* timer = timeObject.Get();
  // setupUI() switches the timer on whenever it runs; without the calendar cycle it goes off again
  // here.
  if (!ConfigStats::cfResetMonthGiftByTime()) {
    if (timer) timer->SetActive(false);
    return;
  }
  const int64_t wait = DataManager::GetWaitTimeReceiveGiftMonth();
  // Whole hours, then the minutes of the rest: 19,380,000 ms is 5 hours with 1,380,000 ms over,
  // which gives "05h:23m UTC".
  const std::string left = fmt::format("{:02}h:{:02}m UTC", wait / kHourMs, wait % kHourMs / kMinuteMs);
  UIExtention::SetText(timeTxt.Get(), "key_next_gift_x", StateCapText::None, FormatText::F_String, left);
}
