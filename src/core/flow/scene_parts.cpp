#include "core/flow/scene_parts.h"

#include "engine/core/component_types.h"
#include "engine/core/object.h"
#include "engine/core/template.h"

ENGINE_COMPONENT(SceneParts);

void SceneParts::OnCreate() {
  for (const auto& part : parts) {
    if (const engine::Object* prototype = part.Get()) engine::Instantiate(*prototype);
  }
}
