#include "core/unit/unit_attack.h"

#include <algorithm>

#include "core/player/flame_gun_attack.h"
#include "core/player/thunder_attack.h"
#include "engine/anim/animation_state.h"
#include "weapons/base_attack.h"

namespace unit_attack {

void InitCB(BaseAttack* attack, const HitReport& report) {
  if (attack) attack->InitCB(report);
}

void InitCB(ThunderAttack* weapon, const HitReport& report) {
  if (weapon) weapon->InitCB(report);
}

void InitCB(FlameGunAttack* weapon, const HitReport& report) {
  if (weapon) weapon->InitCB(report);
}

void ChangeLvBullet(BaseAttack* attack, int evolveLevel) {
  if (attack) attack->ChangeLvBullet(evolveLevel);
}

void OnShoot(BaseAttack* attack, int damage, float bulletSpeed, bool autoCalculateFireDir, engine::LayerMask target) {
  if (attack) attack->OnShoot(damage, bulletSpeed, autoCalculateFireDir, target);
}

bool IsNearSkill(const BaseAttack* attack) { return attack && attack->isNearSkill; }

glm::vec3 FireVector(const BaseAttack* attack) { return attack ? attack->FireVector() : glm::vec3(0.0f); }

engine::Object* TargetBarrel(const BaseAttack* attack) {
  return attack && attack->hasTargetBarrel ? attack->target_Barrel.Get() : nullptr;
}

namespace {
template <class Weapon>
std::optional<float> Share(const Weapon* weapon) {
  if (!weapon) return std::nullopt;
  if (weapon->power <= 0.0f) return 1.0f;
  return std::clamp(weapon->powerAttack() / weapon->power, 0.0f, 1.0f);
}
}  // namespace

std::optional<float> PowerShare(const ThunderAttack* weapon) { return Share(weapon); }
std::optional<float> PowerShare(const FlameGunAttack* weapon) { return Share(weapon); }

EntryWatch::EntryWatch(engine::TrackEntry* entry) : entry_(std::make_shared<engine::TrackEntry*>(entry)) {
  if (!entry || entry->IsDisposed()) {
    *entry_ = nullptr;
    return;
  }
  remaining_ = entry->AnimationEnd() - entry->AnimationTime();
  entry->AddListener([cell = entry_](const engine::TrackNotice& notice) {
    if (notice.type == engine::TrackNoticeType::Dispose) *cell = nullptr;
  });
}

}  // namespace unit_attack
