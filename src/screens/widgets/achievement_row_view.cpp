/*
 * Copies the display values held by the AchievementObj on the same object into the row's widgets.
 * The copying runs one way and only when Refresh is called, so a change in the data stays
 * invisible until then. The claim handler is the one place here that acts on the data, and it
 * calls Refresh itself.
 */
#include "screens/widgets/achievement_row_view.h"

#include "data/quests/achievement_obj.h"
#include "engine/core/component_types.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "screens/ui_extention.h"
#include "screens/widgets/reward_list_ui.h"

ENGINE_COMPONENT(AchievementRowView);

void AchievementRowView::Describe(engine::Fields& fields) {
  fields("description", description)("icon", icon)("rewardList", rewardList)("progressBar", progressBar);
  fields("progressText", progressText)("claimButton", claimButton)("claimSprites", claimSprites);
  fields("doneMark", doneMark)("notification", notification)("rewardCover", rewardCover);
}

void AchievementRowView::OnCreate() {
  if (engine::Button* claim = claimButton.Get())
    claim->onClick.AddListener(*this, [this] {
      // The row data is looked up at the tap rather than captured when the listener is added.
      // Refresh follows ClickClaim so that the widgets show the row as the claim left it.
      if (AchievementObj* row = Obj().GetComponent<AchievementObj>()) row->ClickClaim();
      Refresh();
    });
}

void AchievementRowView::Refresh() {
  const AchievementObj* row = Obj().GetComponent<AchievementObj>();
  if (!row) return;
  UIExtention::SetValue(description.Get(), row->description);
  if (engine::Image* image = icon.Get()) image->sprite.path = row->icon;
  // Passing false skips the grow-in of the reward cells, so a redraw after a claim does not replay
  // it.
  if (RewardListUI* list = rewardList.Get()) list->Initialized(row->rewards, false);
  if (engine::Image* bar = progressBar.Get()) bar->SetFillAmount(row->progressFill);
  UIExtention::SetValue(progressText.Get(), row->progressText);
  if (engine::Button* claim = claimButton.Get()) {
    claim->Obj().SetActive(row->claimButtonShown);
    // The claimable face gives index 1 and every other face gives 0. With a single sprite in the
    // list, face 1 fails the size test below and the button keeps the picture it has.
    const size_t face = row->claimButtonFace == AchievementObj::kButtonClaimable ? 1 : 0;
    auto* image = claim->Obj().GetComponent<engine::Image>();
    if (image && face < claimSprites.size()) image->sprite = claimSprites[face];
  }
  if (engine::Object* mark = doneMark.Get()) mark->SetActive(row->doneMarkShown);
  if (engine::Object* dot = notification.Get()) dot->SetActive(row->notificationShown);
  if (engine::Object* cover = rewardCover.Get()) cover->SetActive(row->rewardCoverShown);
}
