#pragma once
// PlaneHealer: the supply plane. The level map sends it in from the right; once it is close to the
// camera and over the ground it drops one repair crate, which heals the player's tank when it is
// shot, and once it has flown out of the view it switches itself off, so that the map may send
// another. It is no battle unit: it cannot be hit and counts for nothing. Its rig opens the rear
// ramp for the drop ("Drop"), and the crate leaves at the clip's "Drop" event, once the ramp is down.

#include <glm/vec3.hpp>

#include "core/level/supply_faces.h"
#include "engine/core/component.h"
#include "engine/core/layers.h"
#include "engine/core/lifetime.h"

namespace engine {
class Rigidbody2D;
class SkeletonAnimation;
}  // namespace engine
class RepairKit;

class PlaneHealer : public SupplyPlaneFace {
 public:
  void Describe(engine::Fields& fields) override;
  void OnStart() override;
  void OnFrame() override;

  /// Sends the plane off from _posSpawn along endPoint − startPoint.
  void Initialized(glm::vec3 _posSpawn) override;
  /// Nose along the velocity; the crate drops once within xSpawn of the camera over layerTarget.
  void Action();
  void PlaneMovement();
  /// Past the edge of the view it flies toward, with the crate out: switched off.
  void DeactivePlane();

  engine::Ref<engine::Rigidbody2D> rbPlane;
  engine::LayerMask layerTarget;  // what the look down for a drop place may find
  float speed = 1.0f;
  glm::vec3 vel{0.0f};
  engine::Ref<engine::Object> startPoint;
  engine::Ref<engine::Object> endPoint;
  engine::Ref<engine::Object> KitDropPos;  // where the crate is let go
  glm::vec3 offset{0.0f};                  // where the look down starts, from the plane
  engine::Ref<RepairKit> repairKit;        // the crate's template
  bool drop = false;
  float xSpawn = 0.0f;  // how far right of the camera the plane may be when it drops
  engine::Ref<engine::SkeletonAnimation> skeletonAnimation;  // none: the crate leaves at once

 private:
  /// Opens the ramp; whether the clip started, so that its event lets the crate go.
  bool PlayDrop();
  void LetCrateGo();

  bool crateOut = false;  // the ramp has let the crate go
};
