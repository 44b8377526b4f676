#pragma once
// A sprite drawn into the object's rectangle: stretched, nine-sliced, tiled or partly filled
// (health bars, cool-down dials). An empty sprite name draws a plain rectangle of the colour.

#include <string>

#include "engine/drawing/sprite_asset.h"
#include "engine/ui/graphic.h"

namespace engine {

class Image : public Graphic {
 public:
  void Describe(Fields& fields) override;
  void Paint(const UiPaintContext& context) const override;

  void SetFillAmount(float amount);

  Asset<SpriteAsset> sprite;  // "set/part"; data that names a missing sprite fails to load
  ImageType type = ImageType::Simple;
  ImageFillMethod fillMethod = ImageFillMethod::Horizontal;
  ImageFillOrigin fillOrigin = ImageFillOrigin::Left;
  float fillAmount = 1.0f;
  bool fillClockwise = true;
  bool preserveAspect = false;
  float sliceScale = 1.0f;  // border and tile size multiplier, over the canvas scale
};

}  // namespace engine
