/*
 * Works out how large interface objects would like to be and places children in rows, columns or
 * grids. Measuring is recursive: PreferredSizeOf asks an object's group, which asks
 * PreferredSizeOf about the children it controls, so nested groups add up from the inside out.
 * Placing goes the other way: a group reads its own present size, picks sizes and positions for
 * its participants and hands each one to Place. Measuring changes no rectangle, so a parent may
 * ask at any time. The fitter joins the two by measuring an object and then writing the result to
 * its rectangle.
 */
#include "engine/ui/layout_group.h"

#include <algorithm>
#include <cmath>

#include "engine/core/component_types.h"
#include "engine/core/object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace engine {

ENGINE_COMPONENT(LayoutElement);
ENGINE_COMPONENT(HorizontalLayoutGroup);
ENGINE_COMPONENT(VerticalLayoutGroup);
ENGINE_COMPONENT(GridLayoutGroup);
ENGINE_COMPONENT(ContentSizeFitter);

void RectPadding::Describe(Fields& fields) {
  fields("left", left);
  fields("right", right);
  fields("top", top);
  fields("bottom", bottom);
}

void LayoutElement::Describe(Fields& fields) {
  fields("preferredWidth", preferredWidth);
  fields("preferredHeight", preferredHeight);
  fields("ignoreLayout", ignoreLayout);
}

// Later sources overwrite earlier ones: the rectangle's size is the fallback, an enabled group or
// else an enabled text replaces it, and an enabled LayoutElement has the last word. Only the text
// uses wrapWidth; a group measures itself against its own present width.
glm::vec2 PreferredSizeOf(const Object& object, float wrapWidth) {
  glm::vec2 size(0.0f);
  if (const RectTransform* rect = object.GetComponent<RectTransform>()) size = rect->Size();
  const LayoutGroup* group = object.GetComponent<LayoutGroup>();
  const Text* text = object.GetComponent<Text>();
  if (group && group->Enabled())
    size = group->PreferredSize();
  else if (text && text->Enabled())
    size = text->PreferredSize(wrapWidth);
  if (const LayoutElement* element = object.GetComponent<LayoutElement>(); element && element->Enabled()) {
    // Each axis is overridden separately, so an element may fix the width and leave the height
    // measured. Zero is a real override; negative values leave the measurement alone.
    if (element->preferredWidth >= 0.0f) size.x = element->preferredWidth;
    if (element->preferredHeight >= 0.0f) size.y = element->preferredHeight;
  }
  return size;
}

void LayoutGroup::Describe(Fields& fields) {
  fields("padding", padding);
  fields("childAlignment", childAlignment);
}

// Measuring and placing both start from this list, which keeps a group's preferred size in step
// with what it lays out. A disabled LayoutElement cannot exclude its child, and a child without a
// RectTransform is passed over.
std::vector<RectTransform*> LayoutGroup::Participants() const {
  std::vector<RectTransform*> children;
  for (Object* child : Obj().Children()) {
    if (!child->ActiveInHierarchy()) continue;
    const LayoutElement* element = child->GetComponent<LayoutElement>();
    if (element && element->Enabled() && element->ignoreLayout) continue;
    if (RectTransform* rect = child->GetComponent<RectTransform>()) children.push_back(rect);
  }
  return children;
}

void LayoutGroup::Place(RectTransform& child, glm::vec2 fromTopLeft, glm::vec2 size) {
  const glm::vec2 corner(0.0f, 1.0f);
  // With both anchors on one point the reference area is empty, so sizeDelta is the size itself
  // and the position counts from the parent's top-left corner. SetAnchors recomputes the rectangle
  // even for equal values, hence the test here; the two setters below make that test themselves.
  if (child.AnchorMin() != corner || child.AnchorMax() != corner) child.SetAnchors(corner, corner);
  child.SetSizeDelta(size);
  const glm::vec2 pivot = child.Pivot();
  // Turns a y-down offset of the child's top-left corner into the y-up position of its pivot. For
  // an offset of (10, 20), a size of (100, 40) and a centred pivot this gives (60, -40).
  child.SetAnchoredPosition({fromTopLeft.x + pivot.x * size.x, -(fromTopLeft.y + (1.0f - pivot.y) * size.y)});
}

// ---------------------------------------------------------------------------------------------

