/*
 * Climbs from the struck object to the root, testing components in order, so a nearer interface
 * hides those above it; null means none is enabled.
 */
#include "core/unit/can_take_damage.h"

#include "engine/core/object.h"
#include "engine/physics/collider2d.h"

CanTakeDamage* EnabledDamageInterfaceOf(engine::Collider& collider) {
  for (engine::Object* object = &collider.Obj(); object; object = object->Parent()) {
    for (const auto& component : object->Components()) {
      if (auto* target = engine::ComponentAs<CanTakeDamage>(component.get()); target && component->Enabled())
        return target;
    }
  }
  return nullptr;
}
