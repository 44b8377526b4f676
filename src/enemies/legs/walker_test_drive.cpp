/*
 * Drives a walker along the ground by setting its position and rotation in the physics step. A
 * clock takes the form from Tank through Changing to Scorpion, and movement starts only with the
 * last. horizontalMove carries the direction and is the same tank field the foot planters read to
 * choose their curves.
 */
#include "enemies/legs/walker_test_drive.h"

#include <algorithm>
#include <cmath>

#include "engine/core/component_types.h"
#include "engine/core/layers.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/drawing/skeleton_animation.h"
#include "engine/physics/physics_world.h"

ENGINE_COMPONENT(WalkerTestDrive);

namespace {

constexpr float kProbeAbove = 20.0f;  // the ground is looked for from this far above the root
constexpr float kProbeLength = 60.0f;
constexpr float kRadiansToDegrees = 57.2957795f;

}  // namespace

void WalkerTestDrive::Describe(engine::Fields& fields) {
  BaseTank::Describe(fields);
  fields("walkSpeed", walkSpeed);
  fields("direction", direction);
  fields("patrol", patrol);
  fields("rideHeight", rideHeight);
  fields("lean", lean);
  fields("slopeSpan", slopeSpan);
  fields("stance", stance);
  fields("changeAt", changeAt);
  fields("changeSeconds", changeSeconds);
  fields("changeClip", changeClip);
}

// A negative changeAt skips the change and walks at once. startX becomes the middle of the patrol.
void WalkerTestDrive::OnStart() {
  startX = Obj().Position().x;
  form = changeAt < 0.0f ? StateBoss::Scorpion : StateBoss::Tank;
  horizontalMove = form == StateBoss::Scorpion ? direction : 0.0f;
}

// Returns the fallback on a miss, so callers choose what missing ground means.
float WalkerTestDrive::GroundAt(float x, float fallback) const {
  const engine::RaycastHit2D hit =
      engine::Physics2D::World().Raycast(glm::vec2(x, Obj().Position().y + kProbeAbove), glm::vec2(0.0f, -1.0f),
                                         kProbeLength, engine::LayerMask::Of({"Ground"}));
  return hit ? hit.point.y : fallback;
}

void WalkerTestDrive::OnStep() {
  clock += engine::kStepSeconds;
  if (form == StateBoss::Tank && changeAt >= 0.0f && clock >= changeAt) {
    form = StateBoss::Changing;
    if (engine::SkeletonAnimation* rig = skeletonAnimation.Get()) rig->SetAnimation(0, changeClip, false);
  }
  // Tested after the first change rather than as its alternative, so a changeSeconds of 0 passes
  // through both in one step.
  if (form == StateBoss::Changing && clock >= changeAt + changeSeconds) {
    form = StateBoss::Scorpion;
    horizontalMove = direction;
  }

  glm::vec3 at = Obj().Position();
  // Turns only while heading outwards. At 5.1 with a patrol of 5 it flips once, then the product
  // is negative and the way back is left alone.
  if (patrol > 0.0f && std::abs(at.x - startX) > patrol && (at.x - startX) * horizontalMove > 0.0f)
    horizontalMove = -horizontalMove;
  at.x += horizontalMove * walkSpeed * engine::kStepSeconds;
  // This fallback keeps the current height where no ground is found.
  const float ground = GroundAt(at.x, at.y - rideHeight);
  // Rides above the lowest of three points: heights of 1, 0.4 and 1.2 with rideHeight 3 put the
  // body at 3.4.
  const float lowest = std::min({ground, GroundAt(at.x - stance, ground), GroundAt(at.x + stance, ground)});
  at.y = lowest + rideHeight;
  // Set before the slope probes, which start from the object's current height.
  Obj().SetPosition(at);
  const float behind = GroundAt(at.x - slopeSpan, ground);
  const float ahead = GroundAt(at.x + slopeSpan, ground);
  // A rise of 2 across a slopeSpan of 1 either side is 45 degrees; a lean of 0.5 tilts the body
  // 22.5.
  const float slope = std::atan2(ahead - behind, 2.0f * slopeSpan) * kRadiansToDegrees;
  Obj().SetRotation(slope * lean);
}
