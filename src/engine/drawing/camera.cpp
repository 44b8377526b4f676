/*
 * Derives the view, the visible rectangle and the screen conversions from the owner's position and
 * the orthographic size at the moment of the call. OnCreate registers the camera with the scene's
 * render system, which Main asks for the main camera and which supplies the screen size to the
 * overloads that take none.
 */
#include "engine/drawing/camera.h"

#include "engine/core/component_types.h"
#include "engine/core/scene.h"
#include "engine/drawing/render_system.h"

namespace engine {

ENGINE_COMPONENT(Camera);

void Camera::Describe(Fields& fields) {
  fields("orthographicSize", orthographicSize);
  fields("background", background);
}

void Camera::OnCreate() { GetScene().System<RenderSystem>().Add(this); }

Camera* Camera::Main(const Scene& scene) {
  // A scene that has no render system yields null here.
  const RenderSystem* system = scene.FindSystem<RenderSystem>();
  return system ? system->MainCamera() : nullptr;
}

CameraView Camera::View() const {
  CameraView view;
  const glm::vec3 position = Obj().Position();
  view.position = {position.x, position.y};
  view.orthoSize = orthographicSize;
  return view;
}

WorldRect Camera::VisibleRect(float aspect) const {
  const glm::vec2 centre = View().position;
  // Size 5 at aspect 2 gives half extents of 10 by 5, a view 20 units wide and 10 high.
  const glm::vec2 half{orthographicSize * aspect, orthographicSize};
  return {centre - half, centre + half};
}

WorldRect Camera::VisibleRect(glm::ivec2 screen) const {
  // The casts keep the fraction: 1920 by 1080 gives 1.78, where integer division would give 1. A
  // screen without height counts as square.
  return VisibleRect(screen.y > 0 ? static_cast<float>(screen.x) / static_cast<float>(screen.y) : 1.0f);
}

glm::vec2 Camera::WorldToScreen(glm::vec2 world, glm::ivec2 screen) const {
  return View().WorldToScreen(world, screen);
}

glm::vec2 Camera::ScreenToWorld(glm::vec2 screenPoint, glm::ivec2 screen) const {
  return View().ScreenToWorld(screenPoint, screen);
}

glm::vec2 Camera::WorldToScreen(glm::vec2 world) const {
  return WorldToScreen(world, GetScene().System<RenderSystem>().ScreenSize());
}

glm::vec2 Camera::ScreenToWorld(glm::vec2 screenPoint) const {
  return ScreenToWorld(screenPoint, GetScene().System<RenderSystem>().ScreenSize());
}

}  // namespace engine
