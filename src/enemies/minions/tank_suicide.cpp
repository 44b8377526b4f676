#include "enemies/minions/tank_suicide.h"

#include <algorithm>
#include <cmath>

#include "core/flow/layer_tag_ctrl.h"
#include "engine/core/component_types.h"
#include "engine/core/object.h"
#include "engine/physics/collider2d.h"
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

bool Overlap(const engine::Bounds2D& a, const engine::Bounds2D& b) {
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

/// Whether a collider of one object's own overlaps one of the other's, by their bounds.
bool Overlaps(engine::Object& one, engine::Object& other) {
  for (const engine::Collider* a : one.GetComponents<engine::Collider>()) {
    for (const engine::Collider* b : other.GetComponents<engine::Collider>()) {
      if (Overlap(a->Bounds(), b->Bounds())) return true;
    }
  }
  return false;
}

}  // namespace

void TankSuicide::InitSuicideFrom(AttackFace* skill, int _hp, int _dmg) {
  InitSuicide(dynamic_cast<SuicideTankAttack*>(skill), _hp, _dmg);
}

void TankSuicide::InitSuicide(SuicideTankAttack* _suicideTank, int _hp, int _dmg) {
  suicideTank.Reset(_suicideTank);
  currentHealth = _hp;
  maxHealth = _hp;
  damage = _dmg;
  spawnCD = kSpawnGuard;
  BaseTank* boss = _suicideTank ? _suicideTank->Obj().GetComponentInParent<BaseTank>() : nullptr;
  if (boss && !leaving) {
    leaving = true;
    sender.Reset(boss);
    ownLayer = Obj().Layer();
    Obj().SetLayer(layertag::LayerTagCtrl::NameToLayer(layertag::LayerTagCtrl::L_Ignore));
  }
}

void TankSuicide::OnStep() {
  SingleEnemy::OnStep();
  StepOutOfBoss();
}

void TankSuicide::StepOutOfBoss() {
  if (!leaving || isDeath) return;  // a wreck keeps the layer its death gave it
  if (BaseTank* boss = sender.Get(); boss && Overlaps(Obj(), boss->Obj())) return;
  leaving = false;
  Obj().SetLayer(ownLayer);
}

void TankSuicide::WhileSpawning(float step) {
  const glm::vec3 scale = Obj().LocalScale();
  Obj().SetLocalScale(glm::vec3(Grown(scale.x, step), Grown(scale.y, step), Grown(scale.z, step)));
}

void TankSuicide::CountDeath() {
  if (SuicideTankAttack* skill = suicideTank.Get()) skill->RemoveFromList(this);
}
