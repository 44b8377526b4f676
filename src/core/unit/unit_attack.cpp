/*
 * Passes the attack cycle's calls on to its weapons, chooses the next skill slot and starts
 * skeleton clips. The forwarding functions accept a null weapon: actions then do nothing and
 * queries return a neutral value. An entry returned by PlayAnimation can be handed to EntryWatch,
 * which lets a caller wait on it without keeping a pointer to an entry the animation state has
 * since disposed of.
 */
#include "core/unit/unit_attack.h"

#include <algorithm>

#include "core/player/flame_gun_attack.h"
#include "core/player/thunder_attack.h"
#include "core/unit/attack_face.h"
#include "engine/anim/animation_state.h"
#include "engine/core/random.h"
#include "engine/drawing/skeleton_animation.h"

namespace unit_attack {

void InitCB(AttackFace* attack, const HitReport& report) {
  if (attack) attack->InitCB(report);
}

void InitCB(ThunderAttack* weapon, const HitReport& report) {
  if (weapon) weapon->InitCB(report);
}

void InitCB(FlameGunAttack* weapon, const HitReport& report) {
  if (weapon) weapon->InitCB(report);
}

void ChangeLvBullet(AttackFace* attack, int evolveLevel) {
  if (attack) attack->ChangeLvBullet(evolveLevel);
}

void OnShoot(AttackFace* attack, int damage, float bulletSpeed, bool autoCalculateFireDir, engine::LayerMask target) {
  if (attack) attack->OnShoot(damage, bulletSpeed, autoCalculateFireDir, target);
}

bool IsNearSkill(const AttackFace* attack) { return attack && attack->IsNearSkill(); }

glm::vec3 FireVector(const AttackFace* attack) { return attack ? attack->FireVector() : glm::vec3(0.0f); }

engine::Object* TargetBarrel(const AttackFace* attack) { return attack ? attack->TargetBarrel() : nullptr; }

namespace {
// No weapon gives no value, while a weapon whose full budget is zero or less counts as full, which
// also avoids dividing by zero. With power 200 and powerAttack() 50 the share is 0.25.
template <class Weapon>
std::optional<float> Share(const Weapon* weapon) {
  if (!weapon) return std::nullopt;
  if (weapon->power <= 0.0f) return 1.0f;
  return std::clamp(weapon->powerAttack() / weapon->power, 0.0f, 1.0f);
}
}  // namespace

std::optional<float> PowerShare(const ThunderAttack* weapon) { return Share(weapon); }
std::optional<float> PowerShare(const FlameGunAttack* weapon) { return Share(weapon); }

void PickNextSkill(engine::Random& random, int count, bool isRandom, int& indexAttack, int& countRandomDuplicate) {
  constexpr int kRandomRedraws = 10;
  if (!isRandom) {
    // With a count of 3, slot 1 leads to 2 and slot 2 wraps to 0.
    indexAttack = indexAttack + 1 >= count ? 0 : indexAttack + 1;
    return;
  }
  int r = random.Range(0, count);
  // A single skill skips this branch, since no draw could find another slot.
  if (count >= 2 && r == indexAttack) {
    countRandomDuplicate += 1;
    if (countRandomDuplicate < 2) return;  // one repeat in a row is allowed
    for (int i = 0; i < kRandomRedraws; ++i) {
      r = random.Range(0, count);
      if (r != indexAttack) {
        countRandomDuplicate = 0;
        indexAttack = r;
        return;
      }
    }
    // The count stays at 2 or more, so another repeat on the next call goes straight to
    // re-drawing.
    return;  // every re-draw repeated it: the skill and the count stay
  }
  countRandomDuplicate = 0;
  indexAttack = r;
}

engine::TrackEntry* PlayAnimation(engine::SkeletonAnimation* skeleton, std::string_view animation, bool loop,
                                  float timeScale, int track, bool playAfter, bool restartFinished) {
  if (!skeleton || !skeleton->State()) return nullptr;
  engine::AnimationState& state = *skeleton->State();
  engine::TrackEntry* current = state.GetCurrent(track);
  if (playAfter) {
    // A caller may ask every frame; without this test the same clip would be queued again each
    // time.
    if (current && current->Next() && current->Next()->AnimationName() == animation) return nullptr;
    engine::TrackEntry* queued = skeleton->AddAnimation(track, animation, loop, 0.0f);
    if (queued) queued->timeScale = timeScale;
    return queued;
  }
  if (animation.empty()) {
    skeleton->ClearTrack(track);
    return nullptr;
  }
  // A different time scale fails this match, so the clip starts again from its beginning at the
  // new speed.
  if (current && current->AnimationName() == animation && current->timeScale == timeScale) {
    if (!restartFinished || loop) return nullptr;
    if (current->AnimationTime() < current->AnimationEnd()) return nullptr;
  }
  engine::TrackEntry* entry = skeleton->SetAnimation(track, animation, loop);
  if (entry) entry->timeScale = timeScale;
  return entry;
}

EntryWatch::EntryWatch(engine::TrackEntry* entry) : entry_(std::make_shared<engine::TrackEntry*>(entry)) {
  if (!entry || entry->IsDisposed()) {
    *entry_ = nullptr;
    return;
  }
  remaining_ = entry->AnimationEnd() - entry->AnimationTime();
  // The listener holds its own share of the cell, so a dispose notice that comes after the watch
  // is gone still writes to live memory. Copies of a watch share the cell and all see the null.
  entry->AddListener([cell = entry_](const engine::TrackNotice& notice) {
    if (notice.type == engine::TrackNoticeType::Dispose) *cell = nullptr;
  });
}

}  // namespace unit_attack
