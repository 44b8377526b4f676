/*
 * Answers what canvas groups say about an object by walking from it up to the root on each call,
 * with nothing cached. Disabled groups are skipped.
 */
#include "engine/ui/canvas_group.h"

#include "engine/core/component_types.h"
#include "engine/core/object.h"
#include "engine/ui/rect_transform.h"

namespace engine {

ENGINE_COMPONENT(CanvasGroup);
ENGINE_COMPONENT(RectMask);

void CanvasGroup::Describe(Fields& fields) {
  fields("alpha", alpha);
  fields("interactable", interactable);
  fields("blocksRaycasts", blocksRaycasts);
}

bool CanvasGroup::AllowsInteraction(const Object& object) {
  // The walk starts at the object itself, so its own group counts too.
  for (const Object* o = &object; o; o = o->Parent()) {
    for (const CanvasGroup* group : o->GetComponents<CanvasGroup>()) {
      if (group->Enabled() && !group->interactable) return false;
    }
  }
  return true;
}

// Two nested groups at 0.5 give 0.25; no group at all gives 1.
float CanvasGroup::AlphaOf(const Object& object) {
  float alpha = 1.0f;
  for (const Object* o = &object; o; o = o->Parent()) {
    for (const CanvasGroup* group : o->GetComponents<CanvasGroup>()) {
      if (group->Enabled()) alpha *= group->alpha;
    }
  }
  return alpha;
}

void RectMask::OnCreate() {
  if (!GetComponent<RectTransform>()) Obj().AddComponent<RectTransform>();
}

}  // namespace engine
