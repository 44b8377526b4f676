#pragma once
// TargetGun: a unit's ballistic aimer. It holds the point that the unit's lobbed shots should land
// on and the launch speed that gets them there; TargetAttack fires along it. Only the two values
// that the attacks read stand here; the aiming itself comes with the lobbing weapons.

#include "engine/core/component.h"
#include "engine/core/lifetime.h"

namespace engine {
class Object;
}

class TargetGun : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

  engine::Ref<engine::Object> TargetPoint;
  float speed = 1.0f;
};
