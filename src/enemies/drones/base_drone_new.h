#pragma once
// BaseDroneNew: a support drone of the player. Up to two fly beside the player's tank, each
// wandering between random waypoints in a box that moves with the tank (left of it, right of it,
// or above it when it flies alone), catching up when the tank leaves it behind, and firing its
// skills at the first enemy that comes within reach. It has no health: it goes when the tank dies.
//
// The level map makes it as a child of the tank and calls Initialized; half a second later it
// takes its place in the map and starts to fight.

#include <glm/vec3.hpp>

#include "core/unit/enemy_faces.h"
#include "enemies/drones/drone_skill_cycle.h"
#include "engine/core/routine.h"

namespace engine {
class Collider;
class Rigidbody2D;
}  // namespace engine
class BasePlane;
class BaseTank;
class PlayerController;

class BaseDroneNew : public DroneSkillCycle, public DroneFace {
 public:
  void Describe(engine::Fields& fields) override;
  void OnFrame() override;
  void OnStep() override;

  /// Starts the drone: its damage, and its place (-1 alone, 0 left, 1 right of the tank).
  void Initialized(int _damage, int _dronePos) override;
  /// Hands every skill's attack a hit report that goes on to the player's tank.
  virtual void InitCBAttack();
  virtual void OnCBProjectile(bool rs, glm::vec3 pos);
  /// Tilts the drone as it travels, unless it is engaging.
  void RotationBody();
  /// Whether a tank is one the drone may attack: a foe or a boss past its spawn delay.
  static bool cantAttackTank(const BaseTank& tank);

  engine::Ref<PlayerController> player;
  engine::Ref<engine::Rigidbody2D> RbFollow;
  engine::Ref<engine::Object> TransEngine;  // kept level against the body's tilt
  engine::LayerMask DetectLayers() const override { return layerDetect; }
  engine::LayerMask layerDetect;            // what the drone looks for
  glm::vec3 moveArea{3.0f, 1.5f, 0.0f};     // the centre box: size
  glm::vec3 offsetArea{-1.0f, 4.5f, 0.0f};  // and its centre from the tank
  glm::vec3 moveAreaLeft{2.5f, 1.5f, 0.0f};
  glm::vec3 offsetAreaLeft{-3.0f, 4.0f, 0.0f};
  glm::vec3 moveAreaRight{2.5f, 1.5f, 0.0f};
  glm::vec3 offsetAreaRight{1.0f, 5.0f, 0.0f};
  glm::vec3 currentMoveArea{0.0f};
  glm::vec3 currentOffsetArea{0.0f};
  float attackRange = 5.0f;
  float moveSpeed = 2.0f;
  float moveSpeedOut = 6.0f;  // least catch-up speed, units a second
  float rotateForce = 60.0f;  // degrees a second of tilt while travelling
  float damageRate = 1.0f;
  bool canLookAt = true;
  bool canAutoTarget = true;
  bool activeDrone = false;
  bool attack = false;
  bool speedUp = false;
  glm::vec3 firstTargetMove{0.0f};
  glm::vec3 secondTargetMove{0.0f};
  float currentMoveSpeed = 0.0f;
  engine::Ref<engine::Collider> col2D;
  float delayMove = 0.5f;  // seconds of rest at each waypoint
  float timer = 0.0f;
  float diff = 0.0f;  // degrees added when turning to a target
  engine::Ref<BaseTank> nearestTankEnemy;
  engine::Ref<BasePlane> nearestPlaneEnemy;

 protected:
  /// The box in use, placed on the tank: centre and size.
  glm::vec3 BoxCentre() const;
  bool InBand(float x) const;
  glm::vec3 RandomPosition();
  /// The set-up's end: stats and layers from the tank, into the map, waypoints drawn. A player's
  /// drone also squares its scale and reports its hits to the tank.
  void FinishSetUp(int _damage, bool playerDrone);
  /// The fields that every drone kind has.
  void DescribeFlight(engine::Fields& fields);
  /// Turns the drone a tenth of the way to face the point.
  void LookAt(glm::vec3 point);
  /// Moves the first skill's gun point to aim at the point, speedBullet ahead of its muzzle.
  void AimAt(glm::vec3 point);
  /// The tank or aircraft that a collider belongs to, if the drone may attack it.
  static bool Attackable(const engine::Collider& collider);
  /// Where the drone aims at a collider.
  static glm::vec3 TargetPoint(const engine::Collider& collider);
  /// One physics step of looking for targets and firing.
  virtual void AttackStep();
  void Wander();

 private:
  engine::Routine SetUp(int _damage);
  void WaypointStep();
};
