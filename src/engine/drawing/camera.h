#pragma once
// The scene's camera. The owner object's position is the centre of the picture; the
// orthographic size is half the visible height in world units, whatever the screen, and the
// width follows the screen's shape, so a 21:9 phone sees more to the sides than a 4:3 tablet
// and never less above and below. The first active camera is the main one.

#include <glm/vec2.hpp>

#include "engine/core/color.h"
#include "engine/drawing/renderable.h"
#include "engine/render/camera.h"

namespace engine {

class Scene;

class Camera : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnCreate() override;

  /// The main camera of a scene (the first active one in creation order), or null.
  static Camera* Main(const Scene& scene);

  /// Where the camera looks, as the renderer takes it.
  CameraView View() const;
  /// The world rectangle seen on a screen of this many pixels, or of this width / height.
  WorldRect VisibleRect(glm::ivec2 screen) const;
  WorldRect VisibleRect(float aspect) const;
  /// Screen pixels from the bottom-left corner, y up.
  glm::vec2 WorldToScreen(glm::vec2 world, glm::ivec2 screen) const;
  glm::vec2 ScreenToWorld(glm::vec2 screenPoint, glm::ivec2 screen) const;
  /// The same on the screen size the host last gave the render system.
  glm::vec2 WorldToScreen(glm::vec2 world) const;
  glm::vec2 ScreenToWorld(glm::vec2 screenPoint) const;

  float orthographicSize = 5.0f;  // half the visible height, world units
  Color background = Color::FromBytes(0x8F, 0xC8, 0xE8);
};

}  // namespace engine
