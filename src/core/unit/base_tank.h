#pragma once
// BaseTank: the component at the root of every ground unit, the player's tank, the enemy tanks,
// summoned units and bosses alike. It owns the unit's physics drive (wheel motors plus a push and a
// torque on the body), the anti-flip balance, the barrel aim, health with its two-layer health bar,
// the status effects and the skill-driven attack cycle, and it is what weapons hurt.
//
// BaseTank has no frame or step handler of its own: each kind of unit runs its own frame and physics
// step and calls the operations here in the order it needs. The virtual operations are the contract
// that the unit kinds override or inherit.

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <optional>
#include <string_view>
#include <vector>

#include "core/unit/can_take_damage.h"
#include "core/unit/skill_config.h"
#include "engine/anim/ease.h"
#include "engine/core/component.h"
#include "engine/core/layers.h"
#include "engine/core/routine.h"
#include "engine/drawing/value_fields.h"
#include "engine/tween/tween.h"

namespace engine {
class Object;
class Rigidbody2D;
class WheelJoint2D;
class Collider;
class SpriteRenderer;
class LineRenderer;
class ParticleSystem;
class SkeletonAnimation;
class TrackEntry;
struct AnimationEvent;
}  // namespace engine

class PlayerDeath;
class ThunderAttack;
class FlameGunAttack;

class BaseTank : public engine::Component, public CanTakeDamage {
 public:
  void Describe(engine::Fields& fields) override;

  // Damage interface; each forwards to the unit's own operation further down, so one override
  // serves both.

  // Set-up and attack wiring.
  /// Takes the body and the track line, revives the unit to full health with full bars, takes the
  /// barrel's rest position and resets the attack cycle.
  virtual void Initialized();
  /// Makes OnCBProjectile the hit report of every skill's attack and of the flame and lightning.
  virtual void InitCBAttack();
  /// Hit report of the unit's own attacks: stores the point in hitPoint.
  virtual void OnCBProjectile(bool rs, glm::vec3 pos);

  // Movement.
  /// Each frame: wheel motors from the drive command, and the track texture scroll.
  virtual void MotorMovement();
  /// Each physics step: drive force and torque on the body.
  virtual void RbMovement();
  virtual void StopMove();
  virtual void GunRecoil();

  // Status effects.
  virtual void TakeStun();
  virtual void TakeHypnosis();
  virtual void EndHypnosis();
  /// `_slowPercent` is the share of the drive force taken away, in percent.
  virtual void TakeSlow(float _slowDuration, float _slowPercent);
  /// Each frame: counts a running slow down.
  virtual void OnSlow();

  // Health.
  void TakeDamage(int _damage, glm::vec2 _direc, float _knockBack) override;
  void TakeDamgeFlame(int _damage) override;
  virtual void ResetHealthBar();
  /// Health change by `_damage` (negative heals); the bar moves over `_t1` seconds and the trailing
  /// bar over `t2`.
  virtual void UpdateHealth(int _damage, float _t1, float t2);
  virtual void HealthBar(int _damage, float _duration);
  virtual void Death(bool _destroyOndeath);

  // Attack cycle.
  virtual void OnEvent(engine::TrackEntry& trackEntry, const engine::AnimationEvent& e);
  virtual void OnIdle();
  virtual engine::Routine OnMidAnimation(SkillConfig _skillConfig, engine::TrackEntry* trackEntry);
  virtual engine::Routine OnEndAnimation(SkillConfig _skillConfig, engine::TrackEntry* trackEntry);
  /// Cool-down multiplier of the attacks.
  virtual float GetDelayRate();
  /// Starts the next attack when the cool-down allows; `_evLevel` is the bullet evolution level.
  virtual void NewAttack(int _evLevel);
  virtual void Attack(int _evLevel);
  /// Called whenever main skill 0 starts.
  virtual void OnTankShoot();
  virtual void SpecialSkill();

  bool CheckCanTakeDamage(int fromLayer) override;

  // Set-up and health helpers.
  void InitGunBarrel();
  /// Moves the trailing damage bar to the health it shows over `_duration` seconds.
  void ShrinkBar(float _duration);
  void ActiveFlame();
  void DeactiveFlame();
  /// Throws the unit along `_hoz` (−1 or 1) and its barrel the other way and down.
  void TakeCountersink2(int _hoz, float _force);
  void KnockBack(engine::Rigidbody2D* _rb, glm::vec2 _direc, float _force);
  void UnKnockBack();

