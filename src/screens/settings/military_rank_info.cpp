/*
 * Builds the list of military ranks from the rank table and draws its rows.
 * MilitaryRankInfo::Initialized hands each rank's values and the star total to the MilitaryRank on
 * a row, which holds the texts and flags to show. MilitaryRankRowView, on the same object, copies
 * these into the labels and the button. The view keeps no data of its own, so Refresh has to
 * follow whatever changes the row, be it a new filling or a claim.
 */
#include "screens/settings/military_rank_info.h"

#include <algorithm>

#include "data/military/military_rank.h"
#include "data/military/military_rank_row.h"
#include "engine/core/component_types.h"
#include "engine/core/object.h"
#include "engine/core/template.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "screens/ui_extention.h"

namespace ui {

ENGINE_COMPONENT(MilitaryRankRowView);
ENGINE_COMPONENT(MilitaryRankInfo);

void MilitaryRankRowView::Describe(engine::Fields& fields) {
  fields("icon", icon)("nameText", nameText)("bonusText", bonusText)("goldText", goldText)("gemText", gemText);
  fields("requireText", requireText)("claimButton", claimButton)("reachedMark", reachedMark);
}

void MilitaryRankRowView::OnCreate() {
  if (engine::Button* claim = claimButton.Get())
    claim->onClick.AddListener(*this, [this] {
      // The row handles the claim itself; the redraw comes after it to pick up the changed texts
      // and flags.
      if (MilitaryRank* row = Obj().GetComponent<MilitaryRank>()) row->OnClickClaim();
      Refresh();
    });
}

void MilitaryRankRowView::Refresh() {
  const MilitaryRank* row = Obj().GetComponent<MilitaryRank>();
  if (!row) return;
  if (engine::Image* image = icon.Get()) image->sprite.path = row->iconSprite;
  UIExtention::SetValue(nameText.Get(), row->nameText);
  UIExtention::SetValue(bonusText.Get(), row->bonusText);
  UIExtention::SetValue(goldText.Get(), row->goldText);
  UIExtention::SetValue(gemText.Get(), row->gemText);
  UIExtention::SetValue(requireText.Get(), row->requireText);
  if (engine::Text* require = requireText.Get()) require->Obj().SetActive(row->requireShown);
  // The requirement and the reached mark exclude each other, so one flag drives both.
  if (engine::Object* mark = reachedMark.Get()) mark->SetActive(!row->requireShown);
  if (engine::Button* claim = claimButton.Get()) {
    // Visibility and response are separate flags: a button can be shown and still take no taps.
    claim->Obj().SetActive(row->claimShown);
    claim->SetInteractable(row->claimInteractable);
  }
}

void MilitaryRankInfo::Describe(engine::Fields& fields) {
  UIBase::Describe(fields);
  fields("uiItem", uiItem);
}

void MilitaryRankInfo::Initialized() {
  MilitaryRank* rowTemplate = uiItem.Get();
  if (!rowTemplate) return;
  rowTemplate->Obj().SetActive(false);
  const int stars = MilitaryRankSO::StarTotal();
  const std::vector<data::military::MilitaryRank>& ranks = MilitaryRankSO::Hub().militaryRank;
  // The larger size covers both directions: 10 ranks with 8 rows add two rows, while 8 ranks with
  // 10 rows hide the last two.
  const size_t n = std::max(ranks.size(), allItems.size());
  for (size_t i = 0; i < n; ++i) {
    if (i >= ranks.size()) {
      if (MilitaryRank* row = allItems[i].Get()) row->Obj().SetActive(false);
      continue;
    }
    // At most one row is missing at this point, since each earlier pass filled its own slot. A
    // failed copy still takes the slot, so index i stays valid and the row is skipped below.
    if (i >= allItems.size()) allItems.emplace_back(engine::Instantiate(*rowTemplate, rowTemplate->Obj().Parent()));
    MilitaryRank* row = allItems[i].Get();
    if (!row) continue;
    const data::military::MilitaryRank& rank = ranks[i];
    row->Initialized(static_cast<int>(i), stars, rank.buffDame, rank.militaryIcon, rank.getMilitaryName(),
                     rank.requireStar, rank.rewardDailys);
    row->Obj().SetActive(true);
    if (auto* view = row->Obj().GetComponent<MilitaryRankRowView>()) view->Refresh();
  }
}

}  // namespace ui
