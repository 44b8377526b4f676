/*
 * Starts the drone from its own OnEnable and supplies its attack step. Enabling launches a routine
 * that finds the tank and the body to roam about, waits, and then passes the tank's damage to
 * FinishSetUp. AttackStep does nothing until activeDrone is set; from then on it works through the
 * colliders in range, aiming before it tries each shot.
 */
#include "enemies/drones/drone_devil_kabut.h"

#include "core/game_manager.h"
#include "core/player/player_controller.h"
#include "engine/core/component_types.h"
#include "engine/core/object.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody2d.h"
#include "weapons/base_attack.h"

ENGINE_COMPONENT(DroneDevilKabut);

namespace {
constexpr float kSetUpSeconds = 0.5f;
}  // namespace

void DroneDevilKabut::Describe(engine::Fields& fields) {
  DescribeFlight(fields);
  fields("RbFollow", RbFollow);
}

void DroneDevilKabut::OnEnable() {
  // Nothing in this class clears the flag, so a later enable returns here and starts no second
  // routine.
  if (settingUp) return;
  settingUp = true;
  currentMoveArea = moveArea;
  currentOffsetArea = offsetArea;
  StartRoutine(SetUpOnItsOwn());
}

engine::Routine DroneDevilKabut::SetUpOnItsOwn() {
  if (!player.Get()) player.Reset(Obj().GetComponentInParent<PlayerController>());
  // Without a body of its own to roam about, it roams about its tank's.
  if (!RbFollow.Get() && player.Get()) RbFollow.Reset(player->rb.Get());
  co_await engine::Seconds(kSetUpSeconds);
  // Read after the wait, not held across it: if there is no tank by then, the damage is 0.
  PlayerController* tank = player.Get();
  FinishSetUp(tank ? tank->damage : 0, false);
}

void DroneDevilKabut::AttackStep() {
  GameManager* game = GameManager::Instance();
  if (!game || game->gameState != GameState::PLAYING || !activeDrone) return;
  const std::vector<engine::Collider*> found =
      engine::Physics2D::World().OverlapCircleAll(glm::vec2(Obj().Position()), attackRange, layerDetect);
  if (found.empty()) {
    attack = false;
    return;
  }
  for (engine::Collider* collider : found) {
    if (!Attackable(*collider)) continue;
    attack = true;
    const glm::vec3 target = TargetPoint(*collider);
    LookAt(target);
    // The drone still turns to the target without skills, but front() on an empty list would be
    // undefined.
    if (skillCf.empty()) continue;
    // Its gun point goes onto the target itself; the cooldown lets one shot through at most.
    if (BaseAttack* gun = BaseAttack::Of(skillCf.front().attackType.Get()); gun && gun->gunPoint.Get())
      gun->gunPoint->SetPosition(target);
    OnAttack();
  }
}
