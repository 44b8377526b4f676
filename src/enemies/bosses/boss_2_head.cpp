/*
 * Keeps two head pools beside the boss's own health. Initialized fills them, both damage entries
 * charge one through TwoHeadTakeDamage before the boss's health is lowered, and the first pool to
 * empty swaps a skill and shows the broken head.
 */
#include "enemies/bosses/boss_2_head.h"

#include <glm/geometric.hpp>

#include "engine/core/component_types.h"
#include "engine/core/object.h"
#include "engine/drawing/particle_system.h"
#include "engine/drawing/skeleton_animation.h"

ENGINE_COMPONENT(Boss2Head);

void Boss2Head::Describe(engine::Fields& fields) {
  BossBase::Describe(fields);
  fields("PointHead1", PointHead1);
  fields("PointHead2", PointHead2);
  fields("slotStart", slotStart);
  fields("slotHead1", slotHead1);
  fields("slotHead2", slotHead2);
  fields("head", head);
  fields("FXBreak", FXBreak);
}

void Boss2Head::Initialized() {
  BossBase::Initialized();
  skillConfigs = skillCf;
  // A health of 1000 gives a maximum of 1500 and pools of 750. Only this set-up fills the pools,
  // so a boss-fight revival does not restore them.
  maxHealth += maxHealth / 2;
  healthHead1 = maxHealth / 2;
  healthHead2 = maxHealth / 2;
  HideSlot(slotStart);
}

void Boss2Head::HideSlot(const std::vector<std::string>& slots) {
  engine::SkeletonAnimation* animation = skeletonAnimation.Get();
  engine::Skeleton* skeleton = animation ? animation->GetSkeleton() : nullptr;
  if (!skeleton) return;
  for (const std::string& slot : slots) skeleton->SetAttachment(slot, "");
}

bool Boss2Head::isHead1(glm::vec3 hit) const {
  const engine::Object* one = PointHead1.Get();
  const engine::Object* two = PointHead2.Get();
  // Without both points there is nothing to compare, so head 1 takes the hit.
  if (!one || !two) return true;
  return glm::length(hit - one->Position()) <= glm::length(hit - two->Position());
}

void Boss2Head::TakeDamage(int _damage, glm::vec2 _direc, float _knockBack) {
  TwoHeadTakeDamage(_damage);
  BaseTank::TakeDamage(_damage, _direc, _knockBack);
}

void Boss2Head::TakeDamgeFlame(int _damage) {
  // No position comes with flame damage, so the head is chosen by whatever hitPoint holds at the
  // time.
  TwoHeadTakeDamage(_damage);
  UpdateHealth(_damage, 0.0f, 0.0f);
}

void Boss2Head::TwoHeadTakeDamage(int damage) {
  if (break1Head) return;
  if (isHead1(hitPoint))
    healthHead1 -= damage;
  else
    healthHead2 -= damage;
  const bool enoughSkills = skillConfigs.size() > kHead1Slot;
  if (healthHead1 <= 0) {
    break1Head = true;
    // With skills A, B, C, losing head 1 leaves A, B, A, and losing head 2 leaves C, B, C. Copying
    // the list back to skillCf puts the swap into effect and overwrites changes made there since
    // set-up.
    if (enoughSkills) skillConfigs[kHead1Slot] = skillConfigs[kHead2Slot];
    skillCf = skillConfigs;
    HideSlot(slotHead1);
    ActiveHeadBreak(0);
  } else if (healthHead2 <= 0) {
    break1Head = true;
    if (enoughSkills) skillConfigs[kHead2Slot] = skillConfigs[kHead1Slot];
    skillCf = skillConfigs;
    HideSlot(slotHead2);
    ActiveHeadBreak(1);
  }
}

void Boss2Head::ActiveHeadBreak(int index) {
  const auto i = static_cast<size_t>(index);
  if (i < FXBreak.size() && FXBreak[i]) FXBreak[i]->Play();
  if (i < head.size() && head[i]) head[i]->SetActive(true);
}
