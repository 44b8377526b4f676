/*
 * Flies a drone around the player's tank and fires at enemies in reach. Initialized picks a box
 * and finds the tank, and after a short wait FinishSetUp copies the tank's layers, moves the drone
 * into the map and sets activeDrone. From then on the work is split: OnFrame chooses waypoints and
 * tilts the body, while OnStep looks for targets, fires and moves the drone toward
 * firstTargetMove. The attack flag links the two, since it stops the travel tilt while a target is
 * engaged.
 */
#include "enemies/drones/base_drone_new.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

#include "core/game_manager.h"
#include "core/player/player_controller.h"
#include "core/unit/unit_math.h"
#include "enemies/aircraft/base_plane.h"
#include "enemies/bosses/boss_base.h"
#include "enemies/single_enemy.h"
#include "engine/core/component_types.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody2d.h"
#include "weapons/base_attack.h"
#include "weapons/battle_links.h"
#include "weapons/target_gun.h"

ENGINE_COMPONENT(BaseDroneNew);

namespace {

constexpr float kSetUpSeconds = 0.5f;
constexpr float kArrived = 0.01f;     // world units: at the waypoint
constexpr float kMaxTilt = 25.0f;     // degrees either way while travelling
constexpr float kTurnShare = 0.1f;    // of the way to the wanted rotation, each frame
constexpr float kEngineTurn = 45.0f;  // the engine part's own slant, degrees
constexpr float kRadiansToDegrees = 57.2957795f;

}  // namespace

void BaseDroneNew::DescribeFlight(engine::Fields& fields) {
  DroneSkillCycle::Describe(fields);
  fields("TransEngine", TransEngine);
  fields("layerDetect", layerDetect);
  fields("layerTarget", layerTarget);
  fields("moveArea", moveArea);
  fields("offsetArea", offsetArea);
  fields("attackRange", attackRange);
  fields("moveSpeed", moveSpeed);
  fields("moveSpeedOut", moveSpeedOut);
  fields("rotateForce", rotateForce);
  fields("damageRate", damageRate);
  fields("delayMove", delayMove);
  fields("diff", diff);
}

void BaseDroneNew::Describe(engine::Fields& fields) {
  DescribeFlight(fields);
  fields("moveAreaLeft", moveAreaLeft);
  fields("offsetAreaLeft", offsetAreaLeft);
  fields("moveAreaRight", moveAreaRight);
  fields("offsetAreaRight", offsetAreaRight);
  fields("canLookAt", canLookAt);
  fields("canAutoTarget", canAutoTarget);
}

void BaseDroneNew::Initialized(int _damage, int _dronePos) {
  if (_dronePos == 0) {
    currentMoveArea = moveAreaLeft;
    currentOffsetArea = offsetAreaLeft;
  } else if (_dronePos == 1) {
    currentMoveArea = moveAreaRight;
    currentOffsetArea = offsetAreaRight;
  } else {
    currentMoveArea = moveArea;
    currentOffsetArea = offsetArea;
  }
  // The tank is found through the parent, so this must run before FinishSetUp moves the drone into
  // the map. Without a tank RbFollow stays empty and Wander does nothing.
  player.Reset(Obj().GetComponentInParent<PlayerController>());
  RbFollow.Reset(player.Get() ? player->rb.Get() : nullptr);
  StartRoutine(SetUp(_damage));
}

engine::Routine BaseDroneNew::SetUp(int _damage) {
  co_await engine::Seconds(kSetUpSeconds);
  FinishSetUp(_damage, true);
}

void BaseDroneNew::FinishSetUp(int _damage, bool playerDrone) {
  col2D.Reset();
  damage = _damage;
  currentMoveSpeed = moveSpeed;
  if (PlayerController* tank = player.Get()) {
    // Taken from the tank before the guns are visited below, which copy layerDetect from the
    // drone.
    layerTarget = tank->layerTarget;
    layerDetect = tank->LayerAttack();
  }
  // A drone's homing guns look for what the drone looks for.
  for (TargetGun* gun : Obj().GetComponentsInChildren<TargetGun>(true)) gun->layerDetect = layerDetect;
  // From now on the drone flies in the map, not with the tank's turns and bumps.
  Obj().SetParent(weapons::CurrentMapObject());
  if (playerDrone) {
    // Keeps the sign of x, so a mirrored drone stays mirrored: a scale of -0.4 becomes -1.
    Obj().SetLocalScale(glm::vec3(Obj().LocalScale().x < 0.0f ? -1.0f : 1.0f, 1.0f, 1.0f));
    InitCBAttack();
  }
  AttackInitialized();
  nearestTankEnemy.Reset();
  nearestPlaneEnemy.Reset();
  activeDrone = true;
  firstTargetMove = RandomPosition();
  secondTargetMove = RandomPosition();
}

