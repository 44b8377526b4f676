#pragma once
// DroneSkillCycle: how a drone fires its skills. A drone takes its skills in turn (or at random,
// with at most one repeat in a row), waits out each skill's delay before the next, and fires a
// skill either at once or on its clip's "Shoot" event; after a clip it goes back to "Idle". The
// drone kinds decide where to aim and when to try.

#include <vector>

#include "core/unit/skill_config.h"
#include "engine/core/component.h"
#include "engine/core/layers.h"
#include "engine/core/lifetime.h"

namespace engine {
class SkeletonAnimation;
class TrackEntry;
struct AnimationEvent;
}  // namespace engine

class DroneSkillCycle : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

  /// The skill cycle from its first skill, the rig rebuilt and its events heard.
  void AttackInitialized();
  /// Fires the next skill if its cooldown is over. With skipRequired, a skill that needs a
  /// sequence is passed over (its turn still goes by).
  void OnAttack(bool skipRequired = false);
  bool IsAttack(RequireAttack type) const { return type == RequireAttack::NONE; }
  /// How far the cooldown has run, 0..1.
  float BulletReloadRate() const;
  void OnIdle();

  engine::Ref<engine::SkeletonAnimation> skeletonAnimation;
  std::vector<SkillConfig> skillCf;  // the first one's attack is the one the drone aims
  bool isRandom = false;
  float speedBullet = 1.0f;  // shot speed; the gun point is set this far ahead of the muzzle
  int damage = 0;
  engine::LayerMask layerTarget;

  /// The skill fired last; null before the first.
  const SkillConfig* currentSkill() const;

  int turnAttack = 0;
  int indexAttack = 0;
  int currentSkillIndex = -1;
  float lastTimeAttack = 0.0f;
  float delayAttack = 0.0f;
  int countRandomDuplicate = 0;

 protected:
  void Shoot(const SkillConfig& skill);

 private:
  void OnEvent(engine::TrackEntry& entry, const engine::AnimationEvent& e);
  void IdleAfter(const engine::TrackEntry& entry);
};
