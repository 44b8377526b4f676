/*
 * Shows one period's quest points as a fill bar with four reward chests, and pays or previews a
 * chest on touch. Initialized chooses the period, and isDailyQuest then steers which points, claim
 * states, gifts and pictures are used. Points and claim states are read from QuestManager each
 * time rather than stored here, so SetButtonState has to run again after a change for the chests
 * to follow. Methods count chests from 1, while the component lists count from 0.
 */
#include "screens/quests/quest_milestone_ui.h"

#include "core/audio/audio_manager.h"
#include "data/hub/data_manager.h"
#include "data/quests/quest_manager.h"
#include "data/quests/table_screen_requests.h"
#include "engine/core/component_types.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "screens/quests/ui_quest.h"
#include "screens/widgets/glow_pulse.h"
#include "screens/widgets/reward_list_ui.h"

ENGINE_COMPONENT(QuestMilestoneUI);

namespace {

// Gives null for an index outside the list as well as for an empty reference, so a template with
// fewer than four entries works and callers need one check.
template <class T>
T* At(const std::vector<engine::Ref<T>>& list, int index) {
  return index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<size_t>(index)].Get() : nullptr;
}

void SetShown(engine::Object* object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

void QuestMilestoneUI::Describe(engine::Fields& fields) {
  fields("progressBar", progressBar)("claimButton", claimButton)("disableObjs", disableObjs);
  fields("activeObjs", activeObjs)("imageChest", imageChest)("rewardListUI", rewardListUI);
  fields("isDailyQuest", isDailyQuest)("chestImages", chestImages)("dailyChestSprites", dailyChestSprites);
  fields("weeklyChestSprites", weeklyChestSprites);
}

void QuestMilestoneUI::OnStart() {
  for (int k = 0; k < kChests; ++k) {
    engine::Button* button = At(claimButton, k);
    if (!button) continue;
    const int index = k + 1;
    button->onClick.AddListener(*this, [this, index] { ClickClaim(index); });
    // A press shows the preview, a release hides it; the event trigger sits beside the button.
    auto* trigger = button->Obj().GetComponent<engine::EventTrigger>();
    // A tap raises press and release as well as the click, so both handlers run for it; Claimable
    // decides which one has an effect on the chest.
    if (!trigger) trigger = button->Obj().AddComponent<engine::EventTrigger>();
    trigger->onPointerDown.AddListener(*this, [this, index](const auto&) { VisibleReward(index, true); });
    trigger->onPointerUp.AddListener(*this, [this, index](const auto&) { VisibleReward(index, false); });
  }
}

int QuestMilestoneUI::Points() const {
  return isDailyQuest ? QuestManager::dailyMilestone() : QuestManager::weeklyMilestone();
}

// The threshold itself counts: at 25 points a step, chest 3 is reached at 75 but not at 74.
bool QuestMilestoneUI::Reached(int index) const { return index * QuestManager::kPointsPerMilestone <= Points(); }

// The claim state getters return true while the chest is still to be claimed, which their names do
// not tell.
bool QuestMilestoneUI::Unclaimed(int index) const {
  return isDailyQuest ? QuestManager::GetDailyMilestoneClaimState(index)
                      : QuestManager::GetWeeklyMilestoneClaimState(index);
}

bool QuestMilestoneUI::Claimable(int index) const { return Reached(index) && Unclaimed(index); }

GiftList QuestMilestoneUI::ChestGifts(int index) const {
  const QuestManager* quests = QuestManager::Instance();
  if (!quests || index < 1) return {};
  const auto& gifts = isDailyQuest ? quests->dailyMilestoneGift : quests->weeklyMilestoneGift;
  if (index > static_cast<int>(gifts.size())) return {};
  const QuestManager::MilestoneGift& chest = gifts[static_cast<size_t>(index - 1)];
  GiftList all = chest.rewards;
  if (isDailyQuest) all.insert(all.end(), chest.Collection().begin(), chest.Collection().end());
  return all;
}

void QuestMilestoneUI::Initialized(bool dailyQuest, bool isFillBar) {
  isDailyQuest = dailyQuest;
  if (RewardListUI* preview = rewardListUI.Get()) preview->Obj().SetActive(false);
  UpdateFillBar(isFillBar);
  SetButtonState();
}

void QuestMilestoneUI::UpdateFillBar(bool isFillBar) {
  engine::Image* bar = progressBar.Get();
  if (!bar) return;
  // The cast keeps this from being an integer division: 60 points of 100 give 0.6, not 0.
  const float target = static_cast<float>(Points()) / (kChests * QuestManager::kPointsPerMilestone);
  // A tween still running would overwrite the new value on its next step, so it is stopped before
  // either path sets the bar.
  engine::Tweens::Kill(fillTw_);
  if (!isFillBar) {
    bar->SetFillAmount(target);
    return;
  }
  fillTw_ = engine::Tweens::Float(this, bar->fillAmount, target, kFillSeconds, [ref = progressBar](float value) {
              if (engine::Image* image = ref.Get()) image->SetFillAmount(value);
            }).RealTime();
}

void QuestMilestoneUI::SetButtonState() {
  for (int index = 1; index <= kChests; ++index) {
    // A chest is in one of three states: not reached (both markers hidden), open (active marker
    // and motion), or claimed (disabled marker). Only a claimed chest moves on to the second four
    // faces: chest 2 uses face 1 until it is claimed, then face 5.
    const bool reached = Reached(index);
    const bool open = reached && Unclaimed(index);
    SetShown(At(activeObjs, index - 1), open);
    SetShown(At(disableObjs, index - 1), reached && !open);
    if (GlowPulse* motion = At(imageChest, index - 1)) motion->SetEnabled(open);
    const auto& faces = isDailyQuest ? dailyChestSprites : weeklyChestSprites;
    const size_t face = static_cast<size_t>(index - 1 + (reached && !open ? kChests : 0));
    if (engine::Image* image = At(chestImages, index - 1); image && face < faces.size()) image->sprite = faces[face];
  }
}

void QuestMilestoneUI::ClickClaim(int index) {
  if (Claimable(index)) {
    // Storing the claim state below makes Claimable false, so another tap on this chest pays
    // nothing.
    const GiftList gifts = ChestGifts(index);
    AudioManager* audio = AudioManager::Instance();
    DataManager* hub = DataManager::Instance();
    if (isDailyQuest) {
      if (hub) hub->ReceiveGift(true, false, "daily_milestone", nullptr, gifts);
      if (audio) audio->PlayReceiveRewardFx();
      QuestManager::SetDailyMilestoneClaimState(index);
    } else {
      if (audio) audio->PlayReceiveRewardFx();
      QuestManager::SetWeeklyMilestoneClaimState(index);
      if (hub) hub->ReceiveGift(true, false, "weekly_milestone", nullptr, gifts);
    }
  }
  MainUIBadges::SetNotification();
  if (auto* screen = Obj().GetComponentInParent<ui::UIQuest>()) screen->RefreshNotification();
  SetButtonState();
}

void QuestMilestoneUI::VisibleReward(int index, bool isVisible) {
  // A claimable chest has no preview because its tap pays out; unreached and already claimed
  // chests both show one.
  if (Claimable(index)) return;
  RewardListUI* preview = rewardListUI.Get();
  engine::Button* chest = At(claimButton, index - 1);
  if (!preview || !chest) return;
  const GiftList gifts = ChestGifts(index);
  preview->Initialized(gifts, false);
  preview->Obj().SetActive(isVisible);
  auto* at = chest->Obj().GetComponent<engine::RectTransform>();
  auto* place = preview->Obj().GetComponent<engine::RectTransform>();
  if (!at || !place) return;
  glm::vec2 position = at->AnchoredPosition();
  // The last chest's preview moves left by its own single-row width plus the gap. Three cells of
  // 100 with spacing 10 and padding 5 on each side give 300 + 20 + 10, and the gap of 10 makes it
  // 340. With no gifts the shift is skipped.
  if (index == kChests) {
    const auto* grid = preview->Obj().GetComponent<engine::GridLayoutGroup>();
    const float n = static_cast<float>(gifts.size());
    if (grid && n > 0)
      position.x -=
          grid->cellSize.x * n + grid->spacing.x * (n - 1) + grid->padding.right + grid->padding.left + kPreviewGap;
  }
  place->SetAnchoredPosition(position);
}
