#pragma once
// An older follow drone and an empty drone component, kept for test scenes: nothing in a battle
// makes them.
//
// BaseDrone trails the player's tank at a fixed offset, drifting a little once it is near, and
// fires its skills (those that need no sequence) at the nearest living enemy tank or aircraft in
// the map within its range, turning its gun to it. It has health of its own and dies with the
// tank. BDrone is a drone component with nothing to it but the set-up record it takes.

#include <glm/vec3.hpp>

#include "enemies/drones/drone_skill_cycle.h"
#include "framework/ui/ui_bases.h"

namespace engine {
class Collider;
class Rigidbody2D;
}  // namespace engine
class BasePlane;
class BaseTank;

/// Something that follows a tank.
class IFollowTank {
 public:
  virtual ~IFollowTank() = default;
  virtual void Follow(BaseTank& _tank) = 0;
};

class BaseDrone : public DroneSkillCycle, public IFollowTank {
 public:
  void Describe(engine::Fields& fields) override;
  void OnFrame() override;

  void Follow(BaseTank& _tank) override;
  virtual void Initialized(glm::vec3 _posSpawn);
  virtual void InitializedStarts(int hp, int dmg);
  /// Faces the way it flies; nothing calls it.
  virtual void RotationMove();
  virtual void PlaneMovement() {}
  /// Finds the nearest enemy in range and fires at it.
  virtual void Action();
  virtual void NewAttack();
  virtual void Death(bool _destroyOndeath);

  int currentHealth() const { return health; }

  glm::vec3 offset{-2.0f, 4.0f, 0.0f};  // from the tank
  float minDisToTank = 0.5f;            // world units: near enough to drift
  float lerpT = 0.5f;                   // share of the pace dropped while drifting
  float initTimeStop = 0.5f;            // seconds of drifting once near
  float moveSpeed = 20.0f;              // per world unit of distance, a second
  float currentTime = 0.0f;
  engine::Ref<engine::Rigidbody2D> rb;
  engine::Ref<engine::Object> startPoint;
  engine::Ref<engine::Object> endPoint;
  glm::vec3 vel{0.0f};
  bool active = false;
  bool isDeath = false;
  engine::Ref<engine::Object> MainBody;
  engine::Ref<engine::Collider> ColBody;
  bool hasAnim = false;
  int maxHealth = 100;
  engine::Ref<BaseTank> nearestTankEnemy;
  engine::Ref<BasePlane> nearestPlaneEnemy;
  float rangeAttack = 10.0f;

 protected:
  int health = 0;

 private:
  glm::vec3 AimFrom() const;
};

namespace master::baseobject::drone {

/// Where a drone is set up.
struct InforInit {
  explicit InforInit(glm::vec3 posSpawn) : _posSpawn(posSpawn) {}
  glm::vec3 _posSpawn{0.0f};
};

class BDrone : public AComponent<InforInit> {
 public:
  void Init(const InforInit&) override {}
  void Deadth() override {}
};

}  // namespace master::baseobject::drone
