/*
 * Gives images and world renderers one common face and builds sprite switching, tinting and
 * blinking on top of it. ImageChange looks up or attaches its two displays in OnCreate, and its
 * calls then go through those pointers to the image or renderer on the same object. Apart from
 * that, one component waits out a delay before it lays a group out again, and another turns the
 * device's safe area into an anchor. Where an object lacks the component to act on, most calls
 * here do nothing.
 */
#include "framework/ui/small_components.h"

#include <stdexcept>

#include "engine/base/log.h"
#include "engine/core/component_types.h"
#include "engine/core/fields.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/drawing/sprite_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

ENGINE_COMPONENT(ImageDisplay);
ENGINE_COMPONENT(SpriteRendererDisplay);
ENGINE_COMPONENT(ImageChange);
ENGINE_COMPONENT(RefreshLayoutGroup);
ENGINE_COMPONENT(CanvasPropertyOverrider);

namespace {

constexpr float kBlinkSeconds = 0.3f;

// The world renderer and the interface image are told apart by the name their kits register.
SpriteDisplay* FindDisplay(engine::Object& object, bool interfaceImage) {
  // ImageDisplay has "Image" in its name and SpriteRendererDisplay has not, so a new display type
  // must keep to this naming to be found as the right kind.
  for (SpriteDisplay* display : object.GetComponents<SpriteDisplay>()) {
    bool isImage = display->TypeName().find("Image") != std::string_view::npos;
    if (isImage == interfaceImage) return display;
  }
  return nullptr;
}

/// The display of this kind on the object, added over the object's own image or renderer.
SpriteDisplay* DisplayOf(engine::Object& object, bool interfaceImage) {
  // The lookup comes first so that a second call returns the display already attached instead of
  // adding another. Null means that the object has neither a display of this kind nor the
  // component to put one over.
  if (SpriteDisplay* display = FindDisplay(object, interfaceImage)) return display;
  if (interfaceImage && object.GetComponent<engine::Image>()) return object.AddComponent<ImageDisplay>();
  if (!interfaceImage && object.GetComponent<engine::SpriteRenderer>())
    return object.AddComponent<SpriteRendererDisplay>();
  return nullptr;
}

}  // namespace

void ImageDisplay::OnEnable() {
  if (auto* image = Obj().GetComponent<engine::Image>()) image->SetEnabled(true);
}
void ImageDisplay::OnDisable() {
  // This is how ChangeImageUI hides an empty slot: it disables the display, and the display passes
  // that on to the image.
  if (auto* image = Obj().GetComponent<engine::Image>()) image->SetEnabled(false);
}
void ImageDisplay::ShowSprite(const std::string& spritePath) {
  if (auto* image = Obj().GetComponent<engine::Image>()) image->sprite = spritePath;
}
void ImageDisplay::SetColor(const engine::Color& color) {
  if (auto* image = Obj().GetComponent<engine::Image>()) image->color = color;
}
void ImageDisplay::SetNativeSize() {
  auto* image = Obj().GetComponent<engine::Image>();
  auto* rect = Obj().GetComponent<engine::RectTransform>();
  if (!image || !rect) return;
  // The size comes from the sprite set at this moment, so ShowSprite has to run before this; with
  // no sprite asset the rectangle keeps its size.
  if (const engine::SpriteAsset* art = image->sprite.Get()) rect->SetSizeDelta(art->entry.size);
}

void SpriteRendererDisplay::OnEnable() {
  if (auto* renderer = Obj().GetComponent<engine::SpriteRenderer>()) renderer->SetEnabled(true);
}
void SpriteRendererDisplay::OnDisable() {
  if (auto* renderer = Obj().GetComponent<engine::SpriteRenderer>()) renderer->SetEnabled(false);
}
void SpriteRendererDisplay::ShowSprite(const std::string& spritePath) {
  if (auto* renderer = Obj().GetComponent<engine::SpriteRenderer>()) renderer->sprite = spritePath;
}
void SpriteRendererDisplay::SetColor(const engine::Color& color) {
  if (auto* renderer = Obj().GetComponent<engine::SpriteRenderer>()) renderer->color = color;
}

void ImageChange::Describe(engine::Fields& fields) { fields("listSprite", listSprite); }

void ImageChange::OnCreate() {
  // A display assigned before creation is kept; only a null pointer is looked up.
  if (!tmp) tmp = DisplayOf(Obj(), true);
  if (!mSpriteRenderer) mSpriteRenderer = DisplayOf(Obj(), false);
}

