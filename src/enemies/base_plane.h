#pragma once
// BasePlane: the base of every battle aircraft, enemy or friendly. Aircraft are not tanks: they
// fly on their own path, take damage through CanTakeDamage and leave a drop when they die. Only
// the part that weapons and the level map rely on stands here: health, the death flag and the
// death itself; the flying kinds come with the aircraft.

#include "core/level/base_enemy.h"
#include "core/unit/can_take_damage.h"
#include "enemies/single_enemy.h"
#include "engine/core/component.h"

class BasePlane : public engine::Component, public BaseEnemy, public CanTakeDamage, public IDropItem {
 public:
  void Describe(engine::Fields& fields) override;

  void InitializedStarts(int hp, int dmg) override;
  bool CheckCanTakeDamage(int fromLayer) override;
  void TakeDamage(int _damage, glm::vec2 _direc, float _knockBack) override;
  void TakeDamgeFlame(int _damage) override;
  void DropItem() override;

  /// Health falls by _damage; death at 0. The two times are the bar animations' (unused here).
  virtual void UpdateHealth(int _damage, float _t1, float t2);
  /// Once only: the drop, the body hidden, and with destroyOndeath the map's list left and the
  /// object removed 3.5 s later.
  virtual void Death(bool destroyOndeath);

  TypeEnemy typeEnemy = TypeEnemy::PLANE;
  int maxHealth = 0;
  int currentHealth = 0;
  int damage = 0;
  bool isDeath = false;
};
