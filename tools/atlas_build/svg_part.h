#pragma once
// One SVG part of an art set, rendered at the set's scale. The art may carry two marker
// elements that are measured and never drawn: id="pivot" (its centre is the sprite's pivot) and
// id="slice" (a rectangle over the part that can stretch when the sprite is 9-sliced).

#include <optional>
#include <string>

#include "atlas_image.h"

namespace atlas {

struct SliceBorders {
  float left = 0.0f;  // SVG pixels from each edge of the part to the stretchable centre
  float bottom = 0.0f;
  float right = 0.0f;
  float top = 0.0f;
};

struct SvgPart {
  std::string name;
  std::string path;
  float scale = 1.0f;   // texels per SVG pixel
  RgbaImage image;      // the part at scale, straight alpha, markers hidden
  float pivotX = 0.0f;  // pivot in texels from the image's top-left corner
  float pivotY = 0.0f;
  std::optional<SliceBorders> slice;
};

/// Loads and renders path. Returns an error text that starts with the file's path, or empty.
std::string RenderSvgPart(const std::string& path, const std::string& name, float scale, SvgPart& out);

}  // namespace atlas
