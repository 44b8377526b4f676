#pragma once
// A long list in a scroll area that keeps only the visible rows: item objects are copied from a
// template as needed, parked when they scroll out and bound again to the index they show next.
// A thousand entries cost the dozen rows on screen.
//
// Put it next to a ScrollRect. The template is an (inactive) object whose size along the list
// gives the row's size; across the list it keeps its own anchors (stretch it to fill the width).
// Rows are placed from the content's top (vertical) or left (horizontal) edge, padding first.
// onBind(index, item) fills a row; it runs when a row comes into view and for every shown row
// after SetItemCount or RefreshItems.

#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_events.h"
#include "engine/ui/ui_state.h"

namespace engine {

class ScrollRect;

class LoopScrollList : public Component, public LayoutController {
 public:
  void Describe(Fields& fields) override;
  void OnStart() override;
  void LayoutChildren(RectTransform& self) override;

  int ItemCount() const { return itemCount; }
  void SetItemCount(int count);
  /// Binds every shown row again (the data changed).
  void RefreshItems() { state_->rebindAll = true; }
  /// Scrolls so that this row is at the start of the view.
  void ScrollToIndex(int index);
  /// The rows shown now, by index.
  std::vector<std::pair<int, Object*>> ShownItems() const;
  /// Item objects made so far (shown and parked).
  int CreatedCount() const { return state_->created; }

  Ref<ScrollRect> scrollRect;  // the ScrollRect on this object when unset
  Ref<RectTransform> itemTemplate;
  int itemCount = 0;
  float spacing = 0.0f;
  RectPadding padding;
  bool vertical = true;
  UiEvent<int, Object&> onBind;

 private:
  ScrollRect* Scroll() const;
  float ItemSize() const;
  void Place(RectTransform& item, int index) const;

  struct Shown {
    int index;
    Ref<Object> item;
  };
  struct Runtime {
    std::vector<Shown> shown;
    std::vector<Ref<Object>> parked;
    int created = 0;
    bool rebindAll = false;
  };
  UiState<Runtime> state_;
};

}  // namespace engine
