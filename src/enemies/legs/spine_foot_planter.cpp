/*
 * Simulates pairs of feet in world space and poses a skeleton's foot bones from them. SetUp must
 * run first, to put both feet at rest; after that Update picks the curves for the walking
 * direction and hands over to UpdateLocal. That measures the feet against the centre, may start
 * one step, advances both feet and finally writes the bones. A foot's lerp ties this together:
 * below 1 it is moving between worldPosPrev and worldPosNext, at 1 it stays planted.
 */
#include "enemies/legs/spine_foot_planter.h"

#include <algorithm>
#include <cmath>

#include "core/unit/base_tank.h"
#include "engine/anim/skeleton.h"
#include "engine/core/component_types.h"
#include "engine/core/layers.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/drawing/skeleton_animation.h"
#include "engine/physics/physics_world.h"

ENGINE_COMPONENT(SpineFootPlanter);

namespace {

constexpr float kFootCastDistance = 5.0f;  // world units below the cast's start
constexpr float kBalanceAtEase = 0.6f;     // steps speed up as the balance passes this
constexpr float kBalanceHurry = 2.5f;      // progress a second per unit of balance beyond it
constexpr float kMinLift = 1.0f;           // lift factors for short and long steps
constexpr float kMaxLift = 2.0f;

// The clamp on t means curve values or progress beyond 1 cannot carry a foot past its landing
// spot.
float Lerp(float a, float b, float t) { return a + (b - a) * std::clamp(t, 0.0f, 1.0f); }
// Zero counts as positive, so the result is never 0 and a foot exactly at the centre still gives a
// side to step to.
float SignOf(float value) { return value < 0.0f ? -1.0f : 1.0f; }

}  // namespace

void FootMovement::Describe(engine::Fields& fields) {
  fields("xMoveCurve", xMoveCurve);
  fields("raiseCurve", raiseCurve);
  fields("maxRaise", maxRaise);
  fields("minDistanceCompensate", minDistanceCompensate);
  fields("maxDistanceCompensate", maxDistanceCompensate);
}

// Negative means left of the centre. Both values go stale as soon as the foot or the body moves,
// so UpdateLocal refreshes them before deciding anything.
void Foot::UpdateDistance(float centreX) {
  displacementFromCenter = worldPos.x - centreX;
  distanceFromCenter = std::abs(displacementFromCenter);
}

// The result keeps the sign of the other foot's offset, and StartNewStep subtracts it to land on
// the opposite side. With r = 1 and the default distances, an offset of -1 gives -1, so the foot
// lands 1 to the right of the centre. An offset of -0.2 is too close to mirror and one of -2.5 too
// far, so both fall back to comfyDistance and also give -1.
float Foot::GetNewDisplacement(float otherLegDisplacementFromCenter, float comfyDistance, float minimumFootDistanceX,
                               float maxNewStepDisplacement, const FootMovement& forwardMovement,
                               const FootMovement& backwardMovement, engine::Random& random) {
  const FootMovement& movement = otherLegDisplacementFromCenter < 0.0f ? forwardMovement : backwardMovement;
  const float r = random.Range(movement.minDistanceCompensate, movement.maxDistanceCompensate);
  const float n = otherLegDisplacementFromCenter * r;
  if (std::abs(otherLegDisplacementFromCenter) < minimumFootDistanceX || std::abs(n) > maxNewStepDisplacement)
    return r * SignOf(n) * comfyDistance;
  return n;
}

void Foot::StartNewStep(float newDistance, float centreX, float tentativeY, float footRayRaise, glm::vec2 footSize) {
  lerp = 0.0f;
  // The step starts from wherever the foot is now, which becomes the fixed start of the whole
  // movement.
  worldPosPrev = worldPos;
  // The landing spot mirrors the other foot's offset across the centre.
  const float x = centreX - newDistance;
  // The box starts footRayRaise above tentativeY so that ground higher than the body's origin is
  // still found. With a raise of 2, its centre travels from 2 above to 3 below.
  const engine::RaycastHit2D hit =
      engine::Physics2D::World().BoxCast(glm::vec2(x, tentativeY + footRayRaise), footSize, 0.0f,
                                         glm::vec2(0.0f, -1.0f), kFootCastDistance, engine::LayerMask::Of({"Ground"}));
  // Without ground the foot lands level with tentativeY, the body's own height.
  worldPosNext = hit ? hit.point : glm::vec2(x, tentativeY);
}

