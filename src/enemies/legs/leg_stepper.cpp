/*
 * Tracks the body's smoothed travel in physics steps and moves the leg targets one at a time.
 * BeginStepping must run first, because it sizes and fills the per-leg arrays that StepLegs
 * indexes. StepLegs then updates the velocity, puts the legs it did not choose back on their
 * planted points, and may start PerformStep for the chosen one. legMoving[0] is the lock between
 * the two: StepLegs takes it, and the routine gives it back after storing the new planted point.
 */
#include "enemies/legs/leg_stepper.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

#include "engine/core/layers.h"
#include "engine/core/object.h"
#include "engine/physics/physics_world.h"

namespace {

constexpr float kPi = 3.14159265f;
// A smoothed velocity shorter than this is a body at rest: the last real one is kept.
constexpr float kRestSpeed = 0.000025f;
// The aim moves ahead by at most this many times the leg's lag behind its rest spot.
constexpr float kMaxLagReach = 1.5f;

engine::LayerMask GroundMask() { return engine::LayerMask::Of({"Ground"}); }

}  // namespace

void LegStepper::Describe(engine::Fields& fields) {
  fields("legTargets", legTargets);
  fields("stepSize", stepSize);
  fields("smoothness", smoothness);
  fields("stepHeight", stepHeight);
  fields("raycastRange", raycastRange);
  fields("velocityMultiplier", velocityMultiplier);
  fields("offsetUp", offsetUp);
}

glm::vec3 LegStepper::Hit(glm::vec3 point) const {
  const engine::RaycastHit2D hit =
      engine::Physics2D::World().Raycast(glm::vec2(point), glm::vec2(0.0f, -1.0f), raycastRange, GroundMask());
  return hit ? glm::vec3(hit.point, 0.0f) : point;
}

// A zero normal is how a caller can tell a miss from a hit. On a miss pointHitSurface keeps the
// last point that was hit.
std::array<glm::vec2, 2> LegStepper::MatchToSurfaceFromAbove(glm::vec2 pointRay, glm::vec2 up) {
  rayOriginal = glm::vec3(pointRay, 0.0f);
  const engine::RaycastHit2D hit =
      engine::Physics2D::World().Raycast(pointRay, -up, engine::kQueryDistanceInfinity, GroundMask());
  if (!hit) return {pointRay, glm::vec2(0.0f)};
  pointHitSurface = glm::vec3(hit.point, 0.0f);
  return {hit.point, hit.normal};
}

glm::vec2 LegStepper::BodyReference() const { return glm::vec2(Obj().Position() + offsetBody); }

// The offset follows the body's tilt, so turning the body on the spot also moves the reference
// point and counts as travel.
void LegStepper::RefreshOffsetBody() { offsetBody = glm::vec3(Obj().Up() * offsetUp, 0.0f); }

void LegStepper::BeginStepping() {
  nbLegs = static_cast<int>(legTargets.size());
  // A missing target keeps its zero entry, so that one index means the same leg in each array.
  defaultLegPositions.assign(legTargets.size(), glm::vec2(0.0f));
  lastLegPositions.assign(legTargets.size(), glm::vec2(0.0f));
  legMoving.assign(legTargets.size(), false);
  for (size_t i = 0; i < legTargets.size(); ++i) {
    if (engine::Object* target = legTargets[i].Get()) {
      defaultLegPositions[i] = glm::vec2(target->LocalPosition());
      lastLegPositions[i] = glm::vec2(target->Position());
    }
  }
  // Must come before lastBodyPos is taken. Otherwise the first StepLegs would see the offset
  // itself, 3 units by default, as travel of the body.
  RefreshOffsetBody();
  lastBodyPos = BodyReference();
}

