/*
 * Drives a scorpion variant whose stateBoss decides what each method allows. Hits reach
 * UpdateHealth except during Changing, and there low health calls OnTransform; TransformDone later
 * ends the change by setting Scorpion and going idle. OnFrame and RbMovement hold the boss still
 * in between.
 */
#include "enemies/bosses/test_rigs/test_boss11_scorpion.h"

#include "engine/base/log.h"
#include "engine/core/component_types.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/drawing/skeleton_animation.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/tween/tween.h"

ENGINE_COMPONENT(Test_Boss11_Scorpion);
ENGINE_COMPONENT(Test_Boss1);

void Test_Boss11_Scorpion::OnFrame() {
  if (rb) {
    const glm::vec2 v = rb->Velocity();
    engine::Log::Debug("Vel = ({}, {})", v.x, v.y);
  }
  if (isDeath || stateBoss == StateBoss::Changing) return;
  SetIndexSkills();
  DriveOnGround();
  WarmUpAndBehave();
}

void Test_Boss11_Scorpion::TakeDamage(int _damage, glm::vec2 _direc, float _knockBack) {
  if (stateBoss == StateBoss::Changing) return;
  BaseTank::TakeDamage(_damage, _direc, _knockBack);
}

void Test_Boss11_Scorpion::TakeDamgeFlame(int _damage) {
  if (stateBoss == StateBoss::Changing) return;
  BaseTank::TakeDamgeFlame(_damage);
}

void Test_Boss11_Scorpion::UpdateHealth(int _damage, float _t1, float t2) {
  // The check uses the health before this hit. With maxHealth 300, a hit of 30 at 120 starts no
  // change, while the same hit at 90 does. A killing hit skips the change.
  const bool lethal = currentHealth - _damage <= 0;
  if (!isDeath && !lethal && currentHealth <= maxHealth / 3) OnTransform();
  BossBase::UpdateHealth(_damage, _t1, t2);
}

void Test_Boss11_Scorpion::InitForms(StateBoss form) {
  if (form != StateBoss::Scorpion) {
    BossScorpion::InitForms(form);
    return;
  }
  // The base call may set its own detectRadius, so the value is saved and put back.
  const float keep = detectRadius;
  BossScorpion::InitForms(form);
  detectRadius = keep;
  for (auto& bone : skeletonUtilityLegs)
    if (bone) engine::Tweens::RotateLocal(bone->ObjPtr(), kLegFold, kLegFoldSeconds);
}

void Test_Boss11_Scorpion::RbMovement() {
  if (!rb) return;
  switch (stateBoss) {
    case StateBoss::Tank: BossBase::RbMovement(); break;
    case StateBoss::Changing:
      rb->SetVelocity(glm::vec2(0.0f));
      StopMove();
      break;
    case StateBoss::Scorpion:
      rb->SetVelocity({horizontalMove * moveSpeed * kWalkFactor * engine::kStepSeconds, rb->Velocity().y});
      break;
  }
}

void Test_Boss11_Scorpion::TransformDone() {
  stateBoss = StateBoss::Scorpion;
  OnIdle();
}
