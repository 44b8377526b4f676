#pragma once
// Stand-ins for something to shoot at, for trying weapons in a test scene. Test_Dummy takes every
// hit and is pushed by it (its damage ignored); Test_Player takes no hits at all.

#include "core/unit/can_take_damage.h"
#include "engine/core/component.h"

class Test_Dummy : public engine::Component, public CanTakeDamage {
 public:
  bool CheckCanTakeDamage(int fromLayer) override;
  void TakeDamage(int _damage, glm::vec2 _direc, float _knockBack) override;
  void TakeDamgeFlame(int _damage) override;
};

class Test_Player : public engine::Component, public CanTakeDamage {
 public:
  /// Never: it is a place holder that nothing may hit.
  bool CheckCanTakeDamage(int fromLayer) override;
  void TakeDamage(int _damage, glm::vec2 _direc, float _knockBack) override;
  void TakeDamgeFlame(int _damage) override;
};
