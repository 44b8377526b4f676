/*
 * Flies an aircraft straight along its set direction and lets it attack once per pass. Set-up
 * clears the pass flags; each frame then looks for the player's tank below, and LeftView follows
 * once the attack is a second old and the aircraft is out of view.
 */
#include "enemies/aircraft/passing_plane.h"

#include "core/camera/camera_controller.h"
#include "enemies/aircraft/flight.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/physics/rigidbody2d.h"

namespace {

constexpr float kLeaveAfterDrop = 1.0f;  // seconds from the attack to leave being taken
constexpr float kBeyondEdge = 1.0f;      // world units past the view's edge that count as gone

}  // namespace

void PassingPlane::Describe(engine::Fields& fields) {
  BasePlane::Describe(fields);
  fields("offset", offset);
}

void PassingPlane::Initialized(glm::vec3 _posSpawn, bool _resetHealBar) {
  BasePlane::Initialized(_posSpawn, _resetHealBar);
  drop = false;
  dropDone = false;
  deactive = false;
  // A wait left from the previous pass would raise dropDone early in this one.
  StopRoutine(dropDoneRoutine);
  if (WarningEnemyFly* warning = warningEnemy.Get()) warning->SpawnObjWaning();
  PlaneMovement();
}

void PassingPlane::PlaneMovement() {
  // Points 2 units apart at moveSpeed 20 give 40 units a second.
  if (engine::Rigidbody2D* body = rbPlane.Get()) body->SetVelocity(glm::vec2(vel) * moveSpeed);
}

void PassingPlane::OnFrame() {
  if (isDeath || !active) return;
  RotationMove();
  Action();
  if (dropDone && CameraController::IsOutOfScreen(Obj().Position().x, -kBeyondEdge, kBeyondEdge)) LeftView();
}

void PassingPlane::Action() {
  if (drop) return;
  const glm::vec3 here = Obj().Position();
  if (!flight::PlayerBelow(glm::vec2(here.x + offset.x, here.y + offset.y))) return;
  // Set before the attack, so a pass makes one try even if the cooldown refuses it.
  drop = true;
  NewAttack();
  dropDoneRoutine = StartRoutine(flight::RaiseAfter(kLeaveAfterDrop, dropDone));
}
