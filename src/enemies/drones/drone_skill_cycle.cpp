/*
 * Runs the cooldown, the turn order and the two ways of firing. OnAttack records the skill it
 * starts in currentSkillIndex and then lets PickNextSkill work on indexAttack, so a later clip
 * event must go by currentSkillIndex to fire the right skill. Both ways meet in Shoot, and a clip
 * that fired is followed by a delayed return to idle. Clip events reach OnEvent only once
 * AttackInitialized has connected them.
 */
#include "enemies/drones/drone_skill_cycle.h"

#include <algorithm>

#include "core/unit/unit_attack.h"
#include "engine/anim/animation_state.h"
#include "engine/core/time.h"
#include "engine/drawing/skeleton_animation.h"

namespace {

constexpr const char* kIdleCall = "OnIdle";
constexpr const char* kIdleClip = "Idle";

}  // namespace

void DroneSkillCycle::Describe(engine::Fields& fields) {
  fields("skeletonAnimation", skeletonAnimation);
  fields("skillCf", skillCf);
  fields("isRandom", isRandom);
  fields("speedBullet", speedBullet);
}

void DroneSkillCycle::AttackInitialized() {
  indexAttack = 0;
  if (engine::SkeletonAnimation* rig = skeletonAnimation.Get()) {
    rig->Initialize();
    rig->Events().Connect(this,
                          [this](const engine::AnimationEvent& e, engine::TrackEntry& entry) { OnEvent(entry, e); });
  }
  turnAttack = 0;
}

const SkillConfig* DroneSkillCycle::currentSkill() const {
  if (currentSkillIndex < 0 || static_cast<size_t>(currentSkillIndex) >= skillCf.size()) return nullptr;
  return &skillCf[static_cast<size_t>(currentSkillIndex)];
}

float DroneSkillCycle::BulletReloadRate() const {
  // No delay counts as fully reloaded, which also avoids dividing by zero. With a delay of 2
  // seconds and a shot at 10, the rate at 11 is 0.5.
  if (delayAttack <= 0.0f) return 1.0f;
  return std::clamp((GetTime().Now() - lastTimeAttack) / delayAttack, 0.0f, 1.0f);
}

void DroneSkillCycle::OnAttack(bool skipRequired) {
  // The wait is the delay of the skill fired last, not of the one about to fire.
  if (skillCf.empty() || GetTime().Now() - lastTimeAttack < delayAttack) return;
  // The index is a public field, so it is brought into range before use. The empty list is ruled
  // out first because the clamp's upper bound would be -1, below its lower one.
  indexAttack = std::clamp(indexAttack, 0, static_cast<int>(skillCf.size()) - 1);
  SkillConfig& skill = skillCf[static_cast<size_t>(indexAttack)];
  // A skill passed over here leaves lastTimeAttack and delayAttack alone, so the next call can try
  // its successor without a new wait.
  if (!skipRequired || skill.require == RequireAttack::NONE) {
    currentSkillIndex = indexAttack;
    lastTimeAttack = GetTime().Now();
    turnAttack += 1;
    delayAttack = skill.delay;
    if (skill.animationName.empty()) {
      Shoot(skill);
    } else if (engine::TrackEntry* entry = unit_attack::PlayAnimation(skeletonAnimation.Get(), skill.animationName,
                                                                      false, 1.0f, 0, false, true)) {
      entry->mixDuration = skill.mixDuration;
      if (!skill.isAttackByEvent) {
        Shoot(skill);
        IdleAfter(*entry);
      }
    }
  }
  unit_attack::PickNextSkill(Rng(), static_cast<int>(skillCf.size()), isRandom, indexAttack, countRandomDuplicate);
}

void DroneSkillCycle::Shoot(const SkillConfig& skill) {
  unit_attack::OnShoot(skill.attackType.Get(), damage, speedBullet, skill.autoCalculateFireDir, layerTarget);
}

void DroneSkillCycle::OnEvent(engine::TrackEntry& entry, const engine::AnimationEvent& e) {
  if (e.name != "Shoot" && e.name != "shoot") return;
  const SkillConfig* skill = currentSkill();
  if (!skill) return;  // an event before any attack has nothing to fire
  Shoot(*skill);
  IdleAfter(entry);
}

void DroneSkillCycle::IdleAfter(const engine::TrackEntry& entry) {
  // A clip may fire several events, and each comes here; cancelling first leaves one pending
  // return. At 0.5 seconds into a clip that ends at 1.2, idle follows 0.7 seconds later.
  CancelInvoke(kIdleCall);
  Invoke(kIdleCall, entry.AnimationEnd() - entry.AnimationTime(), [this] { OnIdle(); });
}

void DroneSkillCycle::OnIdle() {
  unit_attack::PlayAnimation(skeletonAnimation.Get(), kIdleClip, true, 1.0f, 0, false, true);
}
