#include "enemies/minions/tank_suicide.h"

#include <algorithm>
#include <cmath>

#include "engine/core/component_types.h"
#include "engine/core/object.h"
#include "weapons/self_destruct_attacks.h"

ENGINE_COMPONENT(TankSuicide);

namespace {

constexpr float kSmallest = 0.5f;    // of full size, when it comes out
constexpr float kSpawnGuard = 1.0f;  // seconds without decisions

/// v + v × step, held between half and full size, with its sign (the facing) kept.
float Grown(float v, float step) {
  const float size = std::clamp(std::fabs(v + v * step), kSmallest, 1.0f);
  return v < 0.0f ? -size : size;
}

}  // namespace

void TankSuicide::InitSuicide(SuicideTankAttack* _suicideTank, int _hp, int _dmg) {
  suicideTank.Reset(_suicideTank);
  currentHealth = _hp;
  maxHealth = _hp;
  damage = _dmg;
  spawnCD = kSpawnGuard;
}

void TankSuicide::WhileSpawning(float step) {
  const glm::vec3 scale = Obj().LocalScale();
  Obj().SetLocalScale(glm::vec3(Grown(scale.x, step), Grown(scale.y, step), Grown(scale.z, step)));
}

void TankSuicide::CountDeath() {
  if (SuicideTankAttack* skill = suicideTank.Get()) skill->RemoveFromList(this);
}
