#pragma once
// The rectangle of an interface object, placed in its parent's rectangle by anchors.
//
// Anchors (0..1 of the parent's rectangle, min and max) fix a reference area in the parent; the
// object's size is that area plus sizeDelta, and its pivot sits at the area's pivot point plus
// anchoredPosition. All in canvas units, y up. The rectangle is kept relative to the pivot, and
// the object's local position is set to the pivot's place in the parent, so drawing and hit
// testing go through the ordinary object transform (its rotation and scale included; a scale
// changes the picture, never the layout).
//
// Setters take effect at once against the parent's last rectangle; UiSystem::Layout brings the
// children along on the next pass.

#include <glm/vec2.hpp>

#include <array>

#include "engine/core/component.h"
#include "engine/ui/ui_painter.h"

namespace engine {

class Canvas;

class RectTransform : public Component {
 public:
  enum class Axis { Horizontal = 0, Vertical = 1 };

  void Describe(Fields& fields) override;
  /// A rectangle loaded from data takes its size at once, before any layout pass: a layout group
  /// reads its new children's sizes.
  void OnCreate() override;

  // The layout's data.
  glm::vec2 AnchorMin() const { return anchorMin_; }
  glm::vec2 AnchorMax() const { return anchorMax_; }
  glm::vec2 Pivot() const { return pivot_; }
  glm::vec2 AnchoredPosition() const { return anchoredPosition_; }
  glm::vec2 SizeDelta() const { return sizeDelta_; }
  void SetAnchorMin(glm::vec2 value);
  void SetAnchorMax(glm::vec2 value);
  void SetAnchors(glm::vec2 min, glm::vec2 max);
  void SetPivot(glm::vec2 value);
  void SetAnchoredPosition(glm::vec2 value);
  void SetAnchoredPositionX(float x) { SetAnchoredPosition({x, anchoredPosition_.y}); }
  void SetAnchoredPositionY(float y) { SetAnchoredPosition({anchoredPosition_.x, y}); }
  void SetSizeDelta(glm::vec2 value);
  /// Makes the size along an axis `size`, whatever the anchors stretch.
  void SetSizeWithCurrentAnchors(Axis axis, float size);
  void SetSize(glm::vec2 size);
  /// Stretches over the whole parent, inset by `left, bottom` and `right, top`.
  void Stretch(glm::vec2 insetMin = {0.0f, 0.0f}, glm::vec2 insetMax = {0.0f, 0.0f});

  // The result.
  /// The rectangle relative to the pivot, in canvas units.
  const UiRect& Rect() const { return rect_; }
  glm::vec2 Size() const { return rect_.Size(); }
  /// Corners in canvas pixels (bottom-left, top-left, top-right, bottom-right).
  std::array<glm::vec2, 4> WorldCorners() const;
  /// Corners in canvas units from the canvas's bottom-left corner.
  std::array<glm::vec2, 4> CanvasCorners() const;
  /// The smallest axis-aligned rectangle around the corners, in canvas pixels.
  UiRect PixelBounds() const;
  bool ContainsPixel(glm::vec2 pixel) const;
  /// A point in canvas pixels, in this rectangle's units relative to its pivot.
  glm::vec2 PixelToLocal(glm::vec2 pixel) const;
  /// The canvas above, or nullptr.
  Canvas* GetCanvas() const;
  RectTransform* ParentRect() const;

  /// Places the rectangle in the parent's rectangle (the layout pass).
  void Apply(const UiRect& parentRect);
  /// Makes this the root rectangle of a canvas: origin at the bottom-left corner.
  void SetAsCanvasRoot(glm::vec2 size);

 private:
  void Reapply();
  glm::vec2 ParentSize() const;

  glm::vec2 anchorMin_{0.5f, 0.5f};
  glm::vec2 anchorMax_{0.5f, 0.5f};
  glm::vec2 pivot_{0.5f, 0.5f};
  glm::vec2 anchoredPosition_{0.0f, 0.0f};
  glm::vec2 sizeDelta_{100.0f, 100.0f};

  UiRect rect_{-50.0f, -50.0f, 100.0f, 100.0f};
  UiRect parentRect_;
  bool placed_ = false;
  bool root_ = false;
};

}  // namespace engine
