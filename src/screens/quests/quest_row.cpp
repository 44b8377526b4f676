/*
 * Draws one quest as a row and handles the tap that claims its reward. Initialized keeps the entry
 * in `data` and passes it to Show, which works out the row's whole look from it; ClickClaim later
 * checks, pays and marks that same `data`. A claim checks the flags first, then pays, switches the
 * row to its claimed look, marks the quest and asks the screen to refresh. The daily and weekly
 * rows share the drawing code through templates, so both quest types must offer the same members
 * to Show and Pay.
 */
#include "screens/quests/quest_row.h"

#include <algorithm>

#include "core/audio/audio_manager.h"
#include "data/catalogue/item_data.h"
#include "data/hub/data_manager.h"
#include "data/quests/table_screen_requests.h"
#include "engine/core/component_types.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "screens/ui_extention.h"

ENGINE_COMPONENT(DailyQuestObj);
ENGINE_COMPONENT(WeeklyQuestObj);

namespace {

constexpr float kProgressSizeRate = 0.8f;

void SetShown(engine::Object* object, bool shown) {
  if (object) object->SetActive(shown);
}

template <class Quest>
void Pay(const Quest& quest, std::string_view where) {
  if (DataManager* hub = DataManager::Instance())
    hub->ReceiveGift(false, false, where, nullptr, {GiftData({}, quest.rewardType, quest.amount)});
  if (AudioManager* audio = AudioManager::Instance()) audio->PlayReceiveRewardFx();
}

}  // namespace

void QuestRowBase::Describe(engine::Fields& fields) {
  fields("buttonIcon", buttonIcon)("milestonePoint", milestonePoint)("description", description);
  fields("progress", progress)("rewardAmount", rewardAmount)("iconReward", iconReward)("progressBar", progressBar);
  fields("rewardIcon", rewardIcon);
  fields("claimButton", claimButton)("disableReward", disableReward)("completeObj", completeObj)("noti", noti);
}

void QuestRowBase::OnCreate() {
  // ClickClaim is virtual, so this one listener runs the daily or the weekly claim depending on
  // the row.
  if (engine::Button* claim = claimButton.Get()) claim->onClick.AddListener(*this, [this] { ClickClaim(); });
}

template <class Quest>
void QuestRowBase::Show(const Quest& quest, bool weekly) {
  UIExtention::SetText(description.Get(), quest.description, 1.0f, UIExtention::StateCapText::None,
                       UIExtention::FormatText::F_Int, quest.require);
  if (engine::Image* icon = iconReward.Get()) icon->sprite.path = quest.icon;
  UIExtention::SetValue(milestonePoint.Get(), "x" + std::to_string(quest.milestonePoint));

  // Overshoot is cut off: a progress of 7 with a requirement of 5 shows as 5/5. The inner max
  // keeps the upper bound from falling below 0, which std::clamp does not allow.
  const int shown = std::clamp(quest.Progress(), 0, std::max(quest.require, 0));
  // 3 of 5 fills 0.6 of the bar. A requirement of 0 or less gives a full bar and avoids the
  // division by zero.
  if (engine::Image* bar = progressBar.Get())
    bar->SetFillAmount(quest.require > 0 ? static_cast<float>(shown) / static_cast<float>(quest.require) : 1.0f);
  const bool complete = quest.IsComplete();
  // IsClaim is true while the reward is still waiting and false once it has been taken.
  const bool unclaimed = quest.IsClaim();
  if (complete)
    UIExtention::SetText(progress.Get(), "Complete", kProgressSizeRate);
  else
    UIExtention::SetValue(progress.Get(), std::to_string(shown) + "/" + std::to_string(quest.require),
                          kProgressSizeRate);
  UIExtention::SetValue(rewardAmount.Get(), quest.amount);
  if (engine::Image* kind = rewardIcon.Get()) kind->sprite.path = ItemData::Hub().GetIcon(quest.rewardType);

  // A finished and paid quest trades its button for the complete mark. In any other state the
  // button stays visible, and only its face and the dot tell whether there is something to claim.
  if (complete && !unclaimed) {
    SetShown(completeObj.Get(), true);
    if (engine::Button* claim = claimButton.Get()) claim->Obj().SetActive(false);
    if (weekly) SetShown(noti.Get(), false);
  } else {
    const bool claimable = complete && unclaimed;
    SetShown(noti.Get(), claimable);
    SetShown(completeObj.Get(), false);
    if (engine::Button* claim = claimButton.Get()) {
      claim->Obj().SetActive(true);
      const size_t face = claimable ? kButtonClaimable : kButtonNormal;
      auto* image = claim->Obj().GetComponent<engine::Image>();
      // With too few faces in the list the button keeps the picture it has.
      if (image && face < buttonIcon.size()) image->sprite = buttonIcon[face];
    }
  }
  SetShown(disableReward.Get(), !unclaimed);
}

// Repeats the claimed look of Show on the spot, so the row changes even before the screen binds it
// again.
void QuestRowBase::ShowClaimed(bool hideDot) {
  if (engine::Button* claim = claimButton.Get()) claim->Obj().SetActive(false);
  if (hideDot) SetShown(noti.Get(), false);
  SetShown(disableReward.Get(), true);
  SetShown(completeObj.Get(), true);
}

void DailyQuestObj::Initialized(const QuestManager::DailyQuestData& entry) {
  data = entry;
  Show(data, false);
}

void DailyQuestObj::ClickClaim() {
  // The button is also visible on an unfinished quest, so a tap there has to end here without
  // paying.
  if (!data.IsComplete() || !data.IsClaim()) return;
  Pay(data, "daily_quest");
  ShowClaimed(false);
  data.Claim();
  // Counted before the refresh below, so that the redrawn screen can already take this claim into
  // account.
  QuestManager::AddAchievementProgress(AchievementType::DAILIQUEST, 1, true);
  MainUIBadges::SetNotification();
  UIQuest::Initialized(true);
}

void WeeklyQuestObj::Initialized(const QuestManager::WeeklyQuestData& entry) {
  data = entry;
  Show(data, true);
}

void WeeklyQuestObj::ClickClaim() {
  // A claimed weekly quest has no button; the flag is checked again so that no tap pays twice.
  if (!data.IsComplete() || !data.IsClaim()) return;
  Pay(data, "weekly_quest");
  ShowClaimed(true);
  data.Claim();
  UIQuest::Initialized(true);
  MainUIBadges::SetNotification();
}
