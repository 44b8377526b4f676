/*
 * Steps through a reward list with named timers, then shows the whole list. OpenGift starts the
 * chest clip and two timers: OnOpenEvent reveals allReward[idx], and OnCompleteEvent clears
 * isOpening. OnNextGift, reached by a tap or the auto timer, advances idx and restarts that pair,
 * or calls ShowAllGift past the last reward. While isOpening is set, OnNextGift does nothing; once
 * SetComplete has set isComplete, the next call hides the screen.
 */
#include "screens/chest/chest_open_ui.h"

#include "core/audio/audio_manager.h"
#include "engine/core/component_types.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "screens/battle/result_screen.h"
#include "screens/ui_extention.h"
#include "screens/ui_manager.h"
#include "screens/widgets/reward_list_ui.h"
#include "screens/widgets/skeleton_graphic.h"

ENGINE_COMPONENT(ChestOpenUI);
ENGINE_COMPONENT(ChestOpenPopup);

namespace {

void PlaySound(const engine::SoundClip AudioManager::*clip) {
  if (AudioManager* audio = AudioManager::Instance()) audio->PlaySFX(audio->*clip);
}

}  // namespace

// When the manager or the screen is missing, the callback is dropped without being called.
bool ChestOpenUI::Present(const GiftList& rewards, std::function<void()> cb, std::string_view chestSkin) {
  UIManager* manager = UIManager::Instance();
  ChestOpenUI* screen = manager ? manager->ShowUI<ChestOpenUI>(UIName::CHEST_OPEN_UI, true, false) : nullptr;
  if (!screen) return false;
  screen->SetChestSkin(chestSkin);
  screen->OpenGift(rewards, std::move(cb));
  return true;
}

void ChestOpenUI::Describe(engine::Fields& fields) {
  UIBase::Describe(fields);
  fields("chestAnim", chestAnim)("chestSkeleton", chestSkeleton)("rewardListUI", rewardListUI);
  fields("chestGift", chestGift)("nameItemText", nameItemText)("itemAmount", itemAmount)("continueBtn", continueBtn);
}

void ChestOpenUI::SetUp() {
  battle_screens::Bind(*this, continueBtn, [this] { OnNextGift(); });
}

void ChestOpenUI::SetChestSkin(std::string_view skinName) {
  if (SkeletonGraphic* rig = chestSkeleton.Get()) rig->SetSkin(skinName);
}

void ChestOpenUI::ShowSummary(bool show) {
  if (RewardListUI* list = rewardListUI.Get()) list->Obj().SetActive(show);
}

void ChestOpenUI::OpenGift(const GiftList& reward, std::function<void()> cb) {
  allReward = reward;
  idx = 0;
  battle_screens::SetActive(chestAnim.Get(), false);
  ShowSummary(false);
  if (SkeletonGraphic* rig = chestSkeleton.Get()) {
    rig->Obj().SetActive(true);
    rig->SetToSetupPose();
    rig->SetAnimation(0, kOpenClip, false);
  }
  isComplete = false;
  isOpening = true;
  PlaySound(&AudioManager::upgradeTank);
  // Each timer is cancelled by name before it is set again, so one left from an earlier opening
  // cannot step the new list.
  CancelInvoke("OnOpenEvent");
  Invoke("OnOpenEvent", kOpenRevealSeconds, [this] { OnOpenEvent(); });
  CancelInvoke("OnCompleteEvent");
  CancelInvoke("AutoNextGift");
  StopRoutine(completeRoutine_);
  if (!cb) {
    Invoke("OnCompleteEvent", kOpenSeconds, [this] { OnCompleteEvent(); });
  } else {
    // The routine takes the place of the OnCompleteEvent timer, so that isOpening is already
    // cleared when the callback runs.
    completeRoutine_ = StartRoutine(CompleteThenCall(std::move(cb)));
  }
}

engine::Routine ChestOpenUI::CompleteThenCall(std::function<void()> cb) {
  co_await engine::Seconds(kOpenSeconds);
  OnCompleteEvent();
  cb();
}

void ChestOpenUI::OnOpenEvent() {
  if (idx < 0 || idx >= static_cast<int>(allReward.size())) return;  // an empty chest shows its summary
  if (engine::Object* display = chestAnim.Get()) {
    // Off and on again: the display swells in anew for each reward.
    display->SetActive(false);
    display->SetActive(true);
  }
  GiftData& gift = allReward[static_cast<size_t>(idx)];
  UIExtention::SetValue(nameItemText.Get(), gift.Name());
  UIExtention::SetValue(itemAmount.Get(), gift.amount);
  battle_screens::SetSpriteIfExists(chestGift.Get(), gift.Icon());
  PlaySound(&AudioManager::pickItem);
  // The countdown starts at the reveal: the first reward appears at 0.85 s, taps work from 1.0 s,
  // and the step comes by itself at 3.85 s.
  CancelInvoke("AutoNextGift");
  Invoke("AutoNextGift", kAutoNextSeconds, [this] { AutoNextGift(); });
}

void ChestOpenUI::OnCompleteEvent() {
  isOpening = false;
  // With rewards present this only unlocks taps. An empty list has nothing to tap through, so it
  // goes straight to the summary.
  if (allReward.empty() && !isComplete) ShowAllGift();
}

void ChestOpenUI::AutoNextGift() { OnNextGift(); }

void ChestOpenUI::OnNextGift() {
  if (isOpening) return;
  CancelInvoke("AutoNextGift");
  if (isComplete) {
    Hide(false);
    return;
  }
  ++idx;
  // With three rewards idx runs 0, 1, 2; the step that makes it 3 shows the summary instead.
  if (idx >= static_cast<int>(allReward.size())) {
    ShowAllGift();
    return;
  }
  if (SkeletonGraphic* rig = chestSkeleton.Get()) rig->SetAnimation(0, kNextClip, false);
  isOpening = true;
  CancelInvoke("OnOpenEvent");
  Invoke("OnOpenEvent", kNextRevealSeconds, [this] { OnOpenEvent(); });
  CancelInvoke("OnCompleteEvent");
  Invoke("OnCompleteEvent", kNextSeconds, [this] { OnCompleteEvent(); });
}

void ChestOpenUI::ShowAllGift() {
  if (RewardListUI* list = rewardListUI.Get()) list->Initialized(allReward, true);
  ShowSummary(true);
  battle_screens::SetActive(chestAnim.Get(), false);
  // Taps stay locked while the list is presented, in proportion to its length: eight rewards hold
  // the screen for 2 seconds.
  isOpening = true;
  CancelInvoke("SetComplete");
  Invoke("SetComplete", static_cast<float>(allReward.size()) * kSummarySecondsPerReward, [this] { SetComplete(); });
}

void ChestOpenUI::SetComplete() {
  isComplete = true;
  isOpening = false;
}
