/*
 * Runs one listener call under the guard of its owner's scene, or of the current scene when the
 * owner has no object; without a scene, a std::exception is caught and reported here.
 */
#include "engine/ui/ui_events.h"

#include "engine/core/fields.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"

namespace engine::detail {

void InvokeGuarded(Lifetime* owner, const std::function<void()>& call) {
  Object* object = OwnerObjectOf(owner);
  Scene* scene = object ? object->GetScene() : Scene::Current();
  if (scene) {
    scene->Guard(object, "listener", call);
    return;
  }
  try {
    call();
  } catch (const std::exception& failure) {
    Scene::ReportFailure(object, "listener", failure.what());
  }
}

}  // namespace engine::detail