  // Movement, balance and barrel.
  void MoveLeft();
  void MoveRight();
  void FreezeMove();
  void UnFreezeMove();
  /// Each frame: turns a body tilted past `lean` slowly back.
  void Balance();
  /// Each frame: throws dirt behind the wheels while driving.
  void PlayFXDirt();
  /// Each frame: moves the aim point up or down between its limits.
  void ChangeAngleBarrel();
  void BarrelUp();
  void BarrelDown();
  void BarrelStop();
  /// Per-frame hook for the unit kinds.
  void ReloadBullet();

  // Attack cycle helpers.
  void AttackInitialized();
  /// Hears the rig's events ("Shoot" and the like); a re-initialised skeleton has forgotten its listeners.
  void ListenToAnimationEvents();
  /// Plays a clip on a track, or queues it after the current one; none when it need not start.
  engine::TrackEntry* PlayAnimation(std::string_view animation, bool loop, float timeScale, int track, bool playAfter);
  void HandleNearSkill(int _skillIndex);
  /// The requirement gate of bosses and the special skill: always open here.
  bool IsAttack(RequireAttack type);
  /// Whether the clip on the current skill's track is the sub-skill's.
  bool IsAttack();
  /// The reload gauge of the battle controls, 0..1.
  float BulletReloadRate();
  glm::vec3 GetDirectionAttack(int _skillIndex);
  engine::Object* GetTargetBarrel(int _skillIndex);
  engine::Object* GetMainBarrel();
  engine::Routine ClearTrackIfEnd(engine::TrackEntry* trackEntry);

  // Lightning and flame power, for tanks that carry them.
  void LaseAttack(glm::vec3 offsetAutoAttack, glm::vec3 autoAttackBound, int layerAttack);
  void LaseHoldAttack(glm::vec3 offsetAutoAttack, glm::vec3 autoAttackBound, int layerAttack);
  void FlameAttack();
  void FlameHold();

  // Status effect helpers.
  void PlayFXSlow();
  void StopFXSlow();

  /// Facing: 1 right, −1 left.
  int dicMove() const { return m_dicMove; }
  /// Factor that reverses every drive while hypnotised.
  float HypnosisFactor() const { return isHypnosis ? -1.0f : 1.0f; }

  // Drive.
  float moterSpeed = 500.0f;  // wheel motor degrees a second per unit of drive command
  float torque = 20.0f;
  engine::Ref<engine::ParticleSystem> FXDirt;
  engine::Ref<engine::LineRenderer> mat;  // the track line whose texture offset scrolls
  engine::Ref<engine::Rigidbody2D> rb;
  float horizontalMove = 0.0f;  // −1 left, 0 stop, 1 right
  engine::Ref<engine::Object> FirePoint;
  engine::Ref<engine::Object> MidlePoint;
  engine::Ref<engine::Object> GunPoint;
  float speedBullet = 0.0f;
  float knockBack = 1000.0f;  // recoil force of a shot
  float multiplier = 0.5f;    // backward share of the recoil direction
  engine::LayerMask layerTarget;
  float speedTrack = 5.0f;  // track texture repeats per world unit moved
  engine::Ref<engine::LineRenderer> lr;
  std::vector<engine::Ref<engine::WheelJoint2D>> wheels;

  // Health.
  int maxHealth = 0;
  int currentHealth = 0;
  int damage = 50;
  float moveSpeed = 20.0f;  // drive force factor; also scales knock-back
  engine::Ref<engine::Object> healthBar;
  engine::Ref<engine::SpriteRenderer> sprHealtBar;   // width 0..100, height 1
  engine::Ref<engine::SpriteRenderer> sprShrinkBar;  // the trailing damage bar behind it
  engine::GradientField gradient;                    // bar colour by health ratio 0..1
  bool isDeath = false;
  bool isStun = false;
  bool isHypnosis = false;
  bool isSlow = false;

  // Barrel.
  bool animRecoil = true;
  engine::Ref<engine::Rigidbody2D> Gun;
  engine::Ref<engine::Object> GunBarrel;
  engine::EaseKind easeRecoil = engine::EaseKind::OutQuad;
  float TargetBarelX = 0.5f;  // local x of the barrel sprite at full recoil
  float OriginBarelX = 0.0f;  // local x at rest, taken at set-up
  engine::TweenHandle tw_GunRecoil;
  float lean = 0.5f;  // anti-flip threshold: sine of half the tilt
  engine::Ref<engine::Object> RootBarrel;
  float minAngle = -0.5f;
  float maxAngle = 5.0f;
  float multiplyAngle = 1.5f;
  bool barrelUp = false;
  bool barrelDown = false;

