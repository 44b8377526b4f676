/*
 * Turns an image's settings and its object's placement into one sprite draw for the painter, after
 * leaving early when nothing would show.
 */
#include "engine/ui/image.h"

#include <algorithm>
#include <cmath>

#include "engine/core/component_types.h"
#include "engine/core/object.h"
#include "engine/ui/rect_transform.h"

namespace engine {

ENGINE_COMPONENT(Image);

void Image::Describe(Fields& fields) {
  Graphic::Describe(fields);
  fields("sprite", sprite);
  fields("type", type);
  fields("fillMethod", fillMethod);
  fields("fillOrigin", fillOrigin);
  fields("fillAmount", fillAmount);
  fields("fillClockwise", fillClockwise);
  fields("preserveAspect", preserveAspect);
  fields("sliceScale", sliceScale);
}

void Image::SetFillAmount(float amount) { fillAmount = std::clamp(amount, 0.0f, 1.0f); }

void Image::Paint(const UiPaintContext& context) const {
  const RectTransform* rect = Rect();
  if (!rect) return;
  const Color drawn = DrawColor(context.alpha);
  if (drawn.a <= 0.0f) return;
  if (type == ImageType::Filled && fillAmount <= 0.0f) return;
  // Bounds and clip are both in canvas pixels, so an image wholly outside its masks or the screen
  // costs no draw.
  if (!rect->PixelBounds().Overlaps(context.clip)) return;
  const UiPlacement placed = UiPlacement::Of(Obj(), rect->Rect());
  UiSpriteDraw draw;
  draw.sprite = sprite.path;
  draw.rect = placed.rect;
  draw.rotation = placed.rotation;
  draw.pivot = placed.pivot;
  draw.mirrorX = placed.mirrorX;
  draw.mirrorY = placed.mirrorY;
  draw.color = drawn;
  draw.type = type;
  // Takes the size of the horizontal scale without its sign, since mirroring travels in the flags
  // above. A scale of -2 with sliceScale 1.5 gives 3.
  draw.pixelScale = std::fabs(placed.scale.x) * sliceScale;
  draw.fillMethod = fillMethod;
  draw.fillOrigin = fillOrigin;
  // Fields can be set without SetFillAmount, so the range is enforced here again.
  draw.fillAmount = std::clamp(fillAmount, 0.0f, 1.0f);
  draw.fillClockwise = fillClockwise;
  draw.preserveAspect = preserveAspect;
  context.painter.DrawSprite(draw);
}

}  // namespace engine
