/*
 * Steers a drone after the player's tank and makes it fight, once a frame while the game is
 * playing. Follow only sets the rigidbody's velocity; Action then picks a target, tries a shot
 * through the inherited skill cycle and sets the object's rotation directly. Initialized and
 * InitializedStarts reset the state that these rely on, and Death sets isDeath, which stops the
 * frame work from the next frame on.
 */
#include "enemies/drones/test_rigs/base_drone.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

#include "core/game_manager.h"
#include "core/level/level_data.h"
#include "core/level/level_manager.h"
#include "core/player/player_controller.h"
#include "core/unit/unit_math.h"
#include "enemies/aircraft/base_plane.h"
#include "engine/core/component_types.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/drawing/skeleton_animation.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "weapons/base_attack.h"
#include "weapons/battle_links.h"

ENGINE_COMPONENT(BaseDrone);

namespace {

constexpr float kDestroySeconds = 3.5f;
constexpr float kPlaneTurnShare = 0.3f;  // of the way to the wanted rotation, each frame
constexpr float kRadiansToDegrees = 57.2957795f;

// Covers the full circle, from -180 to 180: (0, 1) gives 90 and (-1, 0) gives 180.
float Degrees(glm::vec2 v) { return std::atan2(v.y, v.x) * kRadiansToDegrees; }

}  // namespace

void BaseDrone::Describe(engine::Fields& fields) {
  DroneSkillCycle::Describe(fields);
  fields("offset", offset);
  fields("minDisToTank", minDisToTank);
  fields("lerpT", lerpT);
  fields("initTimeStop", initTimeStop);
  fields("moveSpeed", moveSpeed);
  fields("rb", rb);
  fields("startPoint", startPoint);
  fields("endPoint", endPoint);
  fields("MainBody", MainBody);
  fields("ColBody", ColBody);
  fields("maxHealth", maxHealth);
  fields("damage", damage);
  fields("rangeAttack", rangeAttack);
  fields("layerTarget", layerTarget);
}

void BaseDrone::Initialized(glm::vec3 _posSpawn) {
  if (skeletonAnimation.Get()) AttackInitialized();
  if (engine::Collider* body = ColBody.Get()) body->SetTrigger(false);
  active = true;
  isDeath = false;
  currentTime = 0.0f;
  Obj().SetPosition(_posSpawn);
  Obj().SetRotation(0.0f);
  if (startPoint.Get() && endPoint.Get()) vel = endPoint->Position() - startPoint->Position();
  // An empty set lifts the body's constraints, so that the velocity from Follow can move it.
  if (engine::Rigidbody2D* body = rb.Get()) body->SetConstraints({});
  hasAnim = skeletonAnimation.Get() != nullptr;
}

// Replaces the damage and maximum health that the fields held, and starts the drone at full
// health.
void BaseDrone::InitializedStarts(int hp, int dmg) {
  damage = dmg;
  maxHealth = hp;
  health = hp;
}

void BaseDrone::OnFrame() {
  GameManager* game = GameManager::Instance();
  if (isDeath || !game || game->gameState != GameState::PLAYING) return;
  PlayerController* tank = game->Player.Get();
  if (!tank) return;
  if (tank->isDeath) Death(true);  // this frame's follow and attack still run, once
  Follow(*tank);
  Action();
}

void BaseDrone::Follow(BaseTank& _tank) {
  engine::Rigidbody2D* body = rb.Get();
  if (!body) return;
  // With the tank at (10, 0) and the default offset, the drone makes for (8, 4).
  const glm::vec2 target = glm::vec2(_tank.Obj().Position()) + glm::vec2(offset);
  const glm::vec2 delta = target - glm::vec2(Obj().Position());
  // Inside this radius the drone drifts at a reduced pace until the timer runs out, then stops. At
  // 0.4 units away with the default values, the speed is 0.4 * 20 * 0.5 = 4 units a second.
  if (glm::length(delta) < minDisToTank) {
    if (currentTime > 0.0f) {
      currentTime -= GetTime().deltaTime;
      body->SetVelocity(delta * moveSpeed * (1.0f - std::clamp(lerpT, 0.0f, 1.0f)));
    } else {
      body->SetVelocity(glm::vec2(0.0f));
    }
    return;
  }
  // Refilled on every frame spent outside the radius, so each new approach gets its full drifting
  // time. The speed is proportional to the distance: 2 units away gives 40 units a second, and it
  // falls as the gap closes.
  currentTime = initTimeStop;
  body->SetVelocity(delta * moveSpeed);
}

