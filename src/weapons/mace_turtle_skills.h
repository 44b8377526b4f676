#pragma once
// Skills that move a boss, or a part of it, instead of firing bullets.
//
// - MaceAttack: a mace hangs from the boss on an elastic rope. When the player's tank comes within
//   range the skill fires itself: the boss stops, a warning marks the ground below, the mace drops,
//   the camera shakes and the mace is hauled back up. The mace hurts the player's tank once a drop.
// - JumpAttack and SpinAttack: the turtle boss's skills, only in its ball form. The jump swells the
//   ball, fans out its spikes and bounces onto the player's tank; the spin leaps to a random point
//   high on the right of the view, fires the listed attacks from there, drops back and lies stunned.
//
// All aim at the game's player tank, fetched at every use.

#include <glm/vec3.hpp>

#include <vector>

#include "engine/anim/ease.h"
#include "engine/core/layers.h"
#include "engine/core/lifetime.h"
#include "engine/tween/tween.h"
#include "weapons/base_attack.h"

class BaseTank;
class BounceDamage;

namespace engine {
class Object;
class SpriteRenderer;
}  // namespace engine

/// The turtle's forms; its jump and spin act only in the ball.
enum class BossForms { Ball = 0, Changing = 1, Red = 2, Blue = 3 };

/// What the turtle's skills ask of their boss besides what every boss has. A boss without it is
/// taken to be always in its ball form, with the tank's own stun.
class TurtleShell {
 public:
  virtual ~TurtleShell() = default;
  virtual BossForms GetBossForm() const = 0;
  virtual void TakeStun() = 0;
  virtual void StunDone() = 0;
};

class MaceAttack : public BaseAttack {
 public:
  void Describe(engine::Fields& fields) override;
  void OnStart() override;
  void OnStep() override;
  void OnShoot(int _damage, float _bulletSpeed, bool autoCalculateFireDir, engine::LayerMask _layerTarget) override;
  engine::Routine OnShootRoutine(int _damage, float _bulletSpeed, bool autoCalculateFireDir,
                                 engine::LayerMask _layerTarget) override;

  using BaseAttack::Init;
  /// The start: ready to fire, with the boss's damage.
  void Init();
  bool InRange() const;
  void StopBoss();
  void SpawnWarning();
  /// The ground below a point, raised by 1.25; the point itself over a gap.
  glm::vec3 Hit(glm::vec3 origin) const;
  void MaceFallDown();
  engine::TweenHandle TW_MaceFall(glm::vec3 target, bool down);
  void PlayFXLanding();
  /// Stretches the rope between the skill and the mace.
  void ElasticRope();

  float firstDelay = 0.0f;
  engine::Ref<engine::Object> ObjMace;  // its local position zero is where it hangs
  engine::Ref<engine::Object> PrefWarning;
  engine::Ref<engine::SpriteRenderer> sprRope;
  float radius = 2.0f;
  glm::vec3 sizeDetect{0.0f};
  glm::vec3 offsetDetect{0.0f};
  float skillCD = 4.0f;  // seconds from a drop's start to the next
  float timerCD = 0.0f;
  engine::EaseKind easeMace = engine::EaseKind::InQuad;
  float distance = 0.0f;
  int damage = 0;
  bool skillReady2Use = true;
  glm::vec3 target{0.0f};
  bool sendamage = false;
  float streng = 0.25f;
  float duration = 0.25f;
  engine::Ref<engine::Object> FXLanding;

 private:
  BaseTank* Boss() const;
  engine::TweenHandle fall;
};

class JumpAttack : public BaseAttack {
 public:
  void Describe(engine::Fields& fields) override;
  void OnStart() override;
  void OnShoot(int _damage, float _bulletSpeed, bool autoCalculateFireDir, engine::LayerMask _layerTarget) override;
  engine::Routine OnShootRoutine(int _damage, float _bulletSpeed, bool autoCalculateFireDir,
                                 engine::LayerMask _layerTarget) override;

  void OnSkill();
  void InitSpike();
  void ScaleBall();
  void SpawnSpikes();
  void JumpToPlayer();
  void ActiveWarning(glm::vec3 t);
  /// The ground below a point, raised by 3.5.
  glm::vec3 Hit(glm::vec3 origin) const;
  void ResetSpikes();
  void CheckBeakShield();
  void PlayFXChanneling();
  void KillTW();

  float firstDelay = 0.0f;
  bool playFXFirst = false;
  engine::Ref<engine::Object> PointSpawnSpike;
  engine::EaseKind easeSpawnSpike = engine::EaseKind::OutBack;
  engine::Ref<engine::Object> spikeRed;
  engine::Ref<engine::Object> spikeBlue;
  engine::EaseKind ease = engine::EaseKind::OutQuad;
  std::vector<engine::Ref<engine::Object>> ListSpikes;
  std::vector<glm::vec3> ListOriginal;
  std::vector<glm::vec3> ListTarget;
  int jumCount = 3;
  engine::Ref<engine::Object> WarningPref;
  engine::Ref<BaseTank> bossTurtle;
  engine::Ref<BounceDamage> bounceDamage;  // the ball's contact damage, set at every jump
  engine::TweenHandle tw_Scale;
  engine::TweenHandle sq_Jump;
  glm::vec3 hitTest{0.0f};
  float radius = 3.0f;
  int PointNum = 10;
  float diff1 = 1.0f;
  float diff2 = 1.0f;
  float angle = 0.0f;
};

class SpinAttack : public BaseAttack {
 public:
  void Describe(engine::Fields& fields) override;
  void OnStart() override;
  void OnFrame() override;
  engine::Routine OnShootRoutine(int _damage, float _bulletSpeed, bool autoCalculateFireDir,
                                 engine::LayerMask _layerTarget) override;

  void OnSkill(int _damage, engine::LayerMask _layerTarget);
  /// The upper right quarter of the view, 2.5 inside its edges.
  void InitMove();
  glm::vec3 RandomPos();
  void OnFire(int _damage, engine::LayerMask _layerTarget);
  glm::vec3 Hit(glm::vec3 origin);
  engine::TweenHandle OnMove(glm::vec3 to, engine::EaseKind easing);
  void OnStun();
  engine::Routine IE_Stun();
  void ClearState();

  float firstDelay = 0.0f;
  engine::EaseKind eaMoveUp = engine::EaseKind::OutQuad;
  engine::EaseKind eaMoveDown = engine::EaseKind::InQuad;
  float stunDuration = 5.0f;  // seconds
  float moveSpeed = 5.0f;     // world units a second on the way down
  float t = 0.0f;
  float maxX = 0.0f;
  float minX = 0.0f;
  float maxY = 0.0f;
  float minY = 0.0f;
  glm::vec3 target{0.0f};
  engine::Ref<BaseTank> bossTurtle;
  engine::Ref<engine::Object> FXStun;
  std::vector<engine::Ref<BaseAttack>> baseAttacks;
  engine::TweenHandle tw_Skill;
  glm::vec3 test{0.0f};
  engine::RoutineHandle corStun;
};

namespace weapons {
/// The turtle's form; a boss that is no turtle is always a ball.
BossForms FormOf(const BaseTank* boss);
}  // namespace weapons
