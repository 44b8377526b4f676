#pragma once
// Small components that screens carry: a sprite switcher, a delayed layout refresh, a safe-area fit
// for a canvas, and the record of an effect played on a skeleton event. They act on the displays
// through the small faces below, which the drawing and interface kits implement (sprite renderer,
// image, layout group, rectangle), so their logic stands apart from any layout.

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/routine.h"

/// Something that shows one sprite: a world sprite renderer or an interface image.
class SpriteDisplay : public engine::Component {
 public:
  virtual void ShowSprite(const std::string& spritePath) = 0;
  virtual void SetColor(const engine::Color& color) = 0;
  /// Interface images only: fits the rectangle to the sprite's own size.
  virtual void SetNativeSize() {}
};

/// A layout group's two passes per axis.
class LayoutTarget : public engine::Component {
 public:
  virtual void CalculateLayoutInputHorizontal() = 0;
  virtual void CalculateLayoutInputVertical() = 0;
  virtual void SetLayoutVertical() = 0;
  virtual void SetLayoutHorizontal() = 0;
};

/// An interface image as a SpriteDisplay; disabling the display hides the image.
class ImageDisplay : public SpriteDisplay {
 public:
  void OnEnable() override;
  void OnDisable() override;
  void ShowSprite(const std::string& spritePath) override;
  void SetColor(const engine::Color& color) override;
  void SetNativeSize() override;
};

/// A world sprite renderer as a SpriteDisplay.
class SpriteRendererDisplay : public SpriteDisplay {
 public:
  void OnEnable() override;
  void OnDisable() override;
  void ShowSprite(const std::string& spritePath) override;
  void SetColor(const engine::Color& color) override;
};

/// Swaps its sprite among a list (star and icon displays). An empty path is an empty slot. It
/// shows through the object's interface image or world sprite, adding the display for each.
class ImageChange : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  void OnCreate() override;
  /// On the world renderer: an index past the end shows the last sprite; a negative one throws.
  void ChangeImage(int index);
  /// On the interface image: an empty slot hides it; an index outside the list throws.
  void ChangeImageUI(int ind, bool navetiveSize);
  /// Itself, then each direct child that has an ImageChange, in child order.
  void ChangeAll(int index, bool UI);
  void SetDefautColor();
  void SetColorAll(const engine::Color& color);
  /// Blinks between sprites 1 and 0, 0.3 s each, until StopFade.
  void Fade() { FadeIn(); }
  void FadeIn();
  void FadeOut();
  void StopFade() { CancelAllInvokes(); }

  std::vector<std::string> listSprite;
  std::function<void(int)> changeCallBack;
  SpriteDisplay* mSpriteRenderer = nullptr;  // the world renderer on this object
  SpriteDisplay* tmp = nullptr;              // the interface image on this object
};

/// Lays a layout group out again after a delay each time it is enabled.
class RefreshLayoutGroup : public engine::Component {
 public:
  void OnCreate() override;
  void OnEnable() override;
  void Describe(engine::Fields& fields) override;
  engine::Routine Refresh(float wait);

  bool refreshOnEnable = false;
  float delay = 0.0f;  // game seconds
  LayoutTarget* group = nullptr;
};

/// The device's safe area, pixels.
struct SafeArea {
  float xMin = 0.0f, yMin = 0.0f, xMax = 0.0f, yMax = 0.0f;
};

/// Moves a canvas's left edge in by the part of the width that the device's safe area cuts off on the
/// right.
class CanvasPropertyOverrider : public engine::Component {
 public:
  /// The device's safe area and screen width, set by the host.
  static inline SafeArea deviceSafeArea;
  static inline float deviceScreenWidth = 0.0f;
  static inline int navigationBarHeight = 0;  // pixels, 0 until measured

  void OnStart() override { UpdateCanvasProperty(); }
  void UpdateCanvasProperty();
  /// A rectangle at (0, 0) of width 0 and the navigation bar's height: (x, y, width, height).
  static glm::vec4 offset() { return {0.0f, 0.0f, 0.0f, static_cast<float>(navigationBarHeight)}; }
  /// Only a phone's bridge can measure the bar; elsewhere the height stays 0.
  static void GetNavigationBarHeight() {}
  /// On a desktop the interface thread is the main thread: the action runs at the next frame.
  static void RunOnAndroidUiThread(std::function<void()> target);

  bool isSafeCanvas = true;
  glm::vec2 anchorMin{0.0f, 0.0f};  // the canvas rectangle's minimum anchor
};

/// A particle effect played when a skeleton raises the named event.
struct VfxPlayer {
  std::string particlesSystem;  // template path of the effect
  std::string eventName;
};