void LinearLayoutGroup::Describe(Fields& fields) {
  LayoutGroup::Describe(fields);
  // The direction is not among the fields because the constructor of the row or column type fixes
  // it.
  fields("spacing", spacing);
  fields("controlChildWidth", controlChildWidth);
  fields("controlChildHeight", controlChildHeight);
}

// Starts from the child's present size and replaces only the controlled axes. Across the line a
// controlled child fills `inner`, the group's size less padding; along the line it gets its
// preferred size.
glm::vec2 LinearLayoutGroup::ChildSize(const RectTransform& child, glm::vec2 inner) const {
  glm::vec2 size = child.Size();
  if (vertical_) {
    if (controlChildWidth) size.x = inner.x;
    // The width must be settled first, since the height of wrapped text depends on it.
    if (controlChildHeight) size.y = PreferredSizeOf(child.Obj(), size.x).y;
  } else {
    if (controlChildHeight) size.y = inner.y;
    if (controlChildWidth) size.x = PreferredSizeOf(child.Obj(), 0.0f).x;
  }
  return size;
}

void LinearLayoutGroup::LayoutChildren(RectTransform& self) {
  const std::vector<RectTransform*> children = Participants();
  if (children.empty()) return;
  const glm::vec2 inner = self.Size() - padding.Total();
  const int along = vertical_ ? 1 : 0;
  const int across = 1 - along;
  std::vector<glm::vec2> sizes;
  sizes.reserve(children.size());
  // The return on an empty list above matters here: size() is unsigned, and size() - 1 would wrap
  // round at zero. Gaps lie only between children, so three children have two.
  float total = spacing * static_cast<float>(children.size() - 1);
  for (const RectTransform* child : children) {
    // All sizes are measured before anything is placed, because the first position depends on the
    // total length.
    sizes.push_back(ChildSize(*child, inner));
    total += sizes.back()[along];
  }
  const glm::vec2 align = AlignFactors(childAlignment);
  const glm::vec2 start(padding.left, padding.top);
  float cursor = start[along] + (inner[along] - total) * align[along];
  for (size_t i = 0; i < children.size(); ++i) {
    glm::vec2 at;
    at[along] = cursor;
    // Across the line each child is aligned on its own, so children of different sizes may start
    // at different places.
    at[across] = start[across] + (inner[across] - sizes[i][across]) * align[across];
    Place(*children[i], at, sizes[i]);
    cursor += sizes[i][along] + spacing;
  }
}

// Sums the children along the line and takes the largest across it, then adds gaps and padding. A
// column with heights 20 and 30, spacing 5 and padding of 4 above and below wants 20 + 30 + 5 + 8
// = 63. Without participants only the padding remains.
glm::vec2 LinearLayoutGroup::PreferredSize() const {
  const std::vector<RectTransform*> children = Participants();
  const RectTransform* self = GetComponent<RectTransform>();
  const glm::vec2 inner = (self ? self->Size() : glm::vec2(0.0f)) - padding.Total();
  const int along = vertical_ ? 1 : 0;
  const int across = 1 - along;
  glm::vec2 size(0.0f);
  for (const RectTransform* child : children) {
    glm::vec2 childSize = ChildSize(*child, inner);
    // Across the line, a controlled child would like its own preferred size, not the group's.
    const bool controlsAcross = vertical_ ? controlChildWidth : controlChildHeight;
    // ChildSize filled this axis with the group's present size. Keeping that would make the group
    // ask for the size it already has, so it could never shrink to its content. The length along
    // the line still comes from the present inner size.
    if (controlsAcross) childSize[across] = PreferredSizeOf(child->Obj(), 0.0f)[across];
    size[along] += childSize[along];
    size[across] = std::max(size[across], childSize[across]);
  }
  if (!children.empty()) size[along] += spacing * static_cast<float>(children.size() - 1);
  return size + padding.Total();
}

// ---------------------------------------------------------------------------------------------

void GridLayoutGroup::Describe(Fields& fields) {
  LayoutGroup::Describe(fields);
  fields("cellSize", cellSize);
  fields("spacing", spacing);
  fields("constraint", constraint);
  fields("constraintCount", constraintCount);
}