void Foot::UpdateStepProgress(float deltaTime, float stepSpeed, float shuffleDistance,
                              const FootMovement& forwardMovement, const FootMovement& backwardMovement) {
  // A resting foot returns here with worldPos untouched, which keeps it planted while the body
  // moves over it.
  if (lerp >= 1.0f) return;
  lerp += deltaTime * stepSpeed;
  // Forward here means towards greater x, whichever way the unit faces.
  const FootMovement& movement = worldPosNext.x >= worldPosPrev.x ? forwardMovement : backwardMovement;
  worldPos.x = Lerp(worldPosPrev.x, worldPosNext.x, movement.xMoveCurve.Evaluate(lerp, lerp));
  const float y = Lerp(worldPosPrev.y, worldPosNext.y, lerp);
  const float length = std::abs(worldPosNext.x - worldPosPrev.x);
  if (length > shuffleDistance) {
    // Longer steps lift higher: a length of 3 gives a factor of 1.5, while 2 or less gives 1 and 4
    // or more gives 2.
    const float lift = std::clamp(length * 0.5f, kMinLift, kMaxLift);
    worldPos.y = y + lift * movement.raiseCurve.Evaluate(lerp) * movement.maxRaise;
  } else {
    // A shuffle: no lift, and over sooner.
    lerp += deltaTime;
    worldPos.y = y;
  }
  if (lerp > 1.0f) lerp = 1.0f;
}

void test::Describe(engine::Fields& fields) {
  fields("nearBoneName", nearBoneName);
  fields("farBoneName", farBoneName);
  fields("Tpos", Tpos);
  fields("footSize", footSize);
  fields("footRayRaise", footRayRaise);
  fields("comfyDistance", comfyDistance);
  fields("centerOfGravityXOffset", centerOfGravityXOffset);
  fields("feetTooFarApartThreshold", feetTooFarApartThreshold);
  fields("offBalanceThreshold", offBalanceThreshold);
  fields("minimumSpaceBetweenFeet", minimumSpaceBetweenFeet);
  fields("maxNewStepDisplacement", maxNewStepDisplacement);
  fields("shuffleDistance", shuffleDistance);
  fields("baseLerpSpeed", baseLerpSpeed);
  fields("baseTank", baseTank);
  fields("forward", forward);
  fields("backward", backward);
  fields("forward1", forward1);
  fields("backward1", backward1);
  fields("currentForward", currentForward);
  fields("currentBackward", currentBackward);
}

// The near foot goes to the left and the far foot to the right. Equal previous and next positions
// with lerp at 1 mean that no step is under way. Without a Tpos, the pair is placed around the
// world origin.
void test::SetUp() {
  const glm::vec2 body = Tpos.Get() ? glm::vec2(Tpos->Position()) : glm::vec2(0.0f);
  for (Foot* foot : {&nearFoot, &farFoot}) {
    const float side = foot == &nearFoot ? -1.0f : 1.0f;
    // A unit is often set up in the air, dropping in: its feet start on the ground below it,
    // not hanging where the body happens to be.
    const glm::vec2 over = body + glm::vec2(side * comfyDistance, 0.0f);
    const engine::RaycastHit2D ground =
        engine::Physics2D::World().Raycast(over + glm::vec2(0.0f, footRayRaise), glm::vec2(0.0f, -1.0f),
                                           kFootCastDistance, engine::LayerMask::Of({"Ground"}));
    foot->worldPos = ground ? glm::vec2(over.x, ground.point.y) : over;
    foot->worldPosPrev = foot->worldPos;
    foot->worldPosNext = foot->worldPos;
    foot->lerp = 1.0f;
  }
}

