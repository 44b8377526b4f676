#pragma once
// Makes a scene visible. Every Renderable and Camera of the scene joins this system when it is
// created. In the frame phase (after game code, routines and tweens) it advances what moves in
// time: skeletons pose, particles fly, in creation order. Draw then hands the active drawables
// to the renderer's world pass through the main camera, skipping those the camera cannot see.
// Draw changes nothing in the scene.
//
//   renderer.BeginFrame(scene.System<RenderSystem>().Background());
//   scene.System<RenderSystem>().Draw(renderer);
//   ... interface into renderer.Screen() ...
//   renderer.EndFrame();

#include <glm/vec2.hpp>

#include <vector>

#include "engine/core/color.h"
#include "engine/core/scene.h"
#include "engine/drawing/renderable.h"

namespace engine {

class Camera;
class Renderer;

struct DrawStats {
  int submitted = 0;  // drawables that added shapes
  int culled = 0;     // drawables outside the camera's view
};

class RenderSystem : public SceneSystem {
 public:
  /// After the tweens (100), so effects start where a tween put their owner this frame.
  static constexpr int kOrder = 200;
  int Order() const override { return kOrder; }

  void Frame() override;
  void EndFrame() override;
  void ComponentDestroyed(Component& component) override;

  /// Submits every active drawable to the world pass through the main camera's view. With no
  /// camera, the renderer's own view stays as it is.
  DrawStats Draw(Renderer& renderer) const;

  /// The first active camera in creation order, or null.
  Camera* MainCamera() const;
  /// The main camera's background, the colour to clear the picture with.
  Color Background() const;

  /// The size of the picture in pixels, as the host last reported it; for game code that maps
  /// between the world and the screen outside drawing.
  glm::ivec2 ScreenSize() const { return screenSize; }
  void SetScreenSize(glm::ivec2 size) { screenSize = size; }

  // Used by the components.
  void Add(Renderable* renderable);
  void Add(Camera* camera);
  /// The live drawables in creation order.
  std::vector<Renderable*> Drawables() const;

 private:
  /// A slot of a list kept in creation order. A destroyed component's slot keeps its key and
  /// reads null until the list is compacted, so that a walk over the list survives destruction
  /// inside it and a slot is found by binary search.
  template <class T>
  struct Slot {
    uint64_t key;
    T* item;
  };
  template <class T>
  static void Insert(std::vector<Slot<T>>& list, uint64_t key, T* item);
  template <class T>
  bool Clear(std::vector<Slot<T>>& list, uint64_t key, const Component* item);
  void Compact();

  std::vector<Slot<Renderable>> drawables;
  std::vector<Slot<Renderable>> animated;
  std::vector<Slot<Camera>> cameras;
  size_t holeCount = 0;
  bool walking = false;  // Frame is walking `animated`; compaction waits
  glm::ivec2 screenSize{1280, 720};
};

}  // namespace engine
