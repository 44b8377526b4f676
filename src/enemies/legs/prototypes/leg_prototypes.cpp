/*
 * Runs a set of separate walking experiments that share only the small helpers at the top. In the
 * stepping pair, start-up goes through the virtual BeginWalking, and a physics step then runs
 * StepLegs before TurnBody, so the body tilts to feet that have already been updated. FindFoothold
 * and StepShare replace the base stepper's choice of landing spot and of progress along a step.
 * Test_LegsMove and Test_MyLeg instead place objects directly in the frame, finding the floor with
 * Down.
 */
#include "enemies/legs/prototypes/leg_prototypes.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

#include "core/unit/base_tank.h"
#include "engine/base/log.h"
#include "engine/core/component_types.h"
#include "engine/core/layers.h"
#include "engine/core/object.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/platform/input.h"
#include "engine/platform/input_state.h"
#include "weapons/battle_links.h"

ENGINE_COMPONENT(Test_LegAnimation);
ENGINE_COMPONENT(Test_SingleLeg);
ENGINE_COMPONENT(Test_MoveLegs);
ENGINE_COMPONENT(Test_LegsMove);
ENGINE_COMPONENT(Test_MyLeg);
ENGINE_COMPONENT(Test_BodyMove);
ENGINE_COMPONENT(Test_Angle);

namespace {

constexpr float kProbeLean = 10.0f;        // how strongly the velocity leans the probes
constexpr float kMissedNormal = 1.0e-10f;  // a normal shorter than this (squared): a miss
constexpr float kReachSlack = 0.01f;       // a leg end this far past its reach is pulled back
constexpr float kPullPerFrame = 0.1f;
constexpr float kArrived = 0.2f;    // a foot this near its step has arrived
constexpr float kStepShort = 0.1f;  // a step lands this much short of the full stride
constexpr float kPushForce = 50.0f;
constexpr float kRadiansToDegrees = 57.2957795f;

engine::LayerMask Ground() { return engine::LayerMask::Of({"Ground"}); }

// Hits count on the Ground layer only, so colliders on other layers are never taken for floor.
// Callers test the result as a bool to tell a miss.
engine::RaycastHit2D Down(glm::vec2 from, float length) {
  return engine::Physics2D::World().Raycast(from, glm::vec2(0.0f, -1.0f), length, Ground());
}

/// The keyboard's left-right axis: -1, 0 or 1.
float HorizontalAxis() {
  const engine::InputState& input = engine::Input();
  // Opposite keys held together cancel out to 0.
  const float right = input.KeyHeld("Right") || input.KeyHeld("D") ? 1.0f : 0.0f;
  const float left = input.KeyHeld("Left") || input.KeyHeld("A") ? 1.0f : 0.0f;
  return right - left;
}

}  // namespace

// --- Test_LegAnimation ---

void Test_LegAnimation::Describe(engine::Fields& fields) {
  fields("_Scorpion", _Scorpion);
  fields("legTargets", legTargets);
  DescribeSteps(fields);
}

// Kept apart from Describe because Test_MoveLegs binds the name "legTargets" to its own list and
// has no use for _Scorpion.
void Test_LegAnimation::DescribeSteps(engine::Fields& fields) {
  fields("stepSize", stepSize);
  fields("smoothness", smoothness);
  fields("stepHeight", stepHeight);
  fields("bodyOrientation", bodyOrientation);
  fields("raycastRange", raycastRange);
  fields("velocityMultiplier", velocityMultiplier);
}

void Test_LegAnimation::OnStart() { BeginWalking(); }

// Virtual, so OnStart also serves Test_MoveLegs. Taking lastBodyUp from the current pose lets the
// first TurnBody blend from where the body really stands.
void Test_LegAnimation::BeginWalking() {
  BeginStepping();
  lastBodyUp = Obj().Up();
}

bool Test_LegAnimation::Walking() const { return FormOf(_Scorpion.Get()) == StateBoss::Scorpion; }

// The form is asked again on each physics step, so the legs start stepping once the boss reports
// Scorpion and stop if it reports anything else.
void Test_LegAnimation::OnStep() {
  if (!Walking()) return;
  StepLegs();
  if (nbLegs >= 2 && bodyOrientation) TurnBody();
}