int GridLayoutGroup::ColumnsFor(size_t count, float width) const {
  const int n = static_cast<int>(count);
  // A constraintCount below one counts as one, which also keeps the division below away from zero.
  const int fixed = std::max(1, constraintCount);
  switch (constraint) {
    case GridConstraint::FixedColumnCount: return fixed;
    // Division rounded up: seven children in three rows need (7 + 2) / 3 = 3 columns.
    case GridConstraint::FixedRowCount: return std::max(1, (n + fixed - 1) / fixed);
    default: {
      const float inner = width - padding.Total().x;
      // c columns need c cells and c - 1 gaps, so one extra gap is added to the width before
      // dividing by cell plus gap. A width of 320 with cells of 100 and gaps of 10 gives 330 / 110
      // = 3. The small addition keeps rounding error from dropping a column that fits exactly.
      const int fit = static_cast<int>(std::floor((inner + spacing.x + 0.001f) / (cellSize.x + spacing.x)));
      return std::max(1, fit);
    }
  }
}

void GridLayoutGroup::LayoutChildren(RectTransform& self) {
  const std::vector<RectTransform*> children = Participants();
  if (children.empty()) return;
  const int columns = ColumnsFor(children.size(), self.Size().x);
  // A single unfilled row is aligned by the columns it occupies, not by all that would fit.
  const int used = std::min(columns, static_cast<int>(children.size()));
  const int rows = (static_cast<int>(children.size()) + columns - 1) / columns;
  const glm::vec2 block(static_cast<float>(used) * cellSize.x + static_cast<float>(used - 1) * spacing.x,
                        static_cast<float>(rows) * cellSize.y + static_cast<float>(rows - 1) * spacing.y);
  const glm::vec2 inner = self.Size() - padding.Total();
  const glm::vec2 align = AlignFactors(childAlignment);
  // The block of cells is aligned as a whole; a short last row keeps to the block's left side.
  const glm::vec2 origin = glm::vec2(padding.left, padding.top) + (inner - block) * align;
  for (size_t i = 0; i < children.size(); ++i) {
    // Indices fill row by row: with three columns, child 4 goes to column 1 of row 1.
    const int column = static_cast<int>(i) % columns;
    const int row = static_cast<int>(i) / columns;
    const glm::vec2 at = origin + glm::vec2(static_cast<float>(column), static_cast<float>(row)) * (cellSize + spacing);
    Place(*children[i], at, cellSize);
  }
}

glm::vec2 GridLayoutGroup::PreferredSize() const {
  const size_t count = Participants().size();
  if (count == 0) return padding.Total();
  const RectTransform* self = GetComponent<RectTransform>();
  int columns = ColumnsFor(count, self ? self->Size().x : 0.0f);
  if (constraint == GridConstraint::Flexible)
    columns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
  columns = std::min(columns, static_cast<int>(count));
  const int rows = (static_cast<int>(count) + columns - 1) / columns;
  // A flexible grid is as wide as it wants but as tall as its present width makes it.
  const int rowsNow =
      constraint == GridConstraint::Flexible && self
          ? (static_cast<int>(count) + ColumnsFor(count, self->Size().x) - 1) / ColumnsFor(count, self->Size().x)
          : rows;
  // Width and height may come from different column counts. Seven flexible children in a width
  // that now fits two columns ask for three cells across but four down, until the width changes
  // and the grid is measured again.
  return padding.Total() +
         glm::vec2(static_cast<float>(columns) * cellSize.x + static_cast<float>(columns - 1) * spacing.x,
                   static_cast<float>(rowsNow) * cellSize.y + static_cast<float>(rowsNow - 1) * spacing.y);
}

// ---------------------------------------------------------------------------------------------

void ContentSizeFitter::Describe(Fields& fields) {
  fields("horizontalFit", horizontalFit);
  fields("verticalFit", verticalFit);
}

// Width goes before height, and the setter updates the rectangle at once, so the second
// measurement already sees the new width. In the opposite order, text or a flexible grid would get
// a height that belongs to its old width.
void ContentSizeFitter::Fit(RectTransform& rect) const {
  if (horizontalFit == SizeFitMode::Unconstrained && verticalFit == SizeFitMode::Unconstrained) return;
  glm::vec2 preferred = PreferredSizeOf(Obj(), 0.0f);
  if (horizontalFit == SizeFitMode::PreferredSize)
    rect.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, preferred.x);
  if (verticalFit == SizeFitMode::PreferredSize) {
    // Wrapped text is as tall as the width it now has makes it.
    preferred = PreferredSizeOf(Obj(), rect.Size().x);
    rect.SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, preferred.y);
  }
}

}  // namespace engine
