/*
 * Turns two kinds of reward list into a common row form and shows each row in a cell. Both list
 * overloads of Initialized only gather type, icon and amount; Fill then reuses, clones or hides
 * cells and can animate them in. Row i goes to cell i, so the cells keep the order of the list.
 */
#include "screens/widgets/reward_list_ui.h"

#include "data/catalogue/item_data.h"
#include "engine/core/component_types.h"
#include "engine/core/object.h"
#include "engine/core/template.h"
#include "engine/drawing/particle_system.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "screens/ui_extention.h"

ENGINE_COMPONENT(UIItem);
ENGINE_COMPONENT(RewardListUI);
ENGINE_COMPONENT(GiftDataMonoUI);

// The result is also the index into bg_Color, so these numbers and the order of that list must
// stay in step.
int UIItem::KindOf(RewardType rewardType) {
  switch (rewardType) {
    case RewardType::GOLD: return 0;
    case RewardType::GEM: return 1;
    case RewardType::SpinTicket: return 2;
    default: return 3;
  }
}

void UIItem::Describe(engine::Fields& fields) {
  fields("bg_Color", bg_Color)("icon", icon)("amountTxt", amountTxt)("bg", bg)("particleSystem", particleSystem);
}

void UIItem::Initialized(RewardType rewardType, const std::string& ic, int amount) {
  if (engine::Image* image = icon.Get()) image->sprite.path = ic;
  UIExtention::SetValue(amountTxt.Get(), std::to_string(amount));
  const size_t kind = static_cast<size_t>(KindOf(rewardType));
  // With fewer colours than kinds, the icon and amount are already set and the cell keeps the tint
  // it had.
  if (kind >= bg_Color.size()) return;
  const engine::Color tint = bg_Color[kind];
  // The alpha of bg_Color is not used for the backgrounds: the first is opaque and the later ones
  // get 0.56. The particles take the colour whole.
  for (size_t i = 0; i < bg.size(); ++i)
    if (engine::Image* image = bg[i].Get()) image->color = {tint.r, tint.g, tint.b, i == 0 ? 1.0f : kSecondBgAlpha};
  if (engine::ParticleSystem* particles = particleSystem.Get()) particles->startColor = engine::ColorRange(tint);
}

void RewardListUI::Describe(engine::Fields& fields) { fields("uiItem", uiItem)("allItems", allItems); }

void RewardListUI::Initialized(GiftList giftData, bool isTween) {
  std::vector<Row> rows;
  for (GiftData& gift : giftData) rows.push_back({gift.rewardType, gift.Icon(), gift.amount});
  Fill(rows, isTween);
}

void RewardListUI::Initialized(const std::vector<GiftEvent>& giftData, bool isTween) {
  std::vector<Row> rows;
  for (const GiftEvent& gift : giftData)
    rows.push_back({gift.eventRewardType, ItemData::Hub().GetIcon(gift.eventRewardType), gift.amount});
  Fill(rows, isTween);
}

void RewardListUI::Fill(const std::vector<Row>& rows, bool isTween) {
  UIItem* cellTemplate = uiItem.Get();
  if (!cellTemplate) return;
  cellTemplate->Obj().SetActive(false);
  const glm::vec3 fullScale = cellTemplate->Obj().LocalScale();
  // Covers the rows to show as well as cells left from a longer list. With 2 rows and 5 cells, n
  // is 5: cells 0 and 1 are filled and 2 to 4 hidden. With 5 rows and 2 cells, three more are
  // cloned.
  const size_t n = std::max(rows.size(), allItems.size());
  for (size_t i = 0; i < n; ++i) {
    if (i >= rows.size()) {
      if (UIItem* cell = allItems[i].Get()) cell->Obj().SetActive(false);
      continue;
    }
    if (i >= allItems.size()) allItems.emplace_back(engine::Instantiate(*cellTemplate, cellTemplate->Obj().Parent()));
    UIItem* cell = allItems[i].Get();
    if (!cell) continue;
    cell->Initialized(rows[i].type, rows[i].icon, rows[i].amount);
    cell->Obj().SetActive(true);
    if (isTween) {
      // Zeroed at once because cell i waits 0.2 x i seconds; otherwise later cells would stand at
      // full size until their turn. Cell 3 starts at 0.6 s and ends at 0.85 s.
      cell->Obj().SetLocalScale(glm::vec3(0.0f, 0.0f, fullScale.z));
      engine::Tweens::Scale(&cell->Obj(), fullScale, kGrowSeconds)
          .Ease(engine::EaseKind::OutBack)
          .Delay(kGrowStagger * static_cast<float>(i))
          .RealTime();
    }
  }
}

void GiftDataMonoUI::Describe(engine::Fields& fields) { fields("Bg", Bg)("Icon", Icon)("amountText", amountText); }