// The ray starts a quarter of its length above the point and ends three quarters below it: with
// halfRange 2 it runs from 1 unit above to 3 below, along up. A miss gives back the point with a
// zero normal, which is how FindFoothold recognises it.
std::array<glm::vec2, 2> Test_LegAnimation::MatchToSurfaceFromAbove(glm::vec2 point, float halfRange,
                                                                    glm::vec2 up) const {
  const engine::RaycastHit2D hit =
      engine::Physics2D::World().Raycast(point + up * halfRange * 0.5f, -up, 2.0f * halfRange, Ground());
  if (!hit) return {point, glm::vec2(0.0f)};
  return {hit.point, hit.normal};
}

// The aim argument goes unused; both probes pass through rayPoint. The first leans its up against
// the velocity, so below the point it reaches ahead in the direction of travel: an upright parent
// and a velocity of (0.1, 0) give a 45 degree lean. The second leans the other way, with a range
// that grows with speed, and counts only if the first misses. If both miss, the result is rayPoint
// itself.
glm::vec2 Test_LegAnimation::FindFoothold(glm::vec3) {
  const glm::vec2 parentUp = Obj().Parent() ? Obj().Parent()->Up() : glm::vec2(0.0f, 1.0f);
  const glm::vec2 base(rayPoint);
  const auto hit1 = MatchToSurfaceFromAbove(base, raycastRange, glm::normalize(parentUp - velocity * kProbeLean));
  const auto hit2 = MatchToSurfaceFromAbove(base, raycastRange * (1.0f + glm::length(velocity)),
                                            glm::normalize(parentUp + velocity * kProbeLean));
  return glm::dot(hit1[1], hit1[1]) < kMissedNormal ? hit2[0] : hit1[0];
}

// With smoothness 3, i = 1 gives 0.25 and i = 3 gives 0.75; the clamp holds larger values of i at
// 1.
float Test_LegAnimation::StepShare(int i) const {
  // It covers only i / (smoothness + 1) of the way, and snaps onto the target at the end.
  return std::clamp(static_cast<float>(i) / static_cast<float>(smoothness + 1), 0.0f, 1.0f);
}

// Relies on OnStep having checked for at least two legs before it indexes them. The length checks
// keep zero vectors out of the normalize and the angle, leaving the rotation as it was.
void Test_LegAnimation::TurnBody() {
  engine::Object* first = legTargets[0].Get();
  engine::Object* second = legTargets[1].Get();
  if (!first || !second) return;
  const glm::vec2 line = glm::vec2(second->Position() - first->Position());
  if (glm::length(line) <= 0.0f) return;
  const glm::vec2 along = glm::normalize(line);
  // Order matters: with the second foot to the right, the line (1, 0) gives the normal (0, 1),
  // which is upright. Swapping the two targets would turn the body upside down.
  const glm::vec2 normal(-along.y, along.x);  // the leg line turned a quarter turn
  // Only a part of the turn is made per physics step: smoothness 3 closes a quarter of the
  // remaining difference.
  const float share = std::clamp(1.0f / static_cast<float>(smoothness + 1), 0.0f, 1.0f);
  const glm::vec2 up = lastBodyUp + (normal - lastBodyUp) * share;
  if (glm::length(up) <= 0.0f) return;
  // The angle of up is measured from the x axis, so an upright (0, 1) gives 90 degrees and needs
  // 90 taken off to mean no rotation.
  Obj().SetRotation(std::atan2(up.y, up.x) * kRadiansToDegrees - 90.0f);
  // Read back from the object rather than kept from the blend, whose length can fall below 1.
  lastBodyUp = Obj().Up();
}

// --- Test_SingleLeg ---

void Test_SingleLeg::Describe(engine::Fields& fields) {
  fields("AnchorPoint", AnchorPoint);
  fields("maxDistance", maxDistance);
  fields("LowestPoint", LowestPoint);
  fields("maxFootDistance", maxFootDistance);
  fields("stopDebug", stopDebug);
  fields("radius", radius);
}