void test::Update(float deltaTime, engine::Skeleton* skeleton, engine::Random& random) {
  // A tank standing still changes nothing, so the last direction's curves stay in use. Before the
  // first movement, or without a tank, the current curves are the ones read by Describe.
  if (const BaseTank* tank = baseTank.Get()) {
    if (tank->horizontalMove < 0.0f) {
      currentForward = forward;
      currentBackward = backward;
    } else if (tank->horizontalMove > 0.0f) {
      currentForward = forward1;
      currentBackward = backward1;
    }
  }
  UpdateLocal(deltaTime, skeleton, random);
}

void test::UpdateLocal(float deltaTime, engine::Skeleton* skeleton, engine::Random& random) {
  engine::Object* body = Tpos.Get();
  if (!body) return;
  const float centreX = body->Position().x + centerOfGravityXOffset;
  const float y = body->Position().y;
  nearFoot.UpdateDistance(centreX);
  farFoot.UpdateDistance(centreX);
  // Feet evenly spread around the centre cancel out to 0. If they stand at -1 and 1 and the centre
  // moves from 0 to 0.8, the offsets are -1.8 and 0.2, so the balance is -1.6 and passes the
  // default threshold of 1.4. The near foot, further out, then steps.
  balance = nearFoot.displacementFromCenter + farFoot.displacementFromCenter;
  distanceBetweenFeet = std::abs(nearFoot.worldPos.x - farFoot.worldPos.x);

  if (std::abs(balance) > offBalanceThreshold || distanceBetweenFeet > feetTooFarApartThreshold) {
    // On a tie the far foot steps.
    const bool nearSteps = nearFoot.distanceFromCenter > farFoot.distanceFromCenter;
    Foot& stepping = nearSteps ? nearFoot : farFoot;
    const Foot& staying = nearSteps ? farFoot : nearFoot;
    // A step may overlap only the last stretch of the other foot's step.
    if (!stepping.IsStepInProgress() && staying.IsPrettyMuchDoneStepping()) {
      // If either foot is not ready, nothing is queued; the conditions are simply worked out again
      // next frame.
      const float d = Foot::GetNewDisplacement(staying.displacementFromCenter, comfyDistance, minimumSpaceBetweenFeet,
                                               maxNewStepDisplacement, currentForward, currentBackward, random);
      stepping.StartNewStep(d, centreX, y, footRayRaise, footSize);
    }
  }

  // With baseLerpSpeed 3.5, a balance of 1.6 gives 3.5 + 1.0 * 2.5 = 6 progress a second, about a
  // sixth of a second per step. Below 0.6 the term turns negative and slows the step: a balance of
  // 0 gives 2.
  const float stepSpeed = baseLerpSpeed + (std::abs(balance) - kBalanceAtEase) * kBalanceHurry;
  nearFoot.UpdateStepProgress(deltaTime, stepSpeed, shuffleDistance, currentForward, currentBackward);
  farFoot.UpdateStepProgress(deltaTime, stepSpeed, shuffleDistance, currentForward, currentBackward);

  // The feet are simulated even without a skeleton; only the posing is skipped.
  if (!skeleton) return;
  for (auto [name, foot] : {std::pair{&nearBoneName, &nearFoot}, std::pair{&farBoneName, &farFoot}}) {
    if (engine::Bone* bone = skeleton->FindBone(*name)) {
      // Bone positions are relative to the body, so they must be recomputed as it moves for the
      // feet to stay fixed in the world.
      const glm::vec2 local = body->InverseTransformPoint(foot->worldPos);
      bone->x = local.x;
      bone->y = local.y;
    }
  }
}

void SpineFootPlanter::Describe(engine::Fields& fields) { fields("test", test); }

void SpineFootPlanter::OnStart() {
  skeletonAnimation.Reset(Obj().GetComponent<engine::SkeletonAnimation>());
  // The member named test hides the type inside this class, hence the leading colons.
  for (::test& pair : test) pair.SetUp();
}

void SpineFootPlanter::OnFrame() {
  engine::SkeletonAnimation* rig = skeletonAnimation.Get();
  engine::Skeleton* posed = rig ? rig->GetSkeleton() : nullptr;
  for (::test& pair : test) pair.Update(GetTime().deltaTime, posed, Rng());
}