  // Parts.
  std::vector<engine::Ref<engine::Collider>> colParts;
  std::vector<engine::Ref<engine::SpriteRenderer>> sprParts;
  engine::Ref<PlayerDeath> tankDeath;
  engine::Ref<engine::Object> TrackMain;
  engine::Ref<engine::Object> MainBody;
  bool isKnockBack = false;
  engine::Ref<engine::ParticleSystem> FXFlame;  // fire while health is below 30 %
  engine::Ref<engine::ParticleSystem> FXSlow;
  int m_dicMove = 1;
  glm::vec3 hitPoint{0.0f};
  float spawnCD = 1.0f;  // seconds of spawn delay and protection, counted down by the unit kinds
  float slowPercent = 1.0f;
  float slowDuration = 0.0f;
  engine::TweenHandle tw_Health;
  engine::TweenHandle tw_Shrink;

  // Attack cycle.
  engine::Ref<engine::SkeletonAnimation> skeletonAnimation;
  std::vector<SkillConfig> skillCf;
  std::vector<SkillConfig> subSkillCf;
  std::vector<SkillConfig> autoSkillCf;
  std::vector<SkillConfig> specialSkillConfig;
  bool ready2UseSubSkills = false;
  engine::Ref<ThunderAttack> thunder;
  engine::Ref<FlameGunAttack> flameGun;
  int turnAttack = 0;
  bool isRandom = false;
  int indexAttack = 0;
  std::optional<SkillConfig> currentSkill;  // none before the first attack
  float lastTimeAttack = 0.0f;
  float delayAttack = 0.0f;
  int countRandomDuplicate = 0;
  engine::RoutineHandle clearTrackRoutine;
  bool isNearSkill = false;

  /// Health ratios below this light the low-health fire.
  static constexpr float kLowHealthRatio = 0.3f;
  /// Full width of the health bars.
  static constexpr float kBarWidth = 100.0f;

 protected:
  /// Turns every wheel's motor at the drive command times `factor`, in world terms.
  void DriveWheels(float factor);
  /// Health bar width for the present health, 0..100.
  float HealthBarTarget() const;
  /// Sets the bar's width and the colour and fire that follow from it.
  void ApplyHealthBarLook(float width);
  /// Sets a bar's width (0..100) with its left end kept where the full bar's is.
  void SetBarWidth(engine::SpriteRenderer* bar, std::optional<float>& restX, float width);
  /// Fires a skill's attack with the unit's numbers.
  void Shoot(const SkillConfig& skill, int evLevel);

  static constexpr const char* kIdleCall = "OnIdle";
  static constexpr const char* kIdleClip = "Idle";
  static constexpr const char* kShootEvent = "Shoot";
  static constexpr const char* kShootEventLower = "shoot";

 private:
  /// Chooses the main skill after this one: in turn, or at random with few repeats in a row.
  void PickNextSkill();

  static constexpr float kClearFade = 0.25f;     // seconds that an extra track fades out
  static constexpr float kUprightTilt = 20.0f;   // degrees that a tipping body is turned toward
  static constexpr float kBalanceShare = 0.01f;  // share of the way turned back each frame
  static constexpr float kDirtShare = 0.05f;     // share of the way the dirt emitter moves each frame
  static constexpr float kAimPush = 30.0f;       // sets only the direction in which the aim point moves

  engine::RoutineHandle sequenceRoutine_;  // middle and end of a three-part attack
  std::optional<float> healthRestX_;       // local x of each full bar, taken at first use
  std::optional<float> shrinkRestX_;
};

/// A level health bar that rides above a tilting body.
class BalanceHealthBar : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  void OnStart() override;
  void OnFrame() override;

  engine::Ref<engine::Object> mainBodyFollow;
  float dis = 0.0f;  // distance to the body, taken at start
};

/// The framework's abstract character component; nothing derives from it yet.
class A_BaseCharacter : public engine::Component {
 public:
  virtual void loadReferent() = 0;
  virtual void Initialize() = 0;
  virtual void Clear() = 0;
};
