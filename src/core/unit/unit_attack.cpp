#include "core/unit/unit_attack.h"

#include "engine/anim/animation_state.h"
#include "weapons/base_attack.h"

namespace unit_attack {

// The weapon side of these calls arrives with the attack framework and the lightning and flame
// weapons; until then a unit's skills fire nothing and report nothing.
void InitCB(BaseAttack* /*attack*/, const HitReport& /*report*/) {}
void InitCB(ThunderAttack* /*weapon*/, const HitReport& /*report*/) {}
void InitCB(FlameGunAttack* /*weapon*/, const HitReport& /*report*/) {}
void ChangeLvBullet(BaseAttack* /*attack*/, int /*evolveLevel*/) {}
void OnShoot(BaseAttack* /*attack*/, int /*damage*/, float /*bulletSpeed*/, bool /*autoCalculateFireDir*/,
             engine::LayerMask /*target*/) {}
bool IsNearSkill(const BaseAttack* /*attack*/) { return false; }
glm::vec3 FireVector(const BaseAttack* /*attack*/) { return glm::vec3(0.0f); }
engine::Object* TargetBarrel(const BaseAttack* /*attack*/) { return nullptr; }
std::optional<float> PowerShare(const ThunderAttack* /*weapon*/) { return std::nullopt; }
std::optional<float> PowerShare(const FlameGunAttack* /*weapon*/) { return std::nullopt; }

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
