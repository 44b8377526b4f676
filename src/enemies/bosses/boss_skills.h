#pragma once
// BossSkills: three scripted skills that a boss body plays through its own skeleton, apart from
// the skill rotation: a flame ray from the maw, a volley of lobbed spikes, and an eye laser that
// sweeps a view cone, locks onto what it saw last, narrows and fires a beam. All the flame and
// laser damage goes to the player's tank.
//
// The boss's rig starts them with animation events: "Flame" starts the flame, "Spike" the volley
// and "Laser" the eye, so a rotation clip decides when each one comes.

#include <glm/vec3.hpp>

#include <vector>

#include "engine/core/component.h"
#include "engine/core/layers.h"
#include "engine/core/routine.h"
#include "engine/tween/tween.h"

namespace engine {
class Object;
class ParticleSystem;
class SkeletonAnimation;
class SpriteRenderer;
class LineRenderer;
struct AnimationEvent;
}  // namespace engine

class Trajectory;

class BossSkills : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  void OnStart() override;
  void OnFrame() override;

  /// Starts a flame burst.
  void OnFire();
  void DelayFlame();
  /// Resets the flame's reach and burst time.
  void InitRay();
  void FlameGun();
  void StopFire();

  /// Starts a spike volley.
  void LaunchSpike();
  void DelaySpike();
  engine::Routine IE_SpawnSpike(float delay, float direcBtwSpike);
  void SpawnSpike(float direcBtwSpike);

  /// Starts the eye laser.
  void Patrol();
  void InitBeam();
  engine::Routine IE_Patrol();
  void ActiveLaser();
  /// A point `far` away from the eye, turned by offsetAngle degrees from where it looks.
  glm::vec3 point(float offsetAngle) const;
  void Channelling();
  void LaserBeam();
  void DeactiveLaser();

  void PlayAnim(std::string_view animName, bool loop, float timeScale);

  engine::Ref<engine::SkeletonAnimation> skeletonAnimation;
  std::vector<engine::Ref<engine::ParticleSystem>> FXFlame;  // the first is where the flame starts
  float duration = 0.0f;                                     // seconds of one burst
  float currentDuration = 0.0f;
  float tick = 0.1f;  // seconds between damage ticks of flame and laser
  float timer = 0.0f;
  int damagePerTick = 1;  // the laser deals twice this
  float distance = 0.0f;  // full reach of the flame
  float currentDistance = 0.0f;
  engine::LayerMask layerFlameTarget;
  int facing = 1;  // the flame points along (−facing, 0)
  bool open = false;

  engine::Ref<engine::Object> LauchPoint;
  int spikeNum = 3;
  float timeBtwSpike = 0.2f;
  int spikeDamage = 25;
  engine::Ref<engine::Object> prefSpike;
  engine::Ref<Trajectory> trajectorySpike;
  engine::LayerMask layerSpikeTarget;  // also what stops the laser

  engine::Ref<engine::Object> Eye;
  engine::Ref<engine::SpriteRenderer> imgEye;  // the view cone, filled by its opening
  float laserDuration = 3.0f;
  float laserDelay = 3.0f;
  engine::Ref<engine::LineRenderer> LrLaser;
  bool activeLaser = false;
  bool patrolDone = false;
  bool channeling = false;
  float angle = 30.0f;  // opening of the view cone, degrees
  float far = 15.0f;    // length of the view cone
  glm::vec3 target{0.0f};
  glm::vec3 direcBeam{0.0f};
  engine::Ref<engine::ParticleSystem> FXEndLaser;
  engine::TweenHandle tw_Patrol;
  glm::vec3 beamEnd{0.0f};
  float raylenght = 40.0f;
  float timerLaser = 0.0f;

 private:
  void OnEvent(const engine::AnimationEvent& e);
  /// Counts the shared damage tick; true when it falls due.
  bool TickDue();
  void HurtPlayer(int amount);

  engine::RoutineHandle patrolRoutine_;
};
