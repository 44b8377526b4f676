/*
 * Delays a counter change by posting it to the main thread and starting a named timer there on one
 * shared component.
 */
#include "data/player/res_change_dispatcher.h"

#include "engine/core/component_types.h"
#include "engine/core/lifetime.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"

namespace mygame::sdk {

ENGINE_COMPONENT(ResChangeDispatcher);

namespace {

engine::Ref<ResChangeDispatcher> dispatcher;
// Touched only inside the posted work, so it needs no lock.
uint64_t changeCount = 0;

}  // namespace

void ResChangeDispatcher::Post(float delaySeconds, std::function<void()> change) {
  engine::Scene* scene = engine::Scene::Current();
  if (!scene) return change();
  scene->PostToMainThread([delaySeconds, change = std::move(change)]() mutable {
    // Looked up again because the scene may have changed since Post was called.
    engine::Scene* current = engine::Scene::Current();
    if (!current) return change();
    // The holder is looked for on each change and made anew when the reference is empty.
    if (!dispatcher.Get()) {
      engine::Object* holder = current->CreateObject("ResChangeDispatcher");
      holder->SetKeepOnReload(true);
      dispatcher.Reset(holder->AddComponent<ResChangeDispatcher>());
    }
    // Each change has a name of its own so that two pending changes never cancel each other.
    dispatcher->Invoke("res_change_" + std::to_string(++changeCount), delaySeconds, std::move(change));
  });
}

}  // namespace mygame::sdk
