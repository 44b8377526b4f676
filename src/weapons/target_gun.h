#pragma once
// Ballistic arcs in the play plane: the live aimer of lobbing guns, the lob of a boss that throws
// spikes, and the missile launcher of the air strike.
//
// A shell fired from F with velocity v is at (F.x + vx·t, F.y + vy·t − ½·g·s·t²) after t seconds,
// g being the world's gravity and s the gravity scale of the shell's body. TargetGun predicts
// where its gun's shell lands, moves a marker there, draws the arc, turns the barrel and trims its
// speed factor until the landing point sits on the target; TargetAttack fires along it.

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <vector>

#include "engine/core/component.h"
#include "engine/core/layers.h"
#include "engine/core/lifetime.h"

namespace engine {
class LineRenderer;
class Object;
class Rigidbody2D;
}  // namespace engine

class BaseAttack;
class BaseTank;
class MissleAirStrike;

namespace ballistics {
/// The steps a rigid body would take, as the physics integrates it (velocity in units a second).
std::vector<glm::vec2> Plot(const engine::Rigidbody2D* rigidbody, glm::vec2 pos, glm::vec2 velocity, int step);
}  // namespace ballistics

class TargetGun : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  void OnStart() override;
  void OnFrame() override;

  void Initialized();
  void FindingTarget();
  void RenderArc();
  std::vector<glm::vec3> CalculateLineArray();
  float MaxTimeX();
  float MaxTimeY() const;
  glm::vec3 CalculateLinePoint(float t) const;
  glm::vec3 HitPosition();
  void ChangeAngleBarrel();

  float multiple = 10.0f;  // how fast the speed factor changes, per second
  engine::Ref<engine::LineRenderer> line;
  int resolution = 30;
  glm::vec2 velocity{0.0f};
  float yLimit = -200.0f;
  float g = 0.0f;
  int linecastResolution = 16;
  engine::LayerMask canHit;
  engine::Ref<BaseAttack> baseAttack;
  engine::Ref<engine::Object> FirePoint;
  engine::Ref<engine::Object> MidlePoint;
  engine::Ref<engine::Object> TargetPoint;  // marker of the predicted landing point
  engine::Ref<engine::Rigidbody2D> rbBullet;
  glm::vec3 Target{0.0f};
  float speed = 1.0f;  // launch velocity = speed × (MidlePoint − FirePoint)
  engine::Ref<engine::Object> Barrel;
  bool targetPlayer = true;  // aim at the player's tank; otherwise at detected units
  float detectRadius = 15.0f;
  engine::LayerMask layerDetect;
  float gizRadius = 1.0f;

 private:
  float GravityScale() const;
};

/// A boss's lob: a fire point, a middle point and a bullet speed, with a path predictor.
class Trajectory : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  void OnStart() override;

  std::vector<glm::vec2> Plot(const engine::Rigidbody2D* rigidbody, glm::vec2 pos, glm::vec2 velocity, int step) const {
    return ballistics::Plot(rigidbody, pos, velocity, step);
  }

  engine::Ref<BaseTank> baseTank;
  bool drawTrajectory = false;
  engine::Ref<engine::LineRenderer> lineRenderer;
  engine::Ref<engine::Object> FirePoint;
  engine::Ref<engine::Object> MidlePoint;
  float speedBullet = 1.0f;
  int trajectoryLenght = 0;
  engine::Ref<engine::Rigidbody2D> rbBullet;
  engine::Ref<BaseAttack> baseAttack;
  glm::vec2 direc{0.0f};
};

/// Fires rows or streams of air-strike missiles from a spawn point towards a middle point.
class AirStrike : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  void OnFrame() override;

  /// A row: missile i leaves i × timeBtw seconds later, i × disBtw to the right of the spawn point.
  void SpawnMissle(int missleNum, float disBtw, float timeBtw);
  /// A stream from the spawn point, one missile every timeBtw seconds.
  void SpawnMissle1Point(int missleNum, float timeBtw);
  void Spawn(glm::vec3 pos);
  std::vector<glm::vec2> Plot(const engine::Rigidbody2D* rigidbody, glm::vec2 pos, glm::vec2 velocity, int step) const {
    return ballistics::Plot(rigidbody, pos, velocity, step);
  }

  engine::Ref<engine::LineRenderer> lineRenderer;
  engine::Ref<engine::Object> MidlePoint;
  engine::Ref<engine::Object> SpawnPoint;
  int trajectoryLenght = 400;
  float speedMissle = 15.0f;
  int damage = 50;
  engine::LayerMask layerTarget;
  engine::Ref<engine::Rigidbody2D> rbMissle;
  engine::Ref<engine::Object> prefMissle;  // the MissleAirStrike template
  bool isDrawTrajectory = false;
  glm::vec3 direc{0.0f};
  int m_bulletLayer = 0;

 private:
  engine::Routine SpawnLater(float delay, glm::vec3 pos);
};

/// A developer's try-out of the arc, logging its velocity every frame.
class Test_Trajectory : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  void OnStart() override;
  void OnFrame() override;
  void SpawnBullet();

  engine::Ref<BaseAttack> baseAttack;
  engine::Ref<engine::LineRenderer> line;
  engine::Ref<engine::Object> FirePoint;
  engine::Ref<engine::Object> MidlePoint;
  engine::Ref<engine::Object> TargetPoint;
  engine::LayerMask canHit;
  int resolution = 30;
  int linecastResolution = 16;
  float yLimit = -100.0f;
  glm::vec2 velocity{0.0f};

 private:
  float g = 0.0f;
  float gravityScale = 1.0f;
};

/// A developer's try-out of a launched homing projectile.
class Test_FireHoming : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  void Fire();

  engine::Ref<engine::Object> m_projectile;  // the template
  glm::vec3 dir{1.0f, 0.0f, 0.0f};
  float m_launchIntensity = 1.0f;
  engine::LayerMask layerMask;
  engine::Ref<engine::Object> FirePoint;
  engine::Ref<engine::Object> MiddlePoint;
};
