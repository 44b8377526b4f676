/*
 * Finds a boss's form from the first of its components that implements ScorpionForm; a null boss
 * counts as Tank.
 */
#include "enemies/legs/scorpion_form.h"

#include "engine/core/component.h"
#include "engine/core/object.h"

StateBoss FormOf(const engine::Object* boss) {
  if (!boss) return StateBoss::Tank;
  for (const auto& component : boss->Components()) {
    if (const auto* form = engine::ComponentAs<const ScorpionForm>(component.get())) return form->LegsForm();
  }
  return StateBoss::Tank;
}
