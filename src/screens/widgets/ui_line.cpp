/*
 * Maps the points to canvas space, draws one tiled strip per pair of neighbours, then one cap per
 * point. A single point gives a cap and no strip.
 */
#include "screens/widgets/ui_line.h"

#include <cmath>

#include "engine/core/component_types.h"
#include "engine/core/object.h"
#include "engine/ui/rect_transform.h"

ENGINE_COMPONENT(UILineRenderer);

void UILineRenderer::Describe(engine::Fields& fields) {
  Graphic::Describe(fields);
  fields("points", points)("thickness", thickness)("sprite", sprite)("spriteHeight", spriteHeight);
  fields("capSprite", capSprite)("capSize", capSize);
}

void UILineRenderer::Paint(const engine::UiPaintContext& context) const {
  const engine::RectTransform* rect = Rect();
  if (!rect || points.empty()) return;
  const engine::Color drawn = DrawColor(context.alpha);
  if (drawn.a <= 0.0f) return;
  const engine::UiPlacement placed = engine::UiPlacement::Of(Obj(), rect->Rect());
  // Widths and cap sizes follow the horizontal scale alone; the absolute value keeps them positive
  // on a mirrored object.
  const float scale = std::fabs(placed.scale.x);
  // Points are relative to the rectangle's pivot, as anchored positions of children are.
  auto toCanvas = [&](glm::vec2 p) { return placed.Map(p); };
  for (size_t i = 0; i + 1 < points.size(); ++i) {
    const glm::vec2 a = toCanvas(points[i]);
    const glm::vec2 b = toCanvas(points[i + 1]);
    const glm::vec2 d = b - a;
    const float length = std::sqrt(d.x * d.x + d.y * d.y);
    // Two equal neighbouring points have no direction to draw along; their caps are still drawn.
    if (length <= 0.0f) continue;
    const glm::vec2 mid = (a + b) * 0.5f;
    engine::UiSpriteDraw strip;
    strip.sprite = sprite;
    // The strip is laid out flat around the midpoint and then turned about it. From (0, 0) to (3,
    // 4) the length is 5, the middle (1.5, 2) and the angle about 53 degrees.
    strip.rect = {mid.x - length * 0.5f, mid.y - thickness * scale * 0.5f, length, thickness * scale};
    strip.pivot = mid;
    strip.rotation = std::atan2(d.y, d.x) * 57.29578f;
    strip.color = drawn;
    strip.type = engine::ImageType::Tiled;
    // Fits the sprite's height to the thickness: 16 over 32 at scale 1 gives 0.5. spriteHeight
    // divides here, so it must not be zero.
    strip.pixelScale = scale * thickness / spriteHeight;
    context.painter.DrawSprite(strip);
  }
  if (capSprite.empty()) return;
  for (const glm::vec2& p : points) {
    const glm::vec2 c = toCanvas(p);
    const float size = capSize * scale;
    engine::UiSpriteDraw cap;
    cap.sprite = capSprite;
    cap.rect = {c.x - size * 0.5f, c.y - size * 0.5f, size, size};
    cap.pivot = c;
    cap.color = drawn;
    context.painter.DrawSprite(cap);
  }
}
