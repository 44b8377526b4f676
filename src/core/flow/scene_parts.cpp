/*
 * Loads the template behind each listed path when the component is created and instantiates it,
 * moving on to the next path when one fails to load.
 */
#include "core/flow/scene_parts.h"

#include "engine/base/log.h"
#include "engine/core/component_types.h"
#include "engine/core/object.h"
#include "engine/core/template.h"

ENGINE_COMPONENT(SceneParts);

void SceneParts::OnCreate() {
  for (const std::string& path : parts) {
    auto part = engine::Assets::Load<engine::Template>(path);
    if (!part) {
      engine::Log::Warn("{}: no scene part \"{}\"", Obj().Path(), path);
      continue;
    }
    engine::Instantiate(*part);
  }
}
