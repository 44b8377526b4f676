/*
 * Runs a boss with two forms, where stateBoss decides how it moves, which skills it may pick and
 * whether it can be hurt. UpdateHealth starts the change, OnTransform swaps the body parts at
 * once, and a timed routine ends in TransformDone, which hands control back to the shared movement
 * states. While the state is Changing, the frame, physics, attack and damage methods each test it
 * themselves, so a new entry point needs its own test too.
 */
#include "enemies/bosses/boss_scorpion.h"

#include "engine/anim/skeleton.h"
#include "engine/core/component_types.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/drawing/line_renderer.h"
#include "engine/drawing/skeleton_animation.h"
#include "engine/physics/rigidbody2d.h"

ENGINE_COMPONENT(BossScorpion);

namespace {
constexpr const char* kScorpionIdle = "Idle_Scorpion";
constexpr const char* kTransformClip = "Transform";
}  // namespace

void BossScorpion::Describe(engine::Fields& fields) {
  BossBase::Describe(fields);
  fields("indexSkill", indexSkill);
  fields("ObjLegs", ObjLegs);
  fields("SprWheels", SprWheels);
  fields("skeletonUtilityLegs", skeletonUtilityLegs);
}

void BossScorpion::Initialized() {
  BossBase::Initialized();
  stateBoss = StateBoss::Tank;
  ResumePlaying();
  InitForms(StateBoss::Tank);
}

void BossScorpion::InitForms(StateBoss form) {
  switch (form) {
    case StateBoss::Tank:
      // Despite its name, the call shows the wheels when given true and hides them when given
      // false.
      DeactiveWheels(true);
      ActiveLegs(false);
      break;
    case StateBoss::Scorpion:
      DeactiveWheels(false);
      ActiveLegs(true);
      SetOverideLegs();
      detectRadius = kScorpionRadius;
      break;
    case StateBoss::Changing: break;
  }
}

void BossScorpion::DeactiveWheels(bool visible) {
  // Without TrackMain neither the wheel slots nor the track lines are touched.
  if (!TrackMain) return;
  engine::SkeletonAnimation* rig = skeletonAnimation.Get();
  if (engine::Skeleton* skeleton = rig ? rig->GetSkeleton() : nullptr) {
    for (const std::string& name : SprWheels)
      if (const engine::Slot* slot = skeleton->FindSlot(name))
        skeleton->SetAttachment(name, visible ? std::string_view(slot->Data().attachment) : std::string_view());
  }
  if (lr) lr->SetEnabled(visible);
  for (auto& line : OtherLrs)
    if (line) line->SetEnabled(visible);
}

void BossScorpion::ActiveLegs(bool visible) {
  for (auto& leg : ObjLegs)
    if (leg) leg->SetActive(visible);
}

void BossScorpion::SetOverideLegs() {
  for (auto& bone : skeletonUtilityLegs)
    if (bone) bone->SetEnabled(true);
}

void BossScorpion::SetIndexSkills() {
  if (stateBoss == StateBoss::Changing) return;
  const int count = static_cast<int>(skillCf.size());
  // The two forms split the list into half-open ranges. With 5 skills and indexSkill 3, the tank
  // picks from 0 to 2 and the scorpion from 3 to 4.
  currentIndexStart = stateBoss == StateBoss::Tank ? 0 : indexSkill;
  currentIndexEnd = stateBoss == StateBoss::Tank ? indexSkill : count;
}

void BossScorpion::OnFrame() {
  if (isDeath) return;
  // Returning here skips the skill range, the driving and the attack countdown, so the boss can't
  // act until TransformDone changes the state.
  if (stateBoss == StateBoss::Changing) {
    StopMove();
    MotorMovement();
    return;
  }
  SetIndexSkills();
  DriveOnGround();
  WarmUpAndBehave();
}

void BossScorpion::MotorMovement() {
  if (stateBoss == StateBoss::Changing) StopMove();
  BossBase::MotorMovement();
}

void BossScorpion::RbMovement() {
  switch (stateBoss) {
    case StateBoss::Tank: rbMove(moveSpeed); break;
    case StateBoss::Changing:
      // Clears the vertical speed as well as the horizontal one, on each physics step of the
      // change.
      if (rb) rb->SetVelocity(glm::vec2(0.0f));
      StopMove();
      break;
    case StateBoss::Scorpion: RbScorpionMove(); break;
  }
}

void BossScorpion::rbMove(float speed) { Push(speed); }

void BossScorpion::RbScorpionMove() {
  if (!rb) return;
  // Only the horizontal speed is replaced. Keeping the vertical one lets falling and ground
  // contact work as before.
  rb->SetVelocity({horizontalMove * scorpionMoveSpeed * engine::kStepSeconds, rb->Velocity().y});
}

void BossScorpion::OnIdle() {
  // Neither branch matches during the change, so an idle request can't replace the transform clip.
  if (stateBoss == StateBoss::Tank) {
    PlayAnimation(kIdleClip, true, 1.0f, 0, false);
  } else if (stateBoss == StateBoss::Scorpion) {
    // A rig without an idle of its own for the legs breathes with its tank idle.
    PlayAnimation(HasClip(kScorpionIdle) ? kScorpionIdle : kIdleClip, true, 1.0f, 0, false);
  }
}

void BossScorpion::NewAttack(int /*_evLevel*/) {
  if (stateBoss == StateBoss::Changing) return;
  PickAndFire(currentIndexStart, currentIndexEnd);
}

bool BossScorpion::CheckCanTakeDamage(int /*fromLayer*/) { return !isDeath && stateBoss != StateBoss::Changing; }

// Flame damage comes in by its own call and so needs its own guard against hurting a changing
// boss.
void BossScorpion::TakeDamgeFlame(int _damage) {
  if (stateBoss == StateBoss::Changing) return;
  BaseTank::TakeDamgeFlame(_damage);
}

void BossScorpion::UpdateHealth(int _damage, float _t1, float t2) {
  // The first hit taken at half health or below sets the change off, one hit after the half was
  // crossed; a hit that finishes the boss leaves it a tank.
  const bool lethal = currentHealth - _damage <= 0;
  // Reads the health before this hit is subtracted. With maxHealth 100, a hit of 15 at 60 leaves
  // 45 and a tank; the next hit of 10 finds 45 and starts the change, then still lands and leaves
  // 35. Requiring Tank keeps the change from starting twice.
  if (stateBoss == StateBoss::Tank && !isDeath && !lethal && currentHealth <= maxHealth / 2) OnTransform();
  BossBase::UpdateHealth(_damage, _t1, t2);
}

void BossScorpion::OnTransform() {
  stateBoss = StateBoss::Changing;
  if (skeletonAnimation) {
    skeletonAnimation->ClearTrack(0);
    skeletonAnimation->SetAnimation(0, kTransformClip, false);
  }
  // The legs, the hidden wheels and the shorter detectRadius apply from the start of the change,
  // not from its end.
  InitForms(StateBoss::Scorpion);
  StartRoutine(IE_WaitTransformDone(kTransformSeconds));
}

engine::Routine BossScorpion::IE_WaitTransformDone(float transformDuration) {
  co_await engine::Seconds(transformDuration);
  TransformDone();
}

void BossScorpion::TransformDone() {
  // Must precede OnIdle, which picks its clip by this state and would play nothing while it is
  // Changing.
  stateBoss = StateBoss::Scorpion;
  OnIdle();
  // It sets off toward the player as an approach, whatever it was doing before the change.
  stateMove = kApproaching;
  horizontalMove = -1.0f;
  getLenLeft2Stop();
}
