/*
 * Shows a long list with a small set of reused row objects. Each layout pass sizes the content for
 * the full item count, works out which indices overlap the view, parks rows outside that range and
 * fills the gaps from parked rows or new copies of the template. SetItemCount and the refresh flag
 * only record a change; rows are created, moved and bound in the next LayoutChildren. A live row
 * object is held either as shown with an index or as parked, and an index is shown at most once.
 */
#include "engine/ui/loop_scroll_list.h"

#include <algorithm>
#include <cmath>

#include "engine/core/component_types.h"
#include "engine/core/object.h"
#include "engine/core/template.h"
#include "engine/ui/scroll_rect.h"

namespace engine {

ENGINE_COMPONENT(LoopScrollList);

void LoopScrollList::Describe(Fields& fields) {
  fields("scrollRect", scrollRect);
  fields("itemTemplate", itemTemplate);
  fields("itemCount", itemCount);
  fields("spacing", spacing);
  fields("padding", padding);
  fields("vertical", vertical);
}

void LoopScrollList::OnStart() {
  // The template is a pattern, never a row of its own.
  if (RectTransform* pattern = itemTemplate.Get(); pattern && pattern->Obj().ActiveSelf())
    pattern->Obj().SetActive(false);
}

ScrollRect* LoopScrollList::Scroll() const {
  if (ScrollRect* s = scrollRect.Get()) return s;
  return GetComponent<ScrollRect>();
}

// Reads sizeDelta because Place puts both anchors on one point along the list, where sizeDelta
// equals the row's size. Without a template the size is zero.
float LoopScrollList::ItemSize() const {
  const RectTransform* pattern = itemTemplate.Get();
  return pattern ? pattern->SizeDelta()[vertical ? 1 : 0] : 0.0f;
}

void LoopScrollList::SetItemCount(int count) {
  itemCount = std::max(0, count);
  // Existing rows may stand for different data after a count change, so they are bound again even
  // if their index stays in view.
  state_->rebindAll = true;
}

// Needs a live template, which LayoutChildren checks before calling. Along the list the anchors
// are pinned to the content's leading edge; across it the template's anchors, size and position
// are kept.
void LoopScrollList::Place(RectTransform& item, int index) const {
  const RectTransform& pattern = *itemTemplate.Get();
  const float size = ItemSize();
  const float along = static_cast<float>(index) * (size + spacing);
  if (vertical) {
    item.SetAnchors({pattern.AnchorMin().x, 1.0f}, {pattern.AnchorMax().x, 1.0f});
    item.SetSizeDelta({pattern.SizeDelta().x, size});
    // With a size of 40, spacing 10, top padding 5 and a centred pivot, row 3 starts 5 + 150 = 155
    // below the top, and its pivot sits at -175.
    item.SetAnchoredPosition(
        {pattern.AnchoredPosition().x, -(padding.top + along) - (1.0f - pattern.Pivot().y) * size});
  } else {
    item.SetAnchors({0.0f, pattern.AnchorMin().y}, {0.0f, pattern.AnchorMax().y});
    item.SetSizeDelta({size, pattern.SizeDelta().y});
    item.SetAnchoredPosition({padding.left + along + pattern.Pivot().x * size, pattern.AnchoredPosition().y});
  }
}

void LoopScrollList::LayoutChildren(RectTransform&) {
  ScrollRect* scroll = Scroll();
  RectTransform* pattern = itemTemplate.Get();
  RectTransform* content = scroll ? scroll->content.Get() : nullptr;
  RectTransform* view = scroll ? scroll->Viewport() : nullptr;
  if (!content || !view || !pattern) return;
  const float size = ItemSize();
  const float step = size + spacing;
  const float start = vertical ? padding.top : padding.left;
  const float end = vertical ? padding.bottom : padding.right;
  const float length =
      itemCount > 0 ? start + end + static_cast<float>(itemCount) * size + static_cast<float>(itemCount - 1) * spacing
                    : start + end;
  // The length must be set before the view is measured, because the span below counts from the
  // content's edges. A thousand rows of 40 with gaps of 10 and padding of 5 at both ends make
  // 50000.
  content->SetSizeWithCurrentAnchors(vertical ? RectTransform::Axis::Vertical : RectTransform::Axis::Horizontal,
                                     length);

  // The view's span measured from the content's leading edge (its top, or its left).
  int first = 0, last = -1;
  if (itemCount > 0 && step > 0.0f) {
    const Object& contentObject = content->Obj();
    // Going through world space brings the view's corners into the content's units, whatever scale
    // lies between them.
    const glm::vec2 viewMin = contentObject.InverseTransformPoint(view->Obj().TransformPoint(view->Rect().Min()));
    const glm::vec2 viewMax = contentObject.InverseTransformPoint(view->Obj().TransformPoint(view->Rect().Max()));
    const UiRect box = content->Rect();
    float near = 0.0f, far = 0.0f;
    if (vertical) {
      near = box.Max().y - std::max(viewMin.y, viewMax.y);
      far = box.Max().y - std::min(viewMin.y, viewMax.y);
    } else {
      near = std::min(viewMin.x, viewMax.x) - box.Min().x;
      far = std::max(viewMin.x, viewMax.x) - box.Min().x;
    }
    // Scrolled by 120 in a view 200 high, with a start of 5 and a step of 50, the rows run from
    // floor(115 / 50) = 2 to floor(315 / 50) = 6. The limits keep indices inside the list when the
    // content is pulled past an end.
    first = std::max(0, static_cast<int>(std::floor((near - start) / step)));
    last = std::min(itemCount - 1, static_cast<int>(std::floor((far - start) / step)));
  }

  Runtime& s = state_.value;
  // Park rows that went out of view.
  std::vector<Shown> kept;
  for (Shown& row : s.shown) {
    Object* item = row.item.Get();
    // A row object destroyed elsewhere is dropped here, and its index is filled again below if it
    // is in range.
    if (!item) continue;
    if (row.index >= first && row.index <= last) {
      kept.push_back(row);
    } else {
      item->SetActive(false);
      s.parked.push_back(row.item);
    }
  }
  s.shown = std::move(kept);
  // The flag is cleared before the handlers run, so a refresh requested from inside onBind is kept
  // for the next pass.
  const bool rebind = std::exchange(s.rebindAll, false);
  for (int index = first; index <= last; ++index) {
    auto it = std::find_if(s.shown.begin(), s.shown.end(), [index](const Shown& r) { return r.index == index; });
    Object* item = nullptr;
    bool fresh = false;
    if (it != s.shown.end()) {
      item = it->item.Get();
    } else {
      // Parked objects may have been destroyed meanwhile; dead references are discarded until a
      // live one turns up.
      while (!s.parked.empty() && !item) {
        item = s.parked.back().Get();
        s.parked.pop_back();
      }
      if (!item) {
        item = Instantiate(pattern->Obj(), &content->Obj());
        if (!item) return;
        item->SetName(pattern->Obj().Name());
        ++s.created;
      }
      // Parked rows are inactive, and so are copies of the inactive template.
      item->SetActive(true);
      s.shown.push_back({index, Ref<Object>(item)});
      fresh = true;
    }
    // Rows that stayed in view are placed too, so changes to spacing, padding or template size
    // reach them without a new binding.
    if (RectTransform* rect = item->GetComponent<RectTransform>()) Place(*rect, index);
    if (fresh || rebind) onBind.Invoke(index, *item);
  }
}

void LoopScrollList::ScrollToIndex(int index) {
  ScrollRect* scroll = Scroll();
  RectTransform* content = scroll ? scroll->content.Get() : nullptr;
  if (!content) return;
  // The inner max keeps the upper bound from falling below zero in an empty list, as std::clamp
  // requires.
  const float along = (vertical ? padding.top : padding.left) +
                      static_cast<float>(std::clamp(index, 0, std::max(0, itemCount - 1))) * (ItemSize() + spacing);
  // Leftover speed would otherwise carry the content away from the row.
  scroll->StopMovement();
  // Content anchored at the view's leading edge moves by the distance to the row.
  glm::vec2 position = content->AnchoredPosition();
  if (vertical)
    position.y = along;
  else
    position.x = -along;
  // Writes the position directly, so the ScrollRect's onValueChanged is not raised here. A row
  // near the end may put the content past its limit; a ScrollRect that restricts movement brings
  // it back in its own frame step.
  content->SetAnchoredPosition(position);
}

std::vector<std::pair<int, Object*>> LoopScrollList::ShownItems() const {
  std::vector<std::pair<int, Object*>> items;
  for (const Shown& row : state_->shown) {
    if (Object* item = row.item.Get()) items.emplace_back(row.index, item);
  }
  // Rows are appended as they come into view, so after scrolling back the stored order is not the
  // index order.
  std::sort(items.begin(), items.end());
  return items;
}

}  // namespace engine