// Pulls the leg end along the line to its anchor, by at most kPullPerFrame a frame. With
// maxDistance 1 and the end 1.5 away from a still anchor in the same plane, it goes to 1.4, then
// 1.3, and lands exactly on the limit once 0.1 or less remains. The slack leaves an end resting at
// the limit alone instead of correcting tiny errors.
void Test_SingleLeg::OnLateFrame() {
  engine::Object* anchor = AnchorPoint.Get();
  if (!anchor) return;
  const glm::vec3 at = Obj().Position();
  if (glm::distance(glm::vec2(at), glm::vec2(anchor->Position())) <= maxDistance + kReachSlack) return;
  dir = at - anchor->Position();
  maxPointPos = anchor->Position() + glm::normalize(dir) * maxDistance;
  const glm::vec3 to = maxPointPos - at;
  const float length = glm::length(to);
  Obj().SetPosition(length <= kPullPerFrame ? maxPointPos : at + to / length * kPullPerFrame);
}

// --- Test_MoveLegs ---

void Test_MoveLegs::Describe(engine::Fields& fields) {
  // The single legs take the data name the base class uses for plain targets, so this must not
  // call the base Describe as well.
  fields("legTargets", singleLegs);
  DescribeSteps(fields);
}

// legTargets has to be filled before BeginStepping sets up the stepping state. A missing leg still
// adds a null entry, which keeps the indices in step with singleLegs.
void Test_MoveLegs::BeginWalking() {
  legTargets.clear();
  for (engine::Ref<Test_SingleLeg>& leg : singleLegs)
    legTargets.emplace_back(leg.Get() ? leg->LowestPoint.Get() : nullptr);
  BeginStepping();
  // Its rest spots are the feet's world positions, taken as body-space points.
  for (size_t i = 0; i < legTargets.size(); ++i) {
    if (engine::Object* foot = legTargets[i].Get()) defaultLegPositions[i] = glm::vec2(foot->Position());
  }
  lastBodyUp = Obj().Up();
}

// --- Test_LegsMove ---

void Test_LegsMove::Describe(engine::Fields& fields) {
  fields("rbTank", rbTank);
  fields("moveSpeed", moveSpeed);
  fields("offsetGround", offsetGround);
  fields("SingleLegs", SingleLegs);
  fields("stepDistance", stepDistance);
  fields("stepHighest", stepHighest);
  fields("smooth", smooth);
  fields("rayDistance", rayDistance);
}

// The ray is only offsetGround long, so the body is lifted when it sinks too low but never pulled
// down from above. With offsetGround 2 and ground at 0, a body at 1.7 is set to 2. Clearing the
// vertical velocity stops the fall from building up while it is held there.
void Test_LegsMove::OnFrame() {
  const glm::vec3 at = Obj().Position();
  if (const engine::RaycastHit2D hit = Down(glm::vec2(at), offsetGround)) {
    Obj().SetPosition(glm::vec3(at.x, hit.point.y + offsetGround, 0.0f));
    if (engine::Rigidbody2D* body = rbTank.Get()) body->SetVelocity({body->Velocity().x, 0.0f});
  }
  // Stored for OnStep, which turns it into horizontal velocity.
  hoz = HorizontalAxis();
  if (hoz != 0.0f && !SingleLegs.empty()) {
    if (Test_SingleLeg* foot = SingleLegs.front().Get()) foot->Obj().SetPosition(NextStep(*foot, false));
  }
}

// With stepDistance 0.5 and hoz 1 the probe drops from 1 unit ahead of the foot. Ground at height
// 0 and maxFootDistance 2 then give a target at height 2; without ground within rayDistance, the
// point ahead keeps the foot's height.
glm::vec3 Test_LegsMove::NextStep(const Test_SingleLeg& foot, bool) const {
  const glm::vec3 ahead = foot.Obj().Position() + glm::vec3(stepDistance * 2.0f * hoz, 0.0f, 0.0f);
  if (const engine::RaycastHit2D hit = Down(glm::vec2(ahead), rayDistance))
    return {hit.point.x, hit.point.y + foot.maxFootDistance, 0.0f};
  return ahead;
}

// Keeps the vertical velocity, so falling goes on undisturbed. With no key held, hoz is 0 and the
// body stops sideways.
void Test_LegsMove::OnStep() {
  if (engine::Rigidbody2D* body = rbTank.Get()) body->SetVelocity({hoz * moveSpeed, body->Velocity().y});
}

// --- Test_MyLeg ---

void FootInfor::Describe(engine::Fields& fields) {
  fields("stepDistance", stepDistance);
  fields("stepHeight", stepHeight);
  fields("smooth", smooth);
  fields("forwardCurve", forwardCurve);
  fields("backwardCurve", backwardCurve);
}

