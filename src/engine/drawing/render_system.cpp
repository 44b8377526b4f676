#include "engine/drawing/render_system.h"

#include <algorithm>

#include "engine/drawing/camera.h"
#include "engine/render/renderer.h"

namespace engine {
namespace {

constexpr Color kNoCameraBackground = colors::kBlack;

template <class T, class Key>
void InsertInOrder(std::vector<T*>& list, T* item, Key key) {
  // Usually the newest: a search from the back finds its place at once.
  auto at = list.end();
  while (at != list.begin() && (*(at - 1) == nullptr || key(*(at - 1)) > key(item))) --at;
  list.insert(at, item);
}

}  // namespace

void RenderSystem::Add(Renderable* renderable) {
  InsertInOrder(drawables, renderable, [](const Renderable* r) { return r->Serial(); });
  if (renderable->Animates()) {
    InsertInOrder(animated, renderable, [](const Renderable* r) { return r->Serial(); });
  }
}

void RenderSystem::Add(Camera* camera) {
  InsertInOrder(cameras, camera, [](const Camera* c) { return c->Obj().CreationId(); });
}

void RenderSystem::ComponentDestroyed(Component& component) {
  if (!dynamic_cast<Renderable*>(&component) && !dynamic_cast<Camera*>(&component)) return;
  const auto clear = [&](auto& list) {
    for (auto& slot : list) {
      if (slot == &component) {
        slot = nullptr;
        holes = true;
      }
    }
  };
  clear(drawables);
  clear(animated);
  clear(cameras);
}

void RenderSystem::Frame() {
  // Index walk: an event handler may add drawables (new ones go to the end) or destroy some.
  for (size_t i = 0; i < animated.size(); ++i) {
    Renderable* renderable = animated[i];
    if (!renderable || !renderable->IsActiveAndEnabled()) continue;
    scene->Guard(renderable->ObjPtr(), "animate", [renderable] { renderable->Animate(); });
  }
}

void RenderSystem::EndFrame() { Compact(); }

void RenderSystem::Compact() {
  if (!holes) return;
  std::erase(drawables, nullptr);
  std::erase(animated, nullptr);
  std::erase(cameras, nullptr);
  holes = false;
}

Camera* RenderSystem::MainCamera() const {
  for (Camera* camera : cameras) {
    if (camera && camera->IsActiveAndEnabled()) return camera;
  }
  return nullptr;
}

Color RenderSystem::Background() const {
  const Camera* camera = MainCamera();
  return camera ? camera->background : kNoCameraBackground;
}

DrawStats RenderSystem::Draw(Renderer& renderer) const {
  if (const Camera* camera = MainCamera()) renderer.GetCamera() = camera->View();
  const CameraView& view = renderer.GetCamera();
  const glm::ivec2 output = renderer.OutputSize();
  if (output.x <= 0 || output.y <= 0) return {};
  const glm::vec2 half = view.HalfExtent(output);
  DrawContext context{
      renderer, renderer.World(), {view.position - half, view.position + half}, renderer.World().UnitsPerPixel()};
  DrawStats stats;
  for (const Renderable* renderable : drawables) {
    if (!renderable || !renderable->IsActiveAndEnabled()) continue;
    WorldRect bounds;
    if (renderable->Bounds(context.unitsPerPixel, bounds) && !bounds.Overlaps(context.visible)) {
      ++stats.culled;
      continue;
    }
    scene->Guard(renderable->ObjPtr(), "draw", [&] { renderable->Submit(context); });
    ++stats.submitted;
  }
  return stats;
}

}  // namespace engine
