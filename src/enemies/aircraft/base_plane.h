#pragma once
// BasePlane: the base of every aircraft that fights as a battle unit, the enemy bomber, gunship
// and hovering aircraft, and the player's air-strike bomber.
//
// Aircraft are not tanks: no wheels, no drive, no knock-back. What they share stands here: the
// set-up at a position with a flight direction taken from two template points, the nose turned
// along the velocity, health with a health bar that jumps and a trailing bar that catches up, the
// attack loop over the unit's skill slots (fired at once or at the rig's "Shoot" event), and
// death, which hides the aircraft, releases the battle drop and takes it off the map's list of
// aircraft. Each kind decides how it flies, when it attacks and what its death adds, through the
// per-frame step and the AfterDeath hook. Aircraft keep flying and attacking whatever the game
// state: a paused battle is frozen by the time scale, not by them.
//
// WarningEnemyFly is the incoming-aircraft marker that a bomber flashes at the right edge of the
// view each time it comes in.

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <optional>
#include <string_view>
#include <vector>

#include "core/level/base_enemy.h"
#include "core/unit/can_take_damage.h"
#include "core/unit/enemy_faces.h"
#include "core/unit/skill_config.h"
#include "enemies/single_enemy.h"
#include "engine/core/component.h"
#include "engine/core/layers.h"
#include "engine/drawing/value_fields.h"
#include "engine/tween/tween.h"

namespace engine {
class Collider;
class Rigidbody2D;
class SkeletonAnimation;
class SpriteRenderer;
class TrackEntry;
struct AnimationEvent;
}  // namespace engine

class PlayerDeath;
class Warning;

/// The incoming-aircraft marker: one Warning made from its template on first use, then reused.
class WarningEnemyFly : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

  /// Flashes the marker at the right edge of the view, three quarters up.
  void SpawnObjWaning();

  engine::Ref<Warning> ObjWaning;  // the marker's template
  engine::Ref<Warning> warning;    // the marker made from it
};

class BasePlane : public engine::Component,
                  public BaseEnemy,
                  public CanTakeDamage,
                  public IDropItem,
                  public AircraftFace {
 public:
  void Describe(engine::Fields& fields) override;

  /// The wave's stats: the base takes them as they are; every kind scales the health and sets
  /// itself up where it stands.
  void InitializedStarts(int hp, int dmg) override;
  /// Whether the aircraft is still alive; the attacker's layer plays no part.
  bool CheckCanTakeDamage(int fromLayer) override;
  /// Aircraft are never pushed: the direction and knock-back are ignored.
  void TakeDamage(int _damage, glm::vec2 _direc, float _knockBack) override;
  void TakeDamgeFlame(int _damage) override;
  /// Releases the level's next queued battle drop where the aircraft is.
  void DropItem() override;

  /// Set-up, and every later pass: at _posSpawn, upright, solid, alive, flying along endPoint −
  /// startPoint; health and the attack cooldown carry over.
  void Initialized(glm::vec3 _posSpawn, bool _resetHealBar) override;
  /// Turns the nose along the body's velocity.
  virtual void RotationMove();
  /// One try of the attack loop: the next slot fires when the cooldown allows.
  virtual void NewAttack();
  /// Once only: the drop, the aircraft hidden and out of reach, and with _destroyOndeath off the
  /// map's list and removed 3.5 s later; then the kind's own AfterDeath.
  void Death(bool _destroyOndeath);
  /// Health falls by _damage (a negative one heals, up to maxHealth); the bar moves over _t1
  /// seconds and the trailing bar over t2. Death at 0.
  void UpdateHealth(int _damage, float _t1, float t2) override;
  virtual void HealthBar(int _damage, float _duration);
  void ShrinkBar(float _duration);
  void ResetHealthBar();

  /// Rebuilds the rig and listens to its "Shoot" events.
  void AttackInitialized();
  /// Plays a clip on a track or queues it; none when it need not start (the same clip already
  /// plays at that time scale).
  engine::TrackEntry* PlayAnimation(std::string_view animation, bool loop, float timeScale, int track, bool playAfter);
  /// Only slots without a requirement fire.
  bool IsAttack(RequireAttack type) const;
  /// The cooldown's progress, 0..1.
  float BulletReloadRate() const;
  /// Health the bar shows, 0..100.
  float BarTarget() const;

  // Flight.
  engine::Ref<engine::Rigidbody2D> rbPlane;
  engine::Ref<engine::Object> startPoint;  // endPoint − startPoint is the flight direction
  engine::Ref<engine::Object> endPoint;
  glm::vec3 vel{0.0f};
  float moveSpeed = 20.0f;
  bool active = false;  // set up at least once
  bool IsShotDown() const override { return isDeath; }
  int Health() const override { return currentHealth; }
  bool isDeath = false;

  // Look.
  engine::Ref<engine::SkeletonAnimation> skeletonAnimation;
  engine::Ref<engine::Object> MainBody;  // hidden at death when there is no rig
  engine::Ref<engine::Collider> ColBody;
  bool hasAnim = false;
  engine::Ref<engine::Object> healthBar;
  engine::Ref<engine::SpriteRenderer> sprHealtBar;   // width 0..100, height 1
  engine::Ref<engine::SpriteRenderer> sprShrinkBar;  // the trailing bar behind it
  engine::GradientField gradient;                    // bar colour by health ratio 0..1
  engine::Ref<WarningEnemyFly> warningEnemy;

  // Health and attack.
  int maxHealth = 0;
  int currentHealth = 0;
  std::vector<SkillConfig> skillCf;
  bool isRandom = false;
  int indexAttack = 0;
  std::optional<SkillConfig> currentSkill;
  float lastTimeAttack = 0.0f;  // game seconds
  float delayAttack = 0.0f;
  int countRandomDuplicate = 0;
  int damage = 0;
  float speedBullet = 0.0f;
  engine::LayerMask layerTarget;

 protected:
  /// What a kind adds to its death, after the shared steps.
  virtual void AfterDeath(bool /*_destroyOndeath*/) {}
  /// A wave's stats for a kind that takes `healthShare` of the health (the fraction dropped),
  /// then the set-up where the aircraft stands, with a full bar.
  void TakeWaveStats(int hp, int dmg, float healthShare);
  /// An enemy aircraft's end: one more killed enemy for the waves, the enemy explosion sound and
  /// the wreck bursting.
  void CountAsKilled(PlayerDeath* wreck);
  /// The world point under a point of the screen (pixels, y up) through the game camera.
  glm::vec2 ViewPoint(glm::vec2 screenPoint) const;
  /// The screen's size in pixels.
  glm::vec2 ScreenSize() const;

 private:
  void OnEvent(engine::TrackEntry& entry, const engine::AnimationEvent& e);
  void Fire(const SkillConfig& skill);
  void IdleAfter(float seconds);

  engine::TweenHandle healthTween;
  engine::TweenHandle shrinkTween;
  std::optional<float> healthRestX;  // local x of each full bar, taken at first use
  std::optional<float> shrinkRestX;
};