void Test_MyLeg::Describe(engine::Fields& fields) {
  fields("baseTank", baseTank);
  fields("footInfors", footInfors);
  fields("hip", hip);
  fields("rayDis", rayDis);
  fields("currentStep", currentStep);
  fields("debug", debug);
  fields("horizontal", horizontal);
}

void Test_MyLeg::OnStart() {
  // The step marker stays in the world while the walker moves on.
  if (engine::Object* step = currentStep.Get()) step->SetParent(weapons::CurrentMapObject());
}

// The foot chases the step marker, and the marker moves only when a new step begins. The walking
// flag holds the marker still until the foot has nearly arrived, even if the hip moves on
// meanwhile.
void Test_MyLeg::OnFrame() {
  hoz = debug ? static_cast<float>(horizontal) : (baseTank.Get() ? baseTank->horizontalMove : 0.0f);
  engine::Object* step = currentStep.Get();
  engine::Object* hipObject = hip.Get();
  if (!step || !hipObject) return;
  if (std::abs(Obj().Position().x - hipObject->Position().x) > footInfors.stepDistance && !walking)
    step->SetPosition(NextStep(*hipObject, hoz));
  const glm::vec3 at = Obj().Position();
  const glm::vec3 to = step->Position();
  // Covers a fixed share of the remaining way per frame: smooth 0.5 halves the gap, 1 jumps
  // straight there.
  Obj().SetPosition(
      glm::vec3(at.x + (to.x - at.x) * footInfors.smooth, at.y + (to.y - at.y) * footInfors.smooth, 0.0f));
  // Only allows the next step; the easing above carries on towards the marker.
  if (glm::distance(glm::vec2(Obj().Position()), glm::vec2(to)) < kArrived) walking = false;
}

// Also sets walking, so a call that passes the distance check commits the leg to a step. The
// stride is measured from the hip, not the foot: with stepDistance 1, hip at 4, foot at 2.8 and
// _hoz 1, it aims at x = 4.9. Ending 0.9 from the hip, just inside the trigger distance, keeps a
// still hip from setting off another step. A zero _hoz counts as 1.
glm::vec3 Test_MyLeg::NextStep(const engine::Object& _hip, float _hoz) {
  if (std::abs(Obj().Position().x - _hip.Position().x) <= footInfors.stepDistance) return Obj().Position();
  walking = true;
  const float stride = (_hoz != 0.0f ? _hoz : 1.0f) * (footInfors.stepDistance - kStepShort);
  return Hit(_hip.Position() + glm::vec3(stride, 0.0f, 0.0f));
}

// Without ground within rayDis the foot aims for the point itself, at hip height when called from
// NextStep.
glm::vec3 Test_MyLeg::Hit(glm::vec3 point) const {
  const engine::RaycastHit2D hit = Down(glm::vec2(point), rayDis);
  return hit ? glm::vec3(hit.point, 0.0f) : point;
}

// --- Test_BodyMove ---

void Test_BodyMove::Describe(engine::Fields& fields) { fields("_speed", _speed); }

void Test_BodyMove::OnStart() { _rb.Reset(Obj().GetComponent<engine::Rigidbody2D>()); }

// Speed is limited by withholding the force once _speed is reached in either direction, so one
// last push can carry the body past it.
void Test_BodyMove::OnStep() {
  engine::Rigidbody2D* body = _rb.Get();
  if (!body || std::abs(body->Velocity().x) >= _speed) return;
  const engine::InputState& input = engine::Input();
  float push = 0.0f;
  if (input.KeyHeld("Right")) push += kPushForce;
  if (input.KeyHeld("Left")) push -= kPushForce;
  if (push != 0.0f) body->AddForce({push, 0.0f});
}

// --- Test_Angle ---

void Test_Angle::Describe(engine::Fields& fields) { fields("ang", ang); }

// For ang = (0, 0, 90) this logs (0.00000, 0.00000, 0.70711, 0.70711), with w last.
void Test_Angle::OnFrame() {
  const glm::quat q(glm::radians(ang));
  engine::Log::Info("qua =({:.5f}, {:.5f}, {:.5f}, {:.5f})", q.x, q.y, q.z, q.w);
}
