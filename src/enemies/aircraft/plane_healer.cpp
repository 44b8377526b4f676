#include "enemies/aircraft/plane_healer.h"

#include <limits>

#include "core/camera/camera_controller.h"
#include "enemies/aircraft/flight.h"
#include "engine/core/component_types.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/template.h"
#include "engine/drawing/camera.h"
#include "engine/drawing/skeleton_animation.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody2d.h"
#include "weapons/battle_links.h"
#include "weapons/repair_kit.h"

ENGINE_COMPONENT(PlaneHealer);

namespace {

constexpr float kDegrees = 57.29578f;
constexpr float kNoseTurn = 180.0f;    // the art faces left
constexpr float kNearestDrop = 10.0f;  // the drop distance is drawn between these, right of the camera
constexpr float kFarthestDrop = 15.5f;
constexpr float kLookDown = 100.0f;
constexpr float kBeyondEdge = 1.0f;        // world units past the view's edge that count as gone
constexpr const char* kDropClip = "Drop";  // the clip, and its event where the crate leaves
constexpr const char* kIdleClip = "Idle";

}  // namespace

void PlaneHealer::Describe(engine::Fields& fields) {
  fields("rbPlane", rbPlane)("layerTarget", layerTarget)("speed", speed)("startPoint", startPoint);
  fields("endPoint", endPoint)("KitDropPos", KitDropPos)("offset", offset)("repairKit", repairKit);
  fields("skeletonAnimation", skeletonAnimation);
}

void PlaneHealer::OnStart() {
  // Not at creation: the rig's own creation starts it afresh and drops every listener.
  if (engine::SkeletonAnimation* rig = skeletonAnimation.Get()) {
    rig->Events().Connect(this, [this](const engine::AnimationEvent& e, engine::TrackEntry&) {
      if (e.name == kDropClip) LetCrateGo();
    });
  }
}

void PlaneHealer::Initialized(glm::vec3 _posSpawn) {
  Obj().SetPosition(_posSpawn);
  Obj().SetRotation(0.0f);
  vel = flight::Direction(startPoint.Get(), endPoint.Get());
  if (engine::Rigidbody2D* body = rbPlane.Get()) body->SetConstraints(engine::RigidbodyConstraints2D{});
  xSpawn = Rng().Range(kNearestDrop, kFarthestDrop);
  PlaneMovement();
}

void PlaneHealer::PlaneMovement() {
  if (engine::Rigidbody2D* body = rbPlane.Get()) body->SetVelocity(glm::vec2(vel) * speed);
}

void PlaneHealer::OnFrame() {
  Action();
  DeactivePlane();
}

void PlaneHealer::Action() {
  if (const engine::Rigidbody2D* body = rbPlane.Get()) Obj().SetRotation(flight::NoseAngle(body->Velocity()));
  if (drop) return;
  const engine::Camera* camera = engine::Camera::Main(GetScene());
  if (const CameraController* rig = CameraController::TryInstance(); rig && rig->cameraMain) {
    camera = rig->cameraMain.Get();
  }
  const glm::vec3 here = Obj().Position();
  if (camera && here.x > camera->Obj().Position().x + xSpawn) return;
  const engine::RaycastHit2D hit = engine::Physics2D::World().Raycast(glm::vec2(here.x + offset.x, here.y + offset.y),
                                                                      glm::vec2(0.0f, -1.0f), kLookDown, layerTarget);
  if (!hit) return;
  drop = true;
  if (!PlayDrop()) LetCrateGo();
}

bool PlaneHealer::PlayDrop() {
  engine::SkeletonAnimation* rig = skeletonAnimation.Get();
  if (!rig || !rig->SetAnimation(0, kDropClip, false)) return false;
  rig->AddAnimation(0, kIdleClip, true);
  return true;
}

void PlaneHealer::LetCrateGo() {
  crateOut = true;
  const RepairKit* crate = repairKit.Get();
  if (!crate) return;
  const glm::vec3 at = KitDropPos ? KitDropPos->Position() : Obj().Position();
  engine::Instantiate(*crate, at, 0.0f, weapons::CurrentMapObject());
}

void PlaneHealer::DeactivePlane() {
  // It drops up to 15.5 right of the camera, which may still be right of the view: only the edge
  // it flies toward counts, or it would vanish before it was ever seen. And it stays on until its
  // ramp has let the crate go.
  if (!crateOut) return;
  constexpr float kNoEdge = std::numeric_limits<float>::max();
  const bool towardLeft = vel.x * speed < 0.0f;
  if (CameraController::IsOutOfScreen(Obj().Position().x, towardLeft ? -kBeyondEdge : -kNoEdge,
                                      towardLeft ? kNoEdge : kBeyondEdge)) {
    Obj().SetActive(false);
  }
}
