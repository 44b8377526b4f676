#pragma once
// Automatic layout: groups that place their children in a row, a column or a grid, elements
// that state a preferred size, and a fitter that sizes a rectangle to its content.
//
// The layout pass visits the tree from the top. On each object a ContentSizeFitter first sizes
// the rectangle to its preferred size (from its layout group or its text), then the rectangle is
// placed, then a layout group places the children: it sets their anchors to its top-left corner
// and their positions and sizes, in sibling order, skipping inactive children and those whose
// LayoutElement says ignoreLayout.

#include <glm/vec2.hpp>

#include <vector>

#include "engine/core/component.h"
#include "engine/text/text_layout.h"

namespace engine {

class Object;
class RectTransform;

/// Implemented by components that place their object's children during the layout pass.
class LayoutController {
 public:
  virtual ~LayoutController() = default;
  virtual void LayoutChildren(RectTransform& self) = 0;
};

struct RectPadding {
  float left = 0.0f, right = 0.0f, top = 0.0f, bottom = 0.0f;
  void Describe(Fields& fields);
  glm::vec2 Total() const { return {left + right, top + bottom}; }
};

/// Overrides the preferred size that layout groups and fitters see; -1 keeps the measured one.
class LayoutElement : public Component {
 public:
  void Describe(Fields& fields) override;

  float preferredWidth = -1.0f;
  float preferredHeight = -1.0f;
  bool ignoreLayout = false;
};

/// The size an object would like: a LayoutElement's, else its layout group's, else its text's
/// (wrapped at `wrapWidth`), else its rectangle's present size.
glm::vec2 PreferredSizeOf(const Object& object, float wrapWidth);

class LayoutGroup : public Component, public LayoutController {
 public:
  void Describe(Fields& fields) override;
  virtual glm::vec2 PreferredSize() const = 0;

  RectPadding padding;
  TextAlign childAlignment = TextAlign::UpperLeft;

 protected:
  /// The children that take part, in sibling order.
  std::vector<RectTransform*> Participants() const;
  /// Puts a child's rectangle at (x, y) from the group's top-left corner (y down), sized `size`.
  static void Place(RectTransform& child, glm::vec2 fromTopLeft, glm::vec2 size);
};

/// A row (horizontal) or a column (vertical) of children.
class LinearLayoutGroup : public LayoutGroup {
 public:
  explicit LinearLayoutGroup(bool vertical) : vertical_(vertical) {}
  void Describe(Fields& fields) override;
  void LayoutChildren(RectTransform& self) override;
  glm::vec2 PreferredSize() const override;

  float spacing = 0.0f;
  bool controlChildWidth = false;   // along a column: fill the width; along a row: preferred width
  bool controlChildHeight = false;  // along a row: fill the height; along a column: preferred height

 private:
  glm::vec2 ChildSize(const RectTransform& child, glm::vec2 inner) const;
  bool vertical_;
};

class HorizontalLayoutGroup : public LinearLayoutGroup {
 public:
  HorizontalLayoutGroup() : LinearLayoutGroup(false) {}
};

class VerticalLayoutGroup : public LinearLayoutGroup {
 public:
  VerticalLayoutGroup() : LinearLayoutGroup(true) {}
};

ENGINE_ENUM(GridConstraint, uint8_t, Flexible, FixedColumnCount, FixedRowCount)

/// Cells of one size in rows from the top-left corner, left to right.
class GridLayoutGroup : public LayoutGroup {
 public:
  void Describe(Fields& fields) override;
  void LayoutChildren(RectTransform& self) override;
  glm::vec2 PreferredSize() const override;
  /// Columns for `count` children in a group this wide.
  int ColumnsFor(size_t count, float width) const;

  glm::vec2 cellSize{100.0f, 100.0f};
  glm::vec2 spacing{0.0f, 0.0f};
  GridConstraint constraint = GridConstraint::Flexible;
  int constraintCount = 2;
};

ENGINE_ENUM(SizeFitMode, uint8_t, Unconstrained, PreferredSize)

/// Sizes its rectangle to the preferred size of its content, per axis.
class ContentSizeFitter : public Component {
 public:
  void Describe(Fields& fields) override;
  void Fit(RectTransform& rect) const;

  SizeFitMode horizontalFit = SizeFitMode::Unconstrained;
  SizeFitMode verticalFit = SizeFitMode::Unconstrained;
};

}  // namespace engine