void BaseDroneNew::InitCBAttack() {
  for (SkillConfig& skill : skillCf) {
    if (BaseAttack* gun = BaseAttack::Of(skill.attackType.Get())) {
      // A shot may report after the drone is gone, so the callback holds a Ref and checks it
      // rather than keeping a bare pointer.
      gun->InitCB([drone = engine::Ref<BaseDroneNew>(this)](bool hit, glm::vec3 point) {
        if (BaseDroneNew* self = drone.Get()) self->OnCBProjectile(hit, point);
      });
    }
  }
}

void BaseDroneNew::OnCBProjectile(bool rs, glm::vec3 pos) {
  if (PlayerController* tank = player.Get()) tank->OnCBProjectile(rs, pos);
}

glm::vec3 BaseDroneNew::BoxCentre() const {
  const engine::Rigidbody2D* body = RbFollow.Get();
  return (body ? body->Obj().Position() : glm::vec3(0.0f)) + currentOffsetArea;
}

// Tests x alone, with the edges excluded. With the tank at x 10, the left box has its centre at 7
// and is 2.5 wide, so the band runs from 5.75 to 8.25.
bool BaseDroneNew::InBand(float x) const {
  const float centre = BoxCentre().x;
  const float half = currentMoveArea.x * 0.5f;
  return x > centre - half && x < centre + half;
}

glm::vec3 BaseDroneNew::RandomPosition() {
  const glm::vec3 centre = BoxCentre();
  const glm::vec3 half = currentMoveArea * 0.5f;
  const float x = Rng().Range(centre.x - half.x, centre.x + half.x);
  const float y = Rng().Range(centre.y - half.y, centre.y + half.y);
  return {x, y, 0.0f};
}

void BaseDroneNew::OnFrame() {
  Wander();
  // Cancels the body's turn: at a body rotation of 20 the local angle is -65, which leaves a part
  // hanging directly on an unmirrored drone at -45 degrees.
  if (engine::Object* engine = TransEngine.Get()) engine->SetLocalRotation(-(Obj().Rotation() + kEngineTurn));
}

void BaseDroneNew::Wander() {
  if (!RbFollow.Get()) return;
  // Both the drone and its waypoint must be in the band, because the box moves with the tank and
  // can leave an old waypoint behind.
  if (InBand(Obj().Position().x) && InBand(firstTargetMove.x)) {
    WaypointStep();
    // speedUp keeps the catch-up speed until the rest at a waypoint is over, not just until the
    // drone is back in the box.
    if (!speedUp) currentMoveSpeed = moveSpeed;
    return;
  }
  // Left behind (or ahead): make for the near edge of the box at the tank's pace or better.
  const glm::vec3 centre = BoxCentre();
  // The side follows the direction of travel. With the box from 5.75 to 8.25, the drone at 2 and
  // its waypoint at 7, side is 1 and the new waypoint lies at 8.25.
  const float side = firstTargetMove.x > Obj().Position().x ? 1.0f : -1.0f;
  firstTargetMove = glm::vec3(centre.x + side * currentMoveArea.x * 0.5f, centre.y, currentOffsetArea.z);
  secondTargetMove = firstTargetMove;
  // The velocity is signed: a tank at 8 gives 8, while one driving left at -8 gives moveSpeedOut.
  currentMoveSpeed = std::max(RbFollow->Velocity().x, moveSpeedOut);
  speedUp = true;
}

void BaseDroneNew::WaypointStep() {
  if (glm::length(glm::vec2(Obj().Position() - firstTargetMove)) > kArrived) {
    RotationBody();
    return;
  }
  // Rests at the waypoint, then moves the second one up and draws a new second. delayMove must be
  // above 0, or this branch is not entered and the waypoints do not advance.
  if (timer < delayMove) {
    timer += engine::kStepSeconds;
    if (timer >= delayMove) {
      timer = 0.0f;
      speedUp = false;
      firstTargetMove = secondTargetMove;
      secondTargetMove = RandomPosition();
    }
  }
}

void BaseDroneNew::RotationBody() {
  // While engaging, the rotation belongs to LookAt, and a travel tilt would pull against it.
  if (attack) return;
  float tilt = std::clamp(Obj().Rotation() + rotateForce * engine::kStepSeconds, -kMaxTilt, kMaxTilt);
  if (firstTargetMove.x < Obj().Position().x) tilt = -tilt;
  Obj().SetRotation(unit_math::LerpAngle(Obj().Rotation(), tilt, kTurnShare));
}

