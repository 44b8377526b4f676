/*
 * Keeps background layers, repeating strips and the sky colour in step with the main camera, and
 * dresses props and one scrolling image. The camera followers look the camera object up in OnStart
 * and note their resting place there. In the late frame they then work out an absolute position
 * from that record, so small errors do not add up. Without a camera they leave their object alone.
 * The sky painters share two file-level colours, which lets one sky hand over to the next.
 */
#include "core/level/scenery.h"

#include <cmath>

#include "engine/core/component_types.h"
#include "engine/core/scene.h"
#include "engine/drawing/camera.h"
#include "engine/drawing/sprite_renderer.h"
#include "engine/ui/rect_transform.h"

ENGINE_COMPONENT(Parallax);
ENGINE_COMPONENT(ParallaxHeight);
ENGINE_COMPONENT(StripRepeat);
ENGINE_COMPONENT(ThemeProp);
ENGINE_COMPONENT(TextureTiling);
ENGINE_COMPONENT(SkyFill);

namespace {

constexpr float kUnitsPerPixel = 0.01f;

engine::Object* MainCameraObject(const engine::Scene& scene) {
  engine::Camera* camera = engine::Camera::Main(scene);
  return camera ? camera->ObjPtr() : nullptr;
}

}  // namespace

void Parallax::Describe(engine::Fields& fields) {
  fields("parallaxEffect", parallaxEffect)("canMove", canMove)("fixedInCamera", fixedInCamera);
}

void Parallax::OnStart() {
  mainCam.Reset(MainCameraObject(GetScene()));
  engine::Object* cam = mainCam.Get();
  if (!cam) return;
  const glm::vec3 camPos = cam->Position();
  const glm::vec3 own = Obj().LocalPosition();
  // With fixedInCamera this makes offsetX zero, so a layer that does not scroll sits centred on
  // the camera's x; otherwise it keeps the distance it had at the start.
  starPos = fixedInCamera ? camPos.x : own.x;
  offsetX = camPos.x - starPos;
  offsetY = camPos.y - Obj().Position().y;
  length = 0.0f;
  if (auto* sprite = Obj().GetComponentInChildren<engine::SpriteRenderer>()) {
    engine::WorldRect bounds;
    if (sprite->Bounds(kUnitsPerPixel, bounds)) length = bounds.max.x - bounds.min.x;
  }
}

void Parallax::OnLateFrame() {
  engine::Object* cam = mainCam.Get();
  if (!cam) return;
  const glm::vec3 camPos = cam->Position();
  if (canMove) {
    glm::vec3 local = Obj().LocalPosition();
    // With starPos 2 and parallaxEffect 0.5, a camera at x 10 puts the layer at local x 7.
    local.x = camPos.x * parallaxEffect + starPos;
    Obj().SetLocalPosition(local);
  } else {
    const glm::vec3 world = Obj().Position();
    Obj().SetPosition(glm::vec3(camPos.x - offsetX, camPos.y - offsetY, world.z));
  }
}

void ParallaxHeight::Describe(engine::Fields& fields) { fields("rate", rate)("cameraHeight", cameraHeight); }

void ParallaxHeight::OnStart() {
  cam.Reset(MainCameraObject(GetScene()));
  startY = Obj().LocalPosition().y;
}

void ParallaxHeight::OnLateFrame() {
  engine::Object* c = cam.Get();
  if (!c) return;
  glm::vec3 local = Obj().LocalPosition();
  // With rate 0.25 and cameraHeight 3, a camera at y 7 lifts the layer by 4 * 0.75 = 3 above
  // startY.
  local.y = startY + (c->Position().y - cameraHeight) * (1.0f - rate);
  Obj().SetLocalPosition(local);
}

void StripRepeat::Describe(engine::Fields& fields) { fields("length", length); }

void StripRepeat::OnStart() {
  cam.Reset(MainCameraObject(GetScene()));
  baseX = Obj().LocalPosition().x;
}

void StripRepeat::OnLateFrame() {
  engine::Object* c = cam.Get();
  engine::Object* parent = Obj().Parent();
  if (!c || length <= 0.0f) return;
  // How far the camera is from where the strip would stand unmoved, in whole strip widths.
  const float parentX = parent ? parent->Position().x : 0.0f;
  // Adding a half before the floor rounds to the nearest copy, to the left as well: with length
  // 20.48, a camera 25 units right gives 1 step and one 12 units left gives -1.
  const float steps = std::floor((c->Position().x - parentX - baseX) / length + 0.5f);
  glm::vec3 local = Obj().LocalPosition();
  local.x = baseX + steps * length;
  Obj().SetLocalPosition(local);
}

void ThemeProp::Describe(engine::Fields& fields) { fields("sprites", sprites); }

void ThemeProp::ApplyTheme(int32_t theme) {
  // A theme below zero or past the end of the list hides the prop just as an empty entry does; a
  // later call with a filled entry shows it again.
  const bool has =
      theme >= 0 && static_cast<size_t>(theme) < sprites.size() && !sprites[static_cast<size_t>(theme)].Empty();
  if (!has) {
    Obj().SetActive(false);
    return;
  }
  Obj().SetActive(true);
  if (auto* sprite = Obj().GetComponent<engine::SpriteRenderer>()) sprite->sprite = sprites[static_cast<size_t>(theme)];
}

void TextureTiling::Describe(engine::Fields& fields) { fields("speed", speed); }

void TextureTiling::OnStart() {
  // Replaces whatever value the field held before the start.
  speed = kSpeed;
  if (auto* rect = Obj().GetComponent<engine::RectTransform>()) startX = rect->AnchoredPosition().x;
}

void TextureTiling::OnFrame() {
  x += speed * GetTime().deltaTime;
  if (x >= 1.0f || x <= -1.0f) x = 0.0f;
  // The image is two texture widths wide, so half its width is one texture width.
  if (auto* rect = Obj().GetComponent<engine::RectTransform>())
    rect->SetAnchoredPositionX(startX + x * rect->Rect().width * 0.5f);
}

void SkyFill::Describe(engine::Fields& fields) { fields("color", color); }

namespace {
// The camera's own colour, from before any sky painted it, and the colour the last sky painted.
std::optional<engine::Color> unpainted;
std::optional<engine::Color> painted;

// A background that differs from the last painted colour was set by something other than a sky, so
// it is the one to give back. Without this test the second frame would store the sky's own colour
// as the camera's.
void Paint(engine::Camera& camera, engine::Color color) {
  if (camera.background != painted) unpainted = camera.background;
  painted = color;
  camera.background = color;
}
}  // namespace

void SkyFill::OnEnable() {
  if (engine::Camera* camera = engine::Camera::Main(GetScene())) Paint(*camera, color);
}

// Painted every frame: the camera may come after the sky, and the next battle's sky may come up
// before this one has gone.
void SkyFill::OnLateFrame() {
  if (engine::Camera* camera = engine::Camera::Main(GetScene())) Paint(*camera, color);
}

// Restores the colour while the camera still shows this sky's own; a different colour from a newer
// sky stays.
void SkyFill::OnDisable() {
  engine::Camera* camera = engine::Camera::Main(GetScene());
  if (camera && unpainted && camera->background == color) camera->background = *unpainted;
}
