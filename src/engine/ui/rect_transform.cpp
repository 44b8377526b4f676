/*
 * Turns anchors, pivot, position and size delta into a rectangle around the pivot and a local
 * position for the object. Setters store their value and go through Reapply, which picks the
 * parent rectangle to use and calls Apply, where the calculation is done. Apply remembers the
 * rectangle it was given, so an object without a parent RectTransform can be recomputed later. A
 * canvas root stands outside this: its rectangle is set directly and Apply leaves it alone. Corner
 * and hit-test queries read the finished rectangle through the object's transform.
 */
#include "engine/ui/rect_transform.h"

#include <cmath>

#include "engine/core/object.h"
#include "engine/ui/canvas.h"

namespace engine {

ENGINE_COMPONENT(RectTransform);

void RectTransform::Describe(Fields& fields) {
  fields("anchorMin", anchorMin_);
  fields("anchorMax", anchorMax_);
  fields("pivot", pivot_);
  fields("anchoredPosition", anchoredPosition_);
  fields("sizeDelta", sizeDelta_);
}

void RectTransform::SetAnchorMin(glm::vec2 value) {
  anchorMin_ = value;
  Reapply();
}

void RectTransform::SetAnchorMax(glm::vec2 value) {
  anchorMax_ = value;
  Reapply();
}

// Stores both anchors before recomputing, so no rectangle is made from one new and one old anchor.
void RectTransform::SetAnchors(glm::vec2 min, glm::vec2 max) {
  anchorMin_ = min;
  anchorMax_ = max;
  Reapply();
}

void RectTransform::SetPivot(glm::vec2 value) {
  pivot_ = value;
  Reapply();
}

void RectTransform::SetAnchoredPosition(glm::vec2 value) {
  if (anchoredPosition_ == value) return;
  anchoredPosition_ = value;
  Reapply();
}

void RectTransform::SetSizeDelta(glm::vec2 value) {
  if (sizeDelta_ == value) return;
  sizeDelta_ = value;
  Reapply();
}

// Falls back to the rectangle last passed to Apply, and to zero if there has been none.
glm::vec2 RectTransform::ParentSize() const {
  if (RectTransform* parent = ParentRect()) return parent->Size();
  return placed_ ? parentRect_.Size() : glm::vec2(0.0f);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  const int i = static_cast<int>(axis);
  glm::vec2 delta = sizeDelta_;
  // Solves Apply's size formula for the delta. With anchors at 0 and 1 in a parent 400 wide, a
  // width of 300 needs a delta of -100; with coinciding anchors the delta is the size. The result
  // holds for the parent's present size, so stretched anchors still follow later parent changes.
  delta[i] = size - (anchorMax_[i] - anchorMin_[i]) * ParentSize()[i];
  SetSizeDelta(delta);
}

void RectTransform::SetSize(glm::vec2 size) {
  SetSizeWithCurrentAnchors(Axis::Horizontal, size.x);
  SetSizeWithCurrentAnchors(Axis::Vertical, size.y);
}

void RectTransform::Stretch(glm::vec2 insetMin, glm::vec2 insetMax) {
  anchorMin_ = {0.0f, 0.0f};
  anchorMax_ = {1.0f, 1.0f};
  sizeDelta_ = -(insetMin + insetMax);
  // The pivot's place moves with each inset by the pivot's share of it.
  anchoredPosition_ = insetMin * (glm::vec2(1.0f) - pivot_) - insetMax * pivot_;
  Reapply();
}

void RectTransform::OnCreate() { Reapply(); }

// Prefers the parent's present rectangle over the remembered one. Only this rectangle is
// recomputed, not those of its children.
void RectTransform::Reapply() {
  if (root_) return;
  if (RectTransform* parent = ParentRect())
    Apply(parent->Rect());
  else if (placed_)
    Apply(parentRect_);
  else
    Apply(UiRect{});
}

void RectTransform::Apply(const UiRect& parentRect) {
  parentRect_ = parentRect;
  placed_ = true;
  if (root_) return;
  const glm::vec2 parentSize = parentRect.Size();
  // The parent's rectangle is relative to the parent's pivot, so this point, and the pivot derived
  // from it, are already in the parent's local space.
  const glm::vec2 areaMin = parentRect.Min() + anchorMin_ * parentSize;
  const glm::vec2 areaMax = parentRect.Min() + anchorMax_ * parentSize;
  const glm::vec2 size = (areaMax - areaMin) + sizeDelta_;
  const glm::vec2 pivotAt = areaMin + (areaMax - areaMin) * pivot_ + anchoredPosition_;
  rect_ = {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
  Object& object = Obj();
  const glm::vec3& local = object.LocalPosition();
  // Writes the position only when it differs, and keeps the object's own z.
  if (local.x != pivotAt.x || local.y != pivotAt.y) object.SetLocalPosition(glm::vec3(pivotAt, local.z));
}

// From here on Apply and Reapply return early, so a new canvas size has to come through this
// method again. The zero pivot makes local coordinates count from the bottom-left corner.
void RectTransform::SetAsCanvasRoot(glm::vec2 size) {
  root_ = true;
  placed_ = true;
  pivot_ = {0.0f, 0.0f};
  anchorMin_ = anchorMax_ = {0.0f, 0.0f};
  sizeDelta_ = size;
  rect_ = {0.0f, 0.0f, size.x, size.y};
}

std::array<glm::vec2, 4> RectTransform::WorldCorners() const {
  const Object& object = Obj();
  const glm::vec2 min = rect_.Min();
  const glm::vec2 max = rect_.Max();
  return {object.TransformPoint(min), object.TransformPoint({min.x, max.y}), object.TransformPoint(max),
          object.TransformPoint({max.x, min.y})};
}

std::array<glm::vec2, 4> RectTransform::CanvasCorners() const {
  std::array<glm::vec2, 4> corners = WorldCorners();
  // Without a canvas above, the corners stay in world space.
  if (Canvas* canvas = GetCanvas()) {
    const Object& root = canvas->Obj();
    for (glm::vec2& corner : corners) corner = root.InverseTransformPoint(corner);
  }
  return corners;
}

UiRect RectTransform::PixelBounds() const {
  const std::array<glm::vec2, 4> corners = WorldCorners();
  // Starting from a real corner rather than zero keeps the origin out of the bounds. All four
  // corners are needed because rotation can make any of them the extreme one.
  glm::vec2 low = corners[0], high = corners[0];
  for (const glm::vec2& c : corners) {
    low = {std::min(low.x, c.x), std::min(low.y, c.y)};
    high = {std::max(high.x, c.x), std::max(high.y, c.y)};
  }
  return UiRect::FromMinMax(low, high);
}

glm::vec2 RectTransform::PixelToLocal(glm::vec2 pixel) const { return Obj().InverseTransformPoint(pixel); }

bool RectTransform::ContainsPixel(glm::vec2 pixel) const {
  const glm::vec3 scale = Obj().LossyScale();
  // A zero scale has no inverse, so this test must come before PixelToLocal.
  if (scale.x == 0.0f || scale.y == 0.0f) return false;
  return rect_.width > 0.0f && rect_.height > 0.0f && rect_.Contains(PixelToLocal(pixel));
}

Canvas* RectTransform::GetCanvas() const {
  // A canvas inside another is an ordinary part of the outer one.
  Canvas* found = nullptr;
  // The walk begins at this object and continues to the top, so the outermost canvas wins.
  for (const Object* o = &Obj(); o; o = o->Parent()) {
    if (Canvas* canvas = o->GetComponent<Canvas>()) found = canvas;
  }
  return found;
}

// Looks only at the direct parent; a plain object in between breaks the chain of rectangles.
RectTransform* RectTransform::ParentRect() const {
  Object* parent = Obj().Parent();
  return parent ? parent->GetComponent<RectTransform>() : nullptr;
}

}  // namespace engine
