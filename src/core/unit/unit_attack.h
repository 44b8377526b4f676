#pragma once
// What the tank's attack cycle asks of its weapons: the skill attacks and the lightning and flame
// power. Kept in one place so that the cycle reads as its rules and the weapon side stays behind a
// short list of calls.

#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include <glm/vec3.hpp>

#include "engine/core/layers.h"

namespace engine {
class Object;
class Random;
class SkeletonAnimation;
class TrackEntry;
}  // namespace engine

class AttackFace;
class ThunderAttack;
class FlameGunAttack;

namespace unit_attack {

using HitReport = std::function<void(bool, glm::vec3)>;

void InitCB(AttackFace* attack, const HitReport& report);
void InitCB(ThunderAttack* weapon, const HitReport& report);
void InitCB(FlameGunAttack* weapon, const HitReport& report);
/// Picks the bullet of the owner's evolution level (1-based).
void ChangeLvBullet(AttackFace* attack, int evolveLevel);
void OnShoot(AttackFace* attack, int damage, float bulletSpeed, bool autoCalculateFireDir, engine::LayerMask target);
bool IsNearSkill(const AttackFace* attack);
/// The attack's aim point minus its shoot origin, not normalised; zero without an attack.
glm::vec3 FireVector(const AttackFace* attack);
engine::Object* TargetBarrel(const AttackFace* attack);
/// Power left as a share 0..1 of the weapon's full budget; none without the weapon.
std::optional<float> PowerShare(const ThunderAttack* weapon);
std::optional<float> PowerShare(const FlameGunAttack* weapon);

/// Moves indexAttack on to the slot after it among `count`: in turn, or at random, where the slot
/// just used may come again once in a row but not twice (up to ten draws look for another).
void PickNextSkill(engine::Random& random, int count, bool isRandom, int& indexAttack, int& countRandomDuplicate);

/// Plays a clip on a track, or queues it after the current one; none when it need not start. An
/// empty name clears the track. The same clip already on the track at that time scale is left to
/// run; with `restartFinished` a once-only clip that has run out starts again.
engine::TrackEntry* PlayAnimation(engine::SkeletonAnimation* skeleton, std::string_view animation, bool loop,
                                  float timeScale, int track, bool playAfter, bool restartFinished);

/// Keeps hold of a track entry over a wait: Entry() reads null once the animation state has let it
/// go, and Remaining() is the rest of its clip as it was when the watch began.
class EntryWatch {
 public:
  explicit EntryWatch(engine::TrackEntry* entry);
  engine::TrackEntry* Entry() const { return *entry_; }
  float Remaining() const { return remaining_; }

 private:
  std::shared_ptr<engine::TrackEntry*> entry_;
  float remaining_ = 0.0f;
};

}  // namespace unit_attack