void BaseDroneNew::OnStep() {
  PlayerController* tank = player.Get();
  if (tank && tank->isDeath) {
    GetScene().Destroy(&Obj());
    return;
  }
  AttackStep();
  const glm::vec3 at = Obj().Position();
  const glm::vec3 to = firstTargetMove - at;
  const float stride = currentMoveSpeed * engine::kStepSeconds;
  const float distance = glm::length(to);
  // Within one stride the drone lands exactly on the waypoint, which prevents overshooting and a
  // division by zero when it is already there.
  Obj().SetPosition(distance <= stride || distance <= 0.0f ? firstTargetMove : at + to / distance * stride);
}

// True means hands off: the tank is neither a SingleEnemy nor a BossBase, or its spawnCD is still
// running.
bool BaseDroneNew::cantAttackTank(const BaseTank& tank) {
  if (tank.GetComponent<SingleEnemy>()) return tank.spawnCD > 0.0f;
  if (tank.GetComponent<BossBase>()) return tank.spawnCD > 0.0f;
  return true;  // suicide tanks, summoned units and the like are left alone
}

glm::vec3 BaseDroneNew::TargetPoint(const engine::Collider& collider) {
  // The middle of the shape, not its object's origin: a tank's origin sits on the ground under it.
  return glm::vec3(collider.Bounds().Center(), 0.0f);
}

// Looks up through the parents, so a collider on a child part counts for its owner. A tank found
// there decides alone; planes are tried when there is none.
bool BaseDroneNew::Attackable(const engine::Collider& collider) {
  if (const BaseTank* tank = collider.Obj().GetComponentInParent<BaseTank>())
    return !tank->isDeath && !cantAttackTank(*tank);
  const BasePlane* plane = collider.Obj().GetComponentInParent<BasePlane>();
  return plane && !plane->isDeath;
}

void BaseDroneNew::AttackStep() {
  GameManager* game = GameManager::Instance();
  if (!game || game->gameState != GameState::PLAYING || !activeDrone) return;
  const std::vector<engine::Collider*> found =
      engine::Physics2D::World().OverlapCircleAll(glm::vec2(Obj().Position()), attackRange, layerDetect);
  if (found.empty()) {
    col2D.Reset();
    attack = false;
    return;
  }
  engine::Collider* first = nullptr;
  // Takes the first attackable collider in the order the query returns them, not the nearest.
  for (engine::Collider* collider : found) {
    if (Attackable(*collider)) {
      first = collider;
      break;
    }
    col2D.Reset();  // an unattackable one ahead of it drops the held target
  }
  if (!first) return;
  attack = true;
  // A held target is kept while its centre is within the box's horizontal band; otherwise the
  // first one found replaces it. Either way col2D is set for the lines below.
  if (!col2D.Get() || !InBand(TargetPoint(*col2D).x)) col2D.Reset(first);
  const glm::vec3 target = TargetPoint(*col2D);
  if (canLookAt) LookAt(target);
  if (skillCf.empty()) return;  // nothing to aim with, nothing to fire
  const BaseAttack* gun = BaseAttack::Of(skillCf.front().attackType.Get());
  // With canAutoTarget off, the gun point's own position is passed in, so AimAt keeps its
  // direction and sets only its distance from the muzzle.
  AimAt(canAutoTarget || !gun || !gun->gunPoint.Get() ? target : gun->gunPoint->Position());
  OnAttack();
}

void BaseDroneNew::LookAt(glm::vec3 point) {
  if (!attack) return;
  const glm::vec3 to = point - Obj().Position();
  const float angle = std::atan2(to.y, to.x) * kRadiansToDegrees + diff;
  Obj().SetRotation(unit_math::LerpAngle(Obj().Rotation(), angle, kTurnShare));
}

void BaseDroneNew::AimAt(glm::vec3 point) {
  if (skillCf.empty()) return;
  BaseAttack* gun = BaseAttack::Of(skillCf.front().attackType.Get());
  if (!gun || !gun->gunPoint.Get() || !gun->shootOrigin.Get()) return;
  // A lobbing gun works out its own arc to the target: the drone leaves its aim point alone.
  if (gun->Obj().GetComponent<TargetGun>()) return;
  const glm::vec3 origin = gun->shootOrigin->Position();
  const glm::vec3 to = point - origin;
  const float length = glm::length(to);
  // A point right on the muzzle gives no direction, and dividing by its length would fail.
  if (length <= 0.0f) return;
  // The bullet's speed is the length of this vector times speedBullet: the square of it.
  gun->gunPoint->SetPosition(origin + to / length * speedBullet);
}