void LegStepper::StepLegs() {
  RefreshOffsetBody();
  const float weight = static_cast<float>(smoothness);
  // With smoothness 8 the new movement weighs one ninth. From rest, a steady 0.09 a step gives
  // 0.01, then about 0.019, and approaches 0.09.
  velocity = (BodyReference() - lastBodyPos + lastVelocity * weight) / (weight + 1.0f);
  if (glm::length(velocity) < kRestSpeed) {
    velocity = lastVelocity;
  } else {
    lastVelocity = velocity;
  }

  // The leg that drifted furthest beyond a step from its planted point moves; lower legs win ties.
  const glm::vec2 up = Obj().Up();
  const glm::vec2 lead = velocity * velocityMultiplier;
  int chosen = -1;
  // Starting at stepSize makes the threshold and the search one test. With 0.15 and drifts of
  // 0.12, 0.2 and 0.2, leg 1 is chosen; a drift of exactly 0.15 moves nothing.
  float greatest = stepSize;
  glm::vec2 desired{0.0f};
  for (int i = 0; i < nbLegs; ++i) {
    const glm::vec2 rest = Obj().TransformPoint(defaultLegPositions[static_cast<size_t>(i)]);
    glm::vec2 drift = rest + lead - lastLegPositions[static_cast<size_t>(i)];
    // Drops the part along the body's up, so rising and sinking alone trigger no step: with up (0,
    // 1), a drift of (0.3, 0.4) counts as 0.3.
    drift -= up * glm::dot(drift, up);
    const float length = glm::length(drift);
    if (length > greatest) {
      greatest = length;
      chosen = i;
      desired = rest;
    }
  }
  // The targets are children of the body and are carried along with it; writing the world position
  // back is what keeps a foot planted.
  for (int j = 0; j < nbLegs; ++j) {
    if (j == chosen) continue;
    if (engine::Object* target = legTargets[static_cast<size_t>(j)].Get())
      target->SetPosition(glm::vec3(lastLegPositions[static_cast<size_t>(j)], 0.0f));
  }

  // A chosen leg means that there is at least one, so element 0 exists when it is read.
  if (chosen >= 0 && !legMoving[0]) {
    engine::Object* leg = legTargets[static_cast<size_t>(chosen)].Get();
    const glm::vec2 lag = leg ? desired - glm::vec2(leg->Position()) : glm::vec2(0.0f);
    // Worked along x: rest spot 2, leg at 1.8 and velocity 0.05 give a lead and a reach of 0.35,
    // so the aim is 2 + 0.35 * 0.2 + 0.35 = 2.42.
    const float reach = std::clamp(glm::length(velocity) * velocityMultiplier, 0.0f, kMaxLagReach);
    const glm::vec3 aim(desired + reach * lag + lead, 0.0f);
    rayPoint = glm::vec3(glm::vec2(aim) + lead, 0.0f);
    legMoving[0] = true;
    const glm::vec2 landing = FindFoothold(aim);
    StartRoutine(PerformStep(chosen, glm::vec3(landing, 0.0f)));
  }
  lastBodyPos = BodyReference();
}

// PerformStep asks only for i from 1 to smoothness, so the divisor is at least 1 there. With 8
// steps, i = 4 gives 0.5 and i = 8 gives 1.
float LegStepper::StepShare(int i) const {
  return std::clamp(static_cast<float>(i) / static_cast<float>(smoothness), 0.0f, 1.0f);
}

engine::Routine LegStepper::PerformStep(int index, glm::vec3 targetPoint) {
  const glm::vec2 start = lastLegPositions[static_cast<size_t>(index)];
  const glm::vec2 target(targetPoint);
  const float steps = static_cast<float>(smoothness);
  for (int i = 1; i <= smoothness; ++i) {
    if (engine::Object* leg = legTargets[static_cast<size_t>(index)].Get()) {
      const float t = static_cast<float>(i);
      const float along = StepShare(i);
      // Dividing by one more than the step count keeps the foot off the ground through the last
      // lifted step: at step 8 of 8 the sine is still about 0.34. The placement after the loop
      // brings it down.
      const float lift = std::sin(t / (steps + 1.0f) * kPi) * stepHeight;
      leg->SetPosition(glm::vec3(start + (target - start) * along + Obj().Up() * lift, 0.0f));
    }
    // Started from the step handlers, the first wait would end after this same physics step:
    // each placement should hold for a whole one.
    if (i == 1) co_await engine::NextStep();
    co_await engine::NextStep();
  }
  if (engine::Object* leg = legTargets[static_cast<size_t>(index)].Get()) {
    leg->SetPosition(glm::vec3(target, 0.0f));
    lastLegPositions[static_cast<size_t>(index)] = glm::vec2(leg->Position());
  }
  // Released after the planted point is stored, or StepLegs could pin the foot back to its old
  // spot. It is also released when the target has gone, since otherwise no leg could step again.
  legMoving[0] = false;
}
