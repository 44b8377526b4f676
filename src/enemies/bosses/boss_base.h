#pragma once
// BossBase: the tank at the end of every fourth adventure level and of the boss fight.
//
// A boss is a heavy tank with a health bar of its own on the battle screen. It waits out the
// camera's intro, then keeps a changing distance ahead of the player's tank: it closes in, stands,
// backs off when the player comes too near, and shifts a little and re-aims when its shots keep
// missing. Its barrel is re-aimed more often the higher its BossLevel. Slowing and hypnosis do not
// move it. Its death differs by mode: in adventure it counts a kill and feeds the boss quests; in
// a boss fight it never dies but wins the player a chest and comes straight back with the next
// turn's stats.
//
// The boss kinds (turtle, scorpion, two heads, fortress, walkers) are short classes over this one.

#include <glm/vec3.hpp>

#include <optional>
#include <vector>

#include "core/level/base_enemy.h"
#include "core/unit/base_tank.h"
#include "core/unit/enemy_faces.h"
#include "enemies/single_enemy.h"

class PlayerController;

class BossBase : public BaseTank, public BaseEnemy, public IDropItem, public BossFace {
 public:
  void Describe(engine::Fields& fields) override;
  void OnStart() override;
  void OnFrame() override;
  void OnStep() override;

  void Initialized() override;
  void MotorMovement() override;
  void RbMovement() override;
  void StopMove() override;
  void GunRecoil() override;
  void ResetHealthBar() override;
  void UpdateHealth(int _damage, float _t1, float t2) override;
  void HealthBar(int _damage, float _duration) override;
  void Death(bool destroyOndeath) override;
  void OnTankShoot() override;
  void NewAttack(int _evLevel) override;

  void InitializedStarts(int hp, int dmg) override;
  void DropItem() override;

  void OnIntro();
  void HideHealthBar();
  /// 0.75 while the first attack's countdown is long, 1 afterwards.
  float GetLowSpeed() const;
  /// The drive of one physics step at a speed: a push along the ground and a turn of the body.
  void Push(float speed);
  /// Scrolls the extra track lines like the main one.
  void MovingTrack();

  /// The behaviour of one frame: attack when the player is in reach, and move by the state table.
  void AIBot();
  void checkWhenStop(float dx);
  void checkWhenMoveLeft(float dx);
  void checkWhenMoveRight(float dx);
  void checkWhenMoveRightAdjustGun(float dx);
  void checkWhenMoveLeftAdjustGun(float dx);
  void getLenLeft2Stop();
  void getlenStop2Left();

  /// Turns the barrel toward the point above the player that suits the present distance.
  void adjustGun();
  void SetTargetBarrel(glm::vec3 point);
  /// How far above the player's aim point the barrel aims at distance dx: more when farther.
  float getOffsetUpAdjustGun(float dx) const;
  /// The height of the barrel line at a world x.
  float getPointCurr(float xTarget) const;
  /// Each frame: moves the barrel's aim point until the line passes the target.
  void ChangeAngle();
  /// Once a second in range: re-aims by chance, more often at higher boss levels.
  void checkAdjustGunWithBossLv();

  int GetCurrentAttack() const { return indexAttack; }
  engine::SkeletonAnimation* skeAnimation() const { return skeletonAnimation.Get(); }
  /// A developer control: the next attack at once.
  void KeyBoardControl();
  float IntroDuration() const override { return introDuration; }

  float introDuration = 0.0f;  // seconds of the boss's own intro; 0 for none
  int BossLevel = 3;           // 2..5: how often the barrel is re-aimed
  float detectRadius = 0.0f;   // working range; the attack range is derived from it
  std::vector<engine::Ref<engine::LineRenderer>> OtherLrs;
  std::vector<engine::Ref<engine::LineRenderer>> otherMats;
  int turn = 0;  // revivals so far in a boss fight
  engine::Ref<PlayerController> playerController;
  engine::Ref<engine::Object> currentTarget;  // marks the point the barrel turns to
  int directMoveTaget = 0;                    // +1 raising the barrel, −1 lowering, 0 at rest
  int stateMove = -100;                       // see MoveState
  int subStateMove = -100;                    // repositioning: 1 moving, 0 waiting
  std::optional<float> xRight;                // the retreat line, fixed on the first approach
  float lenLeft2Stop = 20.0f;
  float lenRight2Stop = 20.0f;
  float lenStop2Left = 20.0f;
  float timeStop = 0.0f;
  float time4Check = 0.0f;
  float timeCheckStop2Move = -1.0f;  // seconds a standing boss waits before it moves; −1 before the first stop
  int healthPlayerOnStop = 0;
  engine::LayerMask layerPlayer;

  /// The movement states.
  enum MoveState {
    kNotStarted = -100,
    kStanding = 0,
    kApproaching = -1,
    kRetreating = 1,
    kShiftingRight = 2,
    kShiftingLeft = -2,
  };
  /// Drives on when an attack halted the boss while its state has it on the way.
  void ResumeHaltedMove();

 protected:
  /// What the boss does once, before its first frame: the set-up and the intro call. The kinds
  /// that have no intro of their own only set up.
  virtual void FirstRun();
  /// The warm-up countdown; true while the behaviour must still wait.
  bool WarmingUp();
  /// The warm-up countdown and, once it allows, the behaviour.
  void WarmUpAndBehave();
  /// A frame of the hull on the ground: balance, tilt, motor, tracks and dirt.
  void DriveOnGround();
  /// The rotation of the bosses that pick their next skill first and then fire it (turtle,
  /// scorpion, fortress): a pick from [start, end) at random, or the next skill of the whole list.
  /// Sub-skills play no part in it.
  void PickAndFire(int start, int end);
  /// Sets the game going unless it is paused or over.
  static void ResumePlaying();
  /// Off the map's enemy list and, in adventure, the boss quests.
  void CountDefeat(bool destroyOndeath);
  /// The boss fight's comeback: a chest, and the next turn's stats.
  void Revive();
  /// The end: the bar leaves, the body falls apart.
  void Fall(bool destroyOndeath);
  void CountKill();
  bool InBossFight() const;
  PlayerController* Player();
  /// Whether the boss's present rig has a clip of this name.
  bool HasClip(std::string_view clip) const;

 private:
  void Stop();
  void RepositionStep(float dx, bool shiftingRight);
  void Approach();
  int PlayerHealth();
  int PickSkill(int start, int end);
  void Fire(const SkillConfig& skill);
  void KeepAttackClip(const SkillConfig& skill);

  bool fullHealth() const { return maxHealth > 0 && currentHealth / maxHealth == 1; }
};
