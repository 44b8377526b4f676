#include "weapons/target_gun.h"

#include "engine/core/component_types.h"
#include "engine/core/object.h"

ENGINE_COMPONENT(TargetGun);

void TargetGun::Describe(engine::Fields& fields) {
  fields("TargetPoint", TargetPoint);
  fields("speed", speed);
}
