/*
 * Keeps a scene's drawables and cameras in lists sorted by a creation key, and walks them to
 * animate and draw. Destroying a component nulls its slot instead of erasing it, so indices stay
 * valid during a walk, and Compact takes the holes out later. Frame animates the active entries of
 * the animated list, and EndFrame compacts. Draw takes the main camera's view, culls by bounds and
 * submits the rest.
 */
#include "engine/drawing/render_system.h"

#include <algorithm>

#include "engine/drawing/camera.h"
#include "engine/render/renderer.h"

namespace engine {
namespace {

constexpr Color kNoCameraBackground = colors::kBlack;

}  // namespace

template <class T>
void RenderSystem::Insert(std::vector<Slot<T>>& list, uint64_t key, T* item) {
  // Usually the newest, so the place is at the end.
  auto at = list.end();
  if (!list.empty() && list.back().key > key) {
    // An older key goes to its sorted place, behind equal ones: with keys 1, 4 and 9 present, 5
    // lands before 9. Clear's binary search relies on this order.
    at = std::upper_bound(list.begin(), list.end(), key, [](uint64_t k, const Slot<T>& s) { return k < s.key; });
  }
  list.insert(at, Slot<T>{key, item});
}

template <class T>
bool RenderSystem::Clear(std::vector<Slot<T>>& list, uint64_t key, const Component* item) {
  auto at = std::lower_bound(list.begin(), list.end(), key, [](const Slot<T>& s, uint64_t k) { return s.key < k; });
  // Keys can repeat, as two cameras on one object share its creation id, so the pointer decides.
  for (; at != list.end() && at->key == key; ++at) {
    if (at->item == item) {
      at->item = nullptr;
      ++holeCount;
      return true;
    }
  }
  return false;
}

std::vector<Renderable*> RenderSystem::Drawables() const {
  std::vector<Renderable*> live;
  for (const auto& slot : drawables) {
    if (slot.item) live.push_back(slot.item);
  }
  return live;
}

void RenderSystem::Add(Renderable* renderable) {
  Insert(drawables, renderable->Serial(), renderable);
  if (renderable->Animates()) Insert(animated, renderable->Serial(), renderable);
}

void RenderSystem::Add(Camera* camera) { Insert(cameras, camera->Obj().CreationId(), camera); }

// Must run while the component is still whole, because the casts and Animates depend on its
// dynamic type. An animated drawable leaves two holes, one in each list.
void RenderSystem::ComponentDestroyed(Component& component) {
  if (auto* renderable = dynamic_cast<Renderable*>(&component)) {
    Clear(drawables, renderable->Serial(), renderable);
    if (renderable->Animates()) Clear(animated, renderable->Serial(), renderable);
  } else if (auto* camera = dynamic_cast<Camera*>(&component)) {
    Clear(cameras, camera->Obj().CreationId(), camera);
  } else {
    return;
  }
  // Many made and destroyed within one frame (a burst of bullets) must not pile up holes.
  if (!walking && holeCount > 64 && holeCount * 2 > drawables.size()) Compact();
}

void RenderSystem::Frame() {
  // Index walk: an event handler may add drawables (new ones go to the end) or destroy some.
  walking = true;
  for (size_t i = 0; i < animated.size(); ++i) {
    // Copied out of the slot, because an addition inside Animate may reallocate the list.
    Renderable* renderable = animated[i].item;
    if (!renderable || !renderable->IsActiveAndEnabled()) continue;
    scene->Guard(renderable->ObjPtr(), "animate", [renderable] { renderable->Animate(); });
  }
  walking = false;
}

void RenderSystem::EndFrame() { Compact(); }

void RenderSystem::Compact() {
  if (holeCount == 0) return;
  const auto empty = [](const auto& slot) { return slot.item == nullptr; };
  // Erasing keeps the order of the remaining slots, so the lists stay sorted.
  std::erase_if(drawables, empty);
  std::erase_if(animated, empty);
  std::erase_if(cameras, empty);
  holeCount = 0;
}

Camera* RenderSystem::MainCamera() const {
  for (const auto& slot : cameras) {
    if (slot.item && slot.item->IsActiveAndEnabled()) return slot.item;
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
  // An output without area, such as that of a minimised window, draws nothing.
  if (output.x <= 0 || output.y <= 0) return {};
  const glm::vec2 half = view.HalfExtent(output);
  DrawContext context{
      renderer, renderer.World(), {view.position - half, view.position + half}, renderer.World().UnitsPerPixel()};
  DrawStats stats;
  for (const auto& slot : drawables) {
    const Renderable* renderable = slot.item;
    if (!renderable || !renderable->IsActiveAndEnabled()) continue;
    WorldRect bounds;
    if (renderable->Bounds(context.unitsPerPixel, bounds) && !bounds.Overlaps(context.visible)) {
      ++stats.culled;
      continue;
    }
    scene->Guard(renderable->ObjPtr(), "draw", [&] { renderable->Submit(context); });
    // Counts the drawables handed over, including one whose Submit finds nothing to add.
    ++stats.submitted;
  }
  return stats;
}

}  // namespace engine
