/*
 * Feeds the tech list and keeps the progress bar under the cells in view. Initialized sizes and
 * scrolls the list and hooks up its events, after which ProvideData fills each cell the list
 * binds. The bar spans the run of shown cells and its fill is a share of that run, so scrolling
 * changes both. After a purchase UITech calls LerpFillBar and RefreshAll, which leave the scroll
 * position alone.
 */
#include "screens/tech/tech_scroll_view.h"

#include <fmt/format.h>
#include <algorithm>

#include "data/tech/tech_data.h"
#include "engine/core/component_types.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/loop_scroll_list.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/ui_system.h"
#include "screens/tech/tech_item.h"
#include "screens/tech/ui_tech.h"

ENGINE_COMPONENT(TechScrollView);

void TechScrollView::Describe(engine::Fields& fields) {
  fields("list", list)("hideBgSprites", hideBgSprites)("ralityBgSprites", ralityBgSprites)("fill", fill);
  fields("fillBar", fillBar);
}

void TechScrollView::Initialized() {
  engine::LoopScrollList* cells = list.Get();
  if (!cells) return;
  const int count = static_cast<int>(TechData::Hub().allDataInfos.size());
  cells->SetItemCount(count);
  // The list sizes its content as it lays out: scrolling to the start cell needs that size, or the
  // scroll area would first pull the content back as if it were short.
  GetScene().System<engine::UiSystem>().Layout();
  // A negative last index starts the list at cell 0.
  cells->ScrollToIndex(std::max(TechData::lastActiveTechIndex(), 0));
  // Initialized can run more than once on the same list; a second set of listeners would handle
  // each event twice.
  if (!subscribed_) {
    subscribed_ = true;
    cells->onBind.AddListener(*this, [this](int idx, engine::Object& cell) { ProvideData(cell, idx); });
    if (engine::ScrollRect* scroll = cells->Obj().GetComponent<engine::ScrollRect>())
      scroll->onValueChanged.AddListener(*this, [this](glm::vec2) { OnValueChange(); });
  }
  // Comes after the bind listener is added, so that this pass reaches ProvideData.
  cells->RefreshItems();
  if (engine::RectTransform* bar = fillBar.Get()) fillBarRoot = engine::Ref<engine::RectTransform>(bar->ParentRect());
  RefreshFillBar();
}

void TechScrollView::ProvideData(engine::Object& cell, int idx) {
  const auto& techs = TechData::Hub().allDataInfos;
  if (idx < 0 || idx >= static_cast<int>(techs.size())) return;
  cell.SetName(fmt::format("{}", idx));
  if (TechItem* item = cell.GetComponent<TechItem>())
    item->Initialized(idx, techs[static_cast<size_t>(idx)], hideBgSprites, ralityBgSprites);
}

void TechScrollView::OnValueChange() {
  RefreshFillBar();
  if (UITech* screen = UITech::Cached()) screen->HideTechInf();
}

std::pair<int, int> TechScrollView::ShownSpan() const {
  const engine::LoopScrollList* cells = list.Get();
  if (!cells) return {0, 0};
  const auto shown = cells->ShownItems();
  if (shown.empty()) return {0, 0};
  // Takes the lowest index found, so the order in which the list reports its cells does not
  // matter.
  int first = shown.front().first;
  for (const auto& [index, item] : shown) first = std::min(first, index);
  return {first, static_cast<int>(shown.size())};
}

float TechScrollView::FillTarget() const {
  const auto [s, n] = ShownSpan();
  const int a = TechData::lastActiveTechIndex();
  // With five cells shown from index 3 and tech 5 bought last, the fill is (5 - 3) / 5 = 0.4. A
  // last index of 12 would give 1.8, which is cut to 1.
  if (n <= 0 || s >= a) return 0.0f;
  return std::min(1.0f, static_cast<float>(a - s) / static_cast<float>(n));
}

void TechScrollView::PlaceFillBar() {
  const auto span = ShownSpan();
  // Stored for OnFrame, which compares it with the present span to notice a new run of cells.
  placedSpan_ = span;
  engine::RectTransform* bar = fillBar.Get();
  const engine::RectTransform* root = fillBarRoot.Get();
  const engine::LoopScrollList* cells = list.Get();
  if (!bar || !root || !cells) return;
  const engine::Object* first = nullptr;
  for (const auto& [index, item] : cells->ShownItems())
    if (index == span.first) first = item;
  if (!first) return;
  // The bar is positioned in its parent's space, so the cell's position is converted into that
  // space first.
  const glm::vec2 local = root->PixelToLocal(glm::vec2(first->Position()));
  bar->SetAnchoredPositionX(local.x);
  // Five shown cells make the bar 5 * 406 = 2030 units wide.
  bar->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, static_cast<float>(span.second) * kCellPitch);
}

void TechScrollView::RefreshFillBar() {
  PlaceFillBar();
  // A fill still running would overwrite the amount set below on its next step.
  engine::Tweens::Kill(fillTw);
  if (engine::Image* image = fill.Get()) image->SetFillAmount(FillTarget());
}

void TechScrollView::LerpFillBar() {
  engine::Image* image = fill.Get();
  if (!image) return;
  const float target = FillTarget();
  const auto [s, n] = ShownSpan();
  engine::Tweens::Kill(fillTw);
  // Nothing in view counts towards the fill, so the bar empties at once without a tween.
  if (n <= 0 || s >= TechData::lastActiveTechIndex()) {
    image->SetFillAmount(0.0f);
    return;
  }
  // Starts from the amount drawn now, so a purchase made during an earlier fill carries on from
  // there. The step looks the image up through the Ref each time instead of keeping a raw pointer.
  fillTw = engine::Tweens::Float(this, image->fillAmount, target, kFillSeconds, [ref = fill](float value) {
             if (engine::Image* bar = ref.Get()) bar->SetFillAmount(value);
           }).RealTime();
}

void TechScrollView::RefreshAll() {
  const engine::LoopScrollList* cells = list.Get();
  if (!cells) return;
  // Cells out of view need no redraw, since ProvideData fills them when they are bound.
  for (const auto& [index, item] : cells->ShownItems())
    if (TechItem* cell = item->GetComponent<TechItem>()) cell->Refresh(hideBgSprites, ralityBgSprites);
}

// A running purchase fill is left to finish here, because RefreshFillBar would cut it short.
void TechScrollView::OnFrame() {
  // The list lays its cells out after the frame's events: place the bar once it has, and again
  // whenever another run of cells comes into view.
  if (ShownSpan() != placedSpan_ && !engine::Tweens::IsActive(fillTw.Id())) RefreshFillBar();
}
