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

class BaseAttack;
class ThunderAttack;
class FlameGunAttack;

namespace unit_attack {

using HitReport = std::function<void(bool, glm::vec3)>;

void InitCB(BaseAttack* attack, const HitReport& report);
void InitCB(ThunderAttack* weapon, const HitReport& report);
void InitCB(FlameGunAttack* weapon, const HitReport& report);
/// Picks the bullet of the owner's evolution level (1-based).
void ChangeLvBullet(BaseAttack* attack, int evolveLevel);
void OnShoot(BaseAttack* attack, int damage, float bulletSpeed, bool autoCalculateFireDir, engine::LayerMask target);
bool IsNearSkill(const BaseAttack* attack);
/// The attack's aim point minus its shoot origin, not normalised; zero without an attack.
glm::vec3 FireVector(const BaseAttack* attack);
engine::Object* TargetBarrel(const BaseAttack* attack);
/// Power left as a share 0..1 of the weapon's full budget; none without the weapon.
std::optional<float> PowerShare(const ThunderAttack* weapon);
std::optional<float> PowerShare(const FlameGunAttack* weapon);

/// The skill after `indexAttack` among `count`: in turn, or with isRandom a draw that may repeat
/// the last skill once in a row; a second repeat is drawn again, up to ten times.
void PickNextSkill(int count, bool isRandom, int& indexAttack, int& countRandomDuplicate, engine::Random& random);
/// Plays a clip on a track, or queues it with playAfter (not twice); an empty name clears the track.
/// A clip that already plays there at that time scale is not started again (a finished one that
/// does not loop is). The started entry, or null.
engine::TrackEntry* PlayAnimation(engine::SkeletonAnimation* skeleton, std::string_view animation, bool loop,
                                  float timeScale, int track, bool playAfter);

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
