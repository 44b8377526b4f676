#pragma once
// A canvas: the root of one screen-space interface, scaled to the window.
//
// Layouts are made for a reference resolution (1280x720 canvas units). The scale from canvas
// units to window pixels blends matching the width (0) and matching the height (1) in log space:
//   scale = exp(lerp(log(w / refW), log(h / refH), match))
// so 4:3 and 21:9 windows both keep the layout whole at 0.5. The canvas object's local scale is
// that factor, which makes world positions under it canvas pixels (y up, origin bottom-left).
// Canvases draw in ascending sortingOrder (ties in the order they came alive) and are hit-tested
// the other way round.
//
// Safe-area insets (notches, rounded corners) are a property of the canvas in canvas units; a
// SafeArea component fits its rectangle inside them.

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/core/component.h"

namespace engine {

class RectTransform;

class Canvas : public Component {
 public:
  static float ScaleFor(glm::vec2 screenPixels, glm::vec2 referenceResolution, float match);

  void Describe(Fields& fields) override;
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  /// Window pixels per canvas unit, as of the last layout.
  float ScaleFactor() const { return scale_; }
  /// The canvas's size in canvas units.
  glm::vec2 Size() const { return size_; }
  /// Left, bottom, right and top insets of the safe area, in canvas units.
  glm::vec4 SafeAreaInsets() const { return safeInsets_; }
  RectTransform& Rect() const;

  /// Fits the canvas to a window (the layout pass).
  void ApplyScreen(glm::vec2 screenPixels, glm::vec4 safeInsetPixels);

  glm::vec2 referenceResolution{1280.0f, 720.0f};
  float matchWidthOrHeight = 0.5f;
  int sortingOrder = 0;

 private:
  float scale_ = 1.0f;
  glm::vec2 size_{1280.0f, 720.0f};
  glm::vec4 safeInsets_{0.0f};
};

/// Keeps its rectangle over the canvas's safe area; put it on a full-screen child of the canvas.
class SafeArea : public Component {
 public:
  /// Places the rectangle inside the insets (the layout pass, before the rectangle is applied).
  void Fit(RectTransform& rect, const Canvas& canvas) const;
};

}  // namespace engine
