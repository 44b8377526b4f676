#include "engine/platform/input.h"

#include "engine/core/scene.h"

namespace engine {
namespace {
InputState* installed = nullptr;
}  // namespace

InputState& Input() {
  if (installed) return *installed;
  // Nothing feeds it, but a scene's code may still press keys on it (a test): it goes with the scene.
  if (Scene* scene = Scene::Current()) return scene->Own<InputState>();
  static InputState empty;
  return empty;
}

void InstallInput(InputState* state) { installed = state; }

}  // namespace engine
