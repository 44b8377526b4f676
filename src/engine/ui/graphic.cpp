/*
 * Places graphics in canvas pixels and mixes their final colour.
 */
#include "engine/ui/graphic.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/ui/rect_transform.h"

namespace engine {

// Negative scale swaps the mapped corners: pivot 100, scale -2 and local x from -10 to 30 map to
// 120 and 40. Sorting restores 40 to 120, and the mirror flag keeps the flip. Rotation is passed
// on separately, not applied to the rectangle.
UiPlacement UiPlacement::Of(const Object& object, const UiRect& local) {
  UiPlacement p;
  const glm::vec3 world = object.Position();
  const glm::vec3 scale = object.LossyScale();
  p.pivot = {world.x, world.y};
  p.scale = {scale.x, scale.y};
  p.rotation = object.Rotation();
  const glm::vec2 a = p.Map(local.Min());
  const glm::vec2 b = p.Map(local.Max());
  p.rect = UiRect::FromMinMax({std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)});
  p.mirrorX = scale.x < 0.0f;
  p.mirrorY = scale.y < 0.0f;
  return p;
}

void Graphic::Describe(Fields& fields) {
  fields("color", color);
  fields("raycastTarget", raycastTarget);
}

void Graphic::OnCreate() {
  if (!GetComponent<RectTransform>()) Obj().AddComponent<RectTransform>();
}

RectTransform* Graphic::Rect() const { return GetComponent<RectTransform>(); }

Color Graphic::DrawColor(float alpha) const {
  Color c = color * tint_;
  c.a *= alpha;
  return c;
}

}  // namespace engine