void ImageChange::ChangeImage(int index) {
  if (!mSpriteRenderer) return;
  if (index < 0) throw std::out_of_range("ImageChange: negative sprite index");
  // With three sprites, index 7 becomes 2. With an empty list, index 0 becomes -1, which the
  // second check turns into an exception before the list is read.
  if (index >= static_cast<int>(listSprite.size())) index = static_cast<int>(listSprite.size()) - 1;
  if (index < 0) throw std::out_of_range("ImageChange: no sprites");
  mSpriteRenderer->ShowSprite(listSprite[static_cast<size_t>(index)]);
  // The callback gets the index after clamping, the one really shown.
  if (changeCallBack) changeCallBack(index);
}

void ImageChange::ChangeImageUI(int ind, bool navetiveSize) {
  // Looked up again here because the image may have been added after OnCreate, or OnCreate may not
  // have run yet.
  if (!tmp) tmp = DisplayOf(Obj(), true);
  if (!tmp) return;
  // A negative index turns into a huge size_t, so at() throws for it as it does for one past the
  // end.
  const std::string& sprite = listSprite.at(static_cast<size_t>(ind));
  if (sprite.empty()) {
    tmp->SetEnabled(false);
    // An empty slot ends here, so changeCallBack is not called for it.
    return;
  }
  // Enabled again on each call, since an earlier empty slot may have left the image hidden.
  tmp->SetEnabled(true);
  tmp->ShowSprite(sprite);
  if (changeCallBack) changeCallBack(ind);
  if (navetiveSize) tmp->SetNativeSize();
}

void ImageChange::ChangeAll(int index, bool UI) {
  if (UI)
    ChangeImageUI(index, false);
  else
    ChangeImage(index);
  // Each child applies the index to its own list. On the world path a child with two sprites shows
  // its last one for index 4; on the interface path it throws, and the children after it are not
  // reached.
  for (engine::Object* child : Obj().Children()) {
    if (ImageChange* other = child->GetComponent<ImageChange>()) {
      if (UI)
        other->ChangeImageUI(index, false);
      else
        other->ChangeImage(index);
    }
  }
}

void ImageChange::SetDefautColor() { SetColorAll(engine::Color{1.0f, 1.0f, 1.0f, 1.0f}); }

void ImageChange::SetColorAll(const engine::Color& color) {
  if (mSpriteRenderer) mSpriteRenderer->SetColor(color);
  // A child without a world renderer has nothing to tint and is passed over.
  for (engine::Object* child : Obj().Children()) {
    // FindDisplay only looks and attaches nothing, so a child is tinted once it carries a display
    // for its renderer.
    if (SpriteDisplay* display = FindDisplay(*child, false)) display->SetColor(color);
  }
}

void ImageChange::FadeIn() {
  ChangeImage(1);
  // FadeIn and FadeOut each schedule the other, so the blinking keeps itself going until the
  // pending call is cancelled.
  Invoke("FadeOut", kBlinkSeconds, [this] { FadeOut(); });
}

void ImageChange::FadeOut() {
  ChangeImage(0);
  Invoke("FadeIn", kBlinkSeconds, [this] { FadeIn(); });
}

void RefreshLayoutGroup::OnCreate() { group = Obj().GetComponent<LayoutTarget>(); }

void RefreshLayoutGroup::OnEnable() {
  if (refreshOnEnable) StartRoutine(Refresh(delay));
}

void RefreshLayoutGroup::Describe(engine::Fields& fields) {
  fields("refreshOnEnable", refreshOnEnable);
  fields("delay", delay);
}

engine::Routine RefreshLayoutGroup::Refresh(float wait) {
  co_await engine::Seconds(wait);
  // The group is looked up once, in OnCreate; an object without one waits out the delay and then
  // does nothing.
  if (!group) co_return;
  // Both axes are measured before either is placed, as the placing passes rely on the measured
  // sizes.
  group->CalculateLayoutInputHorizontal();
  group->CalculateLayoutInputVertical();
  group->SetLayoutVertical();
  group->SetLayoutHorizontal();
}

void CanvasPropertyOverrider::UpdateCanvasProperty() {
  if (!isSafeCanvas) return;
  const SafeArea& area = deviceSafeArea;
  const float width = deviceScreenWidth;
  engine::Log::Info("screen : xMax{}, xMin{}, x{}", area.xMax, fmt::format("({}, {})", area.xMin, area.yMin), width);
  // Until the host has set a width there is nothing to divide by, and the anchor stays as it was.
  if (width <= 0.0f) return;
  // With a width of 2000 and xMax of 1900 the right side loses 100 pixels, and the left anchor
  // becomes 1 - 0.95 = 0.05.
  anchorMin = {1.0f - area.xMax / width, 0.0f};
}

void CanvasPropertyOverrider::RunOnAndroidUiThread(std::function<void()> target) {
  // Without a current scene there is no queue to post to, so the action runs at once, within this
  // call.
  if (engine::Scene* scene = engine::Scene::Current())
    scene->PostToMainThread(std::move(target));
  else if (target)
    target();
}
