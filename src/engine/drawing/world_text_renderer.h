#pragma once
// Draws the WorldText on the same object (damage numbers, labels over units) through the object's
// world matrix, from the glyph pages that the text was laid out with.
//
//   "WorldText": { "text": "-248", "size": 0.6, "outlineWidth": 0.06 },
//   "WorldTextRenderer": { "sortingLayer": "Front" }

#include "engine/drawing/renderable.h"

namespace engine {

class WorldTextRenderer : public Renderable {
 public:
  void Submit(const DrawContext& context) const override;
};

}  // namespace engine
