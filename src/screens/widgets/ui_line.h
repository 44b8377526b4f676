#pragma once
// UILineRenderer draws a path through points of its own rectangle's space (anchored positions of
// its siblings, say) as a chain of sprite strips with a round cap at every point: the road that
// joins the level buttons on the adventure map.

#include <glm/vec2.hpp>

#include <string>
#include <vector>

#include "engine/ui/graphic.h"

class UILineRenderer : public engine::Graphic {
 public:
  UILineRenderer() { raycastTarget = false; }

  void Describe(engine::Fields& fields) override;
  void Paint(const engine::UiPaintContext& context) const override;

  std::vector<glm::vec2> points;
  float thickness = 16.0f;
  std::string sprite;          // the strip, tiled along each segment
  float spriteHeight = 32.0f;  // its height in sprite pixels, which the thickness spans
  std::string capSprite;       // drawn round each point; empty for none
  float capSize = 24.0f;
};
