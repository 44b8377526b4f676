/*
 * Sizes a canvas to the window and registers it with the UI system while enabled. ApplyScreen
 * takes the blended scale from ScaleFor, then derives size and insets in canvas units from it, and
 * SafeArea's Fit reads those insets, so it has to run after ApplyScreen.
 */
#include "engine/ui/canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/scene.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"

namespace engine {

ENGINE_COMPONENT(Canvas);
ENGINE_COMPONENT(SafeArea);

// Averages the two ratios as logarithms, so doubling one and halving the other cancel out. A
// 5120x720 window against 1280x720 at match 0.5 has ratios 4 and 1 and gives 2. An empty window
// gives 1, which keeps log and later divisions finite.
float Canvas::ScaleFor(glm::vec2 screenPixels, glm::vec2 referenceResolution, float match) {
  if (screenPixels.x <= 0.0f || screenPixels.y <= 0.0f || referenceResolution.x <= 0.0f ||
      referenceResolution.y <= 0.0f)
    return 1.0f;
  const float t = std::clamp(match, 0.0f, 1.0f);
  const float byWidth = std::log(screenPixels.x / referenceResolution.x);
  const float byHeight = std::log(screenPixels.y / referenceResolution.y);
  return std::exp(byWidth + (byHeight - byWidth) * t);
}

void Canvas::Describe(Fields& fields) {
  fields("referenceResolution", referenceResolution);
  fields("matchWidthOrHeight", matchWidthOrHeight);
  fields("sortingOrder", sortingOrder);
}

void Canvas::OnCreate() {
  // Rect() dereferences this component without a check.
  if (!GetComponent<RectTransform>()) Obj().AddComponent<RectTransform>();
}

void Canvas::OnEnable() { GetScene().System<UiSystem>().AddCanvas(this); }

void Canvas::OnDisable() {
  if (UiSystem* ui = GetScene().FindSystem<UiSystem>()) ui->RemoveCanvas(this);
}

RectTransform& Canvas::Rect() const { return *GetComponent<RectTransform>(); }

void Canvas::ApplyScreen(glm::vec2 screenPixels, glm::vec4 safeInsetPixels) {
  scale_ = ScaleFor(screenPixels, referenceResolution, matchWidthOrHeight);
  size_ = screenPixels / scale_;
  safeInsets_ = safeInsetPixels / scale_;
  Object& object = Obj();
  const glm::vec3 wanted(scale_, scale_, 1.0f);
  // The transform is written only where it differs, and z is kept.
  if (object.LocalScale() != wanted) object.SetLocalScale(wanted);
  if (object.LocalPosition().x != 0.0f || object.LocalPosition().y != 0.0f)
    object.SetLocalPosition(glm::vec3(0.0f, 0.0f, object.LocalPosition().z));
  if (object.LocalRotation() != 0.0f) object.SetLocalRotation(0.0f);
  if (RectTransform* rect = GetComponent<RectTransform>()) rect->SetAsCanvasRoot(size_);
}

void SafeArea::Fit(RectTransform& rect, const Canvas& canvas) const {
  const glm::vec4 insets = canvas.SafeAreaInsets();
  rect.Stretch({insets.x, insets.y}, {insets.z, insets.w});
}

}  // namespace engine
