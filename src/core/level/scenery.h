#pragma once
// The scenery behind a battle: background layers that follow the camera at a share of its motion,
// strips that repeat without end, props that take the look of the battle's theme, and an
// interface image whose texture scrolls.

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/assets.h"
#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/drawing/sprite_asset.h"

/// A background layer. With canMove its x follows the camera's x times parallaxEffect (0: it
/// stands in the world, 1: it moves with the camera); otherwise it keeps its place on the screen.
class Parallax : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  void OnStart() override;
  void OnLateFrame() override;

  float length = 0.0f;  // width of the layer's sprite, world units
  float starPos = 0.0f;
  float offsetX = 0.0f;
  float offsetY = 0.0f;
  engine::Ref<engine::Object> mainCam;
  float parallaxEffect = 0.0f;
  bool canMove = true;
  bool fixedInCamera = false;
};

/// Moves a background layer up and down with the camera by its scroll rate: a far layer (rate near
/// 0) almost rigidly, a near one (rate 1) not at all, so far strips never slide off the screen when
/// the tank climbs. The layer stands where it was placed while the camera is at cameraHeight.
class ParallaxHeight : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  void OnStart() override;
  void OnLateFrame() override;

  float rate = 1.0f;          // 1 stands in the world, 0 moves with the camera
  float cameraHeight = 3.0f;  // world y of the battle camera over ground at y 0

 private:
  engine::Ref<engine::Object> cam;
  float startY = 0.0f;
};

/// Keeps a repeating strip under the camera: the object holds a few copies of one strip side by
/// side, and moves by whole strip widths to stay centred on what the camera sees.
class StripRepeat : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  void OnStart() override;
  void OnLateFrame() override;

  float length = 20.48f;  // world units between two copies

 private:
  engine::Ref<engine::Object> cam;
  float baseX = 0.0f;  // local x of the object when it started
};

/// A prop that looks right in every theme: it shows entry GroundIdx of its sprites, and hides
/// when that entry is empty.
class ThemeProp : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  void ApplyTheme(int32_t theme);

  std::vector<engine::Asset<engine::SpriteAsset>> sprites;  // one per theme, in theme order
};

/// An interface image whose texture scrolls sideways for ever: the image is twice as wide as
/// its frame and slides by up to one texture width, then starts again.
class TextureTiling : public engine::Component {
 public:
  static constexpr float kSpeed = -0.3f;  // texture widths a second

  void Describe(engine::Fields& fields) override;
  void OnStart() override;
  void OnFrame() override;

  float speed = 0.0f;
  float x = 0.0f;  // texture widths moved, in (-1, 1)

 private:
  float startX = 0.0f;
};

/// Paints the main camera's background in the sky's top colour while the sky is there, so that a
/// view zoomed out past the top of the sky's gradient (a large boss's entrance, a tall screen) shows
/// more sky instead of the camera's own colour. The camera gets its colour back when the sky goes,
/// unless another sky has painted it since.
class SkyFill : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  void OnEnable() override;
  void OnLateFrame() override;
  void OnDisable() override;

  engine::Color color;
};
