#pragma once
// Projectiles that find their own targets: the homing missile and the chaining bullet.
//
// A homing missile looks, every physics step, for a damageable target within its search circle,
// or steers its body towards the one it holds without speeding up; it drops a target that gets
// farther away than it was when found. It hits with the ordinary hit box.
//
// A chaining bullet lists, when it starts, every damageable unit of the side it targets on
// screen, nearest first, and then flies from one to the next striking each, up to jumpCount.

#include <vector>

#include "engine/core/signal.h"
#include "engine/drawing/value_fields.h"
#include "weapons/battle_links.h"
#include "weapons/projectile.h"

class SmartMissle : public Projectile {
 public:
  void Describe(engine::Fields& fields) override;
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;
  void OnStep() override;

  virtual engine::Object* findNewTarget() = 0;
  virtual bool isWithinRange(glm::vec3 Coordinates) = 0;
  virtual void goToTarget() = 0;

  const std::string& TargetTag() const { return m_targetTag; }
  void DelayFindTarget() {}

  engine::Signal<> m_onNewTargetFound;
  engine::Signal<> m_onTargetLost;
  float m_searchRange = 10.0f;  // radius of the search, and the distance scale of the steering
  int m_searchAngle = 90;       // full width of the search cone, degrees
  bool m_canLooseTarget = true;
  float m_guidanceIntensity = 5.0f;
  std::vector<engine::CurveField> m_distanceInfluence;  // steering factor over closeness, one picked per missile
  glm::vec3 m_targetOffset{0.0f};
  std::string m_targetTag = "Untagged";
  engine::Ref<engine::Rigidbody2D> m_rigidbody;
  engine::Ref<engine::Object> m_target;
  float m_targetDistance = 0.0f;
  glm::vec3 m_direction{0.0f};
  float m_angle = 0.0f;  // degrees
};

class SmartMissle2D : public SmartMissle {
 public:
  void Describe(engine::Fields& fields) override;
  void Init(glm::vec3 _direc, int _damage, float _bulletSpeed, engine::LayerMask _layerTarget, int myLayer,
            ProjectileReport cbResult1) override;
  void Init(int _damage, engine::LayerMask _layerTarget, int myLayer, ProjectileReport cbResult1) override;

  engine::Object* findNewTarget() override;
  bool isWithinRange(glm::vec3 Coordinates) override;
  void goToTarget() override;

  int indexInfluence = 0;
  bool changeSpeedAtTime = false;
  float timeChange = 0.7f;  // closeness above which the speed limit changes
  float multipleSpeed = 1.0f;

 private:
  void PickCurve();
};

class JumpBullet : public Projectile {
 public:
  void Describe(engine::Fields& fields) override;
  void OnFrame() override;
  void Oncolision(engine::Collider*) override {}

  void Init(glm::vec3 _direc, int _damage, float _bulletSpeed, engine::LayerMask _layerTarget, int myLayer,
            ProjectileReport cbResult1) override;
  void Init(int _damage, engine::LayerMask _layerTarget, int myLayer, ProjectileReport cbResult1) override;

  /// The allies' bullet layer when it targets foes, else the foes'; in every mode.
  void SetLayer();
  void FindingTarget();
  void MoveToTarget();
  void Stopmove();
  void PlayFX(engine::Collider* col) override;
  void SendDamage(CanTakeDamage* canTakeDamage);
  bool onSign(glm::vec3 target) const;

  int jumpCount = 3;
  int currentJumpCount = 0;
  float offsetUpTarget = 0.25f;  // the bullet flies this far above a target's position
  glm::vec3 currentTarget{0.0f};
  std::vector<engine::Ref<engine::Collider>> listTarget;
  std::vector<weapons::HeldTarget> listTakeDamage;
  float Mul = 1.0f;  // size of the search box against the screen's

 private:
  /// Either start's end: the bullet's side layer, no jump made yet, the first target looked for.
  void StartChain();

  bool stopped = false;
};