// Prefers the gun point of the skill fired last. Before the first shot it takes the skill whose
// turn is next, and without a gun point it falls back to the drone's own position.
glm::vec3 BaseDrone::AimFrom() const {
  const SkillConfig* skill = currentSkill();
  if (!skill && !skillCf.empty())
    skill = &skillCf[static_cast<size_t>(std::clamp(indexAttack, 0, static_cast<int>(skillCf.size()) - 1))];
  const BaseAttack* gun = skill ? BaseAttack::Of(skill->attackType.Get()) : nullptr;
  return gun && gun->gunPoint.Get() ? gun->gunPoint->Position() : Obj().Position();
}

void BaseDrone::Action() {
  LevelManager* levels = LevelManager::TryInstance();
  LevelData* map = levels ? levels->currentMap.Get() : nullptr;
  if (map) {
    // The nearest living one in range; a plane strictly nearer than the best tank replaces it.
    float best = rangeAttack;
    bool found = false;
    const glm::vec2 at(Obj().Position());
    for (engine::Ref<BaseTank>& entry : map->ListEnemy) {
      BaseTank* tank = entry.Get();
      if (!tank || tank->isDeath) continue;
      const float distance = glm::distance(at, glm::vec2(tank->Obj().Position()));
      // The first candidate may stand exactly at rangeAttack, but later ones must be strictly
      // nearer. With a range of 10, a tank at 10 is taken, a second one at 10 is not, and a plane
      // at 9.9 replaces the first.
      if (distance <= best && (!found || distance < best)) {
        best = distance;
        found = true;
        // Choosing one kind clears the other. Without that, the tank branch further down, which is
        // tested first, would hide a nearer plane.
        nearestTankEnemy.Reset(tank);
        nearestPlaneEnemy.Reset();
      }
    }
    for (engine::Ref<AircraftFace>& entry : map->ListPlane) {
      // The list holds the wider AircraftFace type; entries that are not a BasePlane cast to null
      // and are skipped.
      auto* plane = dynamic_cast<BasePlane*>(entry.Get());
      if (!plane || plane->isDeath) continue;
      const float distance = glm::distance(at, glm::vec2(plane->Obj().Position()));
      if (distance <= best && (!found || distance < best)) {
        best = distance;
        found = true;
        nearestPlaneEnemy.Reset(plane);
        nearestTankEnemy.Reset();
      }
    }
  }
  // The two references outlast the frame, so a target kept from an earlier one may have died since
  // and has to be dropped before aiming.
  if (nearestTankEnemy.Get() && nearestTankEnemy->isDeath) nearestTankEnemy.Reset();
  if (nearestPlaneEnemy.Get() && nearestPlaneEnemy->isDeath) nearestPlaneEnemy.Reset();

  if (BaseTank* tank = nearestTankEnemy.Get()) {
    // Comes before the aim because it may change currentSkillIndex: AimFrom then measures from the
    // gun of the skill just fired.
    NewAttack();
    Obj().SetRotation(Degrees(glm::vec2(tank->Obj().Position() - AimFrom())));
  } else if (BasePlane* plane = nearestPlaneEnemy.Get()) {
    NewAttack();
    const float facing = Degrees(glm::vec2(plane->Obj().Position() - AimFrom()));
    // Closes 0.3 of the remaining angle each frame, where the tank branch turns at once: a gap of
    // 90 degrees shrinks to 63, then to 44.1.
    Obj().SetRotation(unit_math::LerpAngle(Obj().Rotation(), facing, kPlaneTurnShare));
  } else {
    Obj().SetRotation(unit_math::LerpAngle(Obj().Rotation(), 0.0f, kPlaneTurnShare));
  }
}

void BaseDrone::NewAttack() { OnAttack(true); }

void BaseDrone::RotationMove() {
  // The half turn suits art that points to -x at rotation 0: flight along +x gives 180.
  if (const engine::Rigidbody2D* body = rb.Get()) Obj().SetRotation(Degrees(body->Velocity()) + 180.0f);
}

void BaseDrone::Death(bool _destroyOndeath) {
  if (isDeath) return;  // once: a second call changes nothing
  isDeath = true;
  if (engine::SkeletonAnimation* rig = skeletonAnimation.Get()) {
    rig->Obj().SetActive(false);
  } else if (engine::Object* look = MainBody.Get()) {
    look->SetActive(false);
  }
  if (engine::Collider* body = ColBody.Get()) {
    body->SetTrigger(true);
    body->SetEnabled(false);
  }
  // A static body is not moved by its velocity, so the Follow call that still runs in the frame of
  // the tank's death cannot carry the drone on.
  if (engine::Rigidbody2D* body = rb.Get()) body->SetBodyType(engine::RigidbodyType2D::Static);
  if (_destroyOndeath) GetScene().Destroy(&Obj(), kDestroySeconds);
}
