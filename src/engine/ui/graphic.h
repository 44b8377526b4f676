#pragma once
// The base of everything an interface draws (images, texts): a colour, a tint that controls
// set at run time (a pressed button darkens), and whether a pointer can hit it.
//
// A graphic whose raycastTarget is on takes pointer hits inside its rectangle, even when it is
// fully transparent: an invisible full-screen image is how a popup blocks what lies under it.

#include <glm/vec2.hpp>

#include "engine/core/component.h"
#include "engine/ui/ui_painter.h"

namespace engine {

class Object;
class RectTransform;

/// What painting one graphic needs to know.
struct UiPaintContext {
  UiPainter& painter;
  float alpha = 1.0f;  // canvas groups above, multiplied
  UiRect clip;         // canvas pixels; the screen, or the masks above
};

/// A local rectangle of an object put into canvas pixels as the painter takes it.
struct UiPlacement {
  UiRect rect;  // before rotation, about `pivot`
  float rotation = 0.0f;
  glm::vec2 pivot{0.0f};
  glm::vec2 scale{1.0f};  // signed: negative mirrors
  bool mirrorX = false, mirrorY = false;

  static UiPlacement Of(const Object& object, const UiRect& local);
  /// A point of the object's local space, before rotation.
  glm::vec2 Map(glm::vec2 local) const { return pivot + local * scale; }
};

class Graphic : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnCreate() override;

  /// Draws into the painter; changes nothing.
  virtual void Paint(const UiPaintContext& context) const = 0;

  RectTransform* Rect() const;
  /// Colour, tint and the canvas groups' alpha together.
  Color DrawColor(float alpha) const;
  /// Set by controls for their look (pressed, disabled); multiplies the colour.
  void SetTint(Color tint) { tint_ = tint; }
  Color Tint() const { return tint_; }
  bool IsRaycastTarget() const { return raycastTarget; }

  Color color = colors::kWhite;
  bool raycastTarget = true;

 private:
  Color tint_ = colors::kWhite;
};

}  // namespace engine
