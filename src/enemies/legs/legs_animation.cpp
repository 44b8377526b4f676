/*
 * Takes the boss's legs from the changing pose into walking, and separately settles single leg
 * ends on the ground. LegsAnimation asks for the boss's form anew on each frame and physics step;
 * two flags make the pose and the start of stepping happen once each, and OnStep waits for the
 * second because StepLegs needs the arrays built by BeginStepping. LegAboveSurface shares none of
 * that state: it does its work in OnStart and in one delayed call.
 */
#include "enemies/legs/legs_animation.h"

#include <glm/geometric.hpp>

#include <cmath>

#include "engine/core/component_types.h"
#include "engine/core/layers.h"
#include "engine/core/object.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics_world.h"
#include "engine/tween/tween.h"

ENGINE_COMPONENT(LegsAnimation);
ENGINE_COMPONENT(LegAboveSurface);

namespace {

constexpr float kPoseSeconds = 2.0f;   // the changing pose is laid out over this
constexpr float kProbeHeight = 5.0f;   // a foothold probe starts this far above the aim
constexpr float kSurfaceRay = 100.0f;  // a leg end looks this far down for the ground
constexpr float kNearProbe = 2.0f;     // leg ends and hips look down from this far off
constexpr float kEdgeSeconds = 0.5f;   // the collision edge comes this long after the start
constexpr float kRadiansToDegrees = 57.29578f;

}  // namespace

// --- LegsAnimation ---

void LegsAnimation::Describe(engine::Fields& fields) {
  LegStepper::Describe(fields);
  fields("_Scorpion", _Scorpion);
  fields("legsInit", legsInit);
}

StateBoss LegsAnimation::Form() const { return FormOf(_Scorpion.Get()); }

void LegsAnimation::OnFrame() { InitFirst(); }

void LegsAnimation::InitFirst() {
  SetupLegs();
  // Done once, because a second run would take the legs' positions in mid-walk as their rest
  // spots.
  if (Form() == StateBoss::Scorpion && !initFirstTimes) {
    BeginStepping();
    initFirstTimes = true;
  }
}

void LegsAnimation::SetupLegs() {
  if (Form() != StateBoss::Changing || startingSetup) return;
  // InitFirst comes here every frame, so without the flag each frame of the change would start new
  // tweens.
  startingSetup = true;
  // Legs and markers pair up by index, and the shorter list sets the limit: with 5 targets and 4
  // markers the fifth leg stays as it is.
  for (size_t i = 0; i < legTargets.size() && i < legsInit.size(); ++i) {
    engine::Object* leg = legTargets[i].Get();
    engine::Object* marker = legsInit[i].Get();
    if (!leg || !marker) continue;
    engine::Tweens::Move(leg, Hit(marker->Position()), kPoseSeconds);
    engine::Tweens::RotateLocal(leg, marker->LocalRotation(), kPoseSeconds);
  }
}

void LegsAnimation::OnStep() {
  if (initFirstTimes && Form() == StateBoss::Scorpion) StepLegs();
}

glm::vec2 LegsAnimation::FindFoothold(glm::vec3 aim) {
  // Starting above the aim lets the probe find ground higher than the aim point: for an aim at
  // height 1 it starts at 6 and can land on a ledge at 3.
  const glm::vec2 origin = glm::vec2(aim) + glm::vec2(0.0f, kProbeHeight);
  targetPointTest = glm::vec3(origin, 0.0f);
  return MatchToSurfaceFromAbove(origin, glm::vec2(0.0f, 1.0f))[0];
}

// --- LegAboveSurface ---

void LegAboveSurface::Describe(engine::Fields& fields) {
  fields("offset2Surface", offset2Surface);
  fields("RootLeg", RootLeg);
  fields("maxLegStretch", maxLegStretch);
  fields("anglePlus", anglePlus);
  fields("EdCol", EdCol);
  fields("PointEdge", PointEdge);
}

glm::vec3 LegAboveSurface::Hit(glm::vec3 point) const {
  const engine::RaycastHit2D hit = engine::Physics2D::World().Raycast(glm::vec2(point), glm::vec2(0.0f, -1.0f),
                                                                      kSurfaceRay, engine::LayerMask::Of({"Ground"}));
  return hit ? glm::vec3(hit.point, 0.0f) : Obj().Position();
}

void LegAboveSurface::OnStart() {
  const glm::vec3 end = Obj().Position();
  const glm::vec3 raise(0.0f, offset2Surface, 0.0f);
  // Looking down from 2 units above finds the surface even when the leg end starts sunk below it.
  // With the end at height 0, ground at 0.5 and an offset of 0.2, the candidate is at 0.7.
  glm::vec3 candidate = Hit(end + glm::vec3(0.0f, kNearProbe, 0.0f)) + raise;
  if (engine::Object* root = RootLeg.Get()) {
    // Out of reach: the leg end stands under its hip instead of stretching.
    if (glm::length(glm::vec2(candidate - root->Position())) > maxLegStretch)
      candidate = Hit(root->Position() + glm::vec3(0.0f, -kNearProbe, 0.0f)) + raise;
  }
  // Both probes must come before SetPosition below, since Hit falls back to the object's current
  // position. If both miss, the slope is zero.
  const glm::vec3 left = Hit(end + glm::vec3(-1.0f, 0.0f, 0.0f));
  const glm::vec3 right = Hit(end + glm::vec3(1.0f, 0.0f, 0.0f));
  glm::vec2 slope = glm::vec2(left - right);
  // Normalizing a zero vector would divide by zero, so a zero slope is left alone and the angle
  // becomes anglePlus.
  if (glm::length(slope) > 0.0f) slope = glm::normalize(slope);
  Obj().SetPosition(candidate);
  // The slope runs from right to left, so flat ground gives 180, or 270 with the default
  // anglePlus. Ground that rises 2 over the 2 units to the right gives -135 + 90 = -45, which is
  // 45 degrees further round.
  Obj().SetLocalRotation(std::atan2(slope.y, slope.x) * kRadiansToDegrees + anglePlus);
  if (EdCol.Get()) Invoke("AddEdgeCol", kEdgeSeconds, [this] { AddEdgeCol(); });
}

void LegAboveSurface::AddEdgeCol() {
  // Checked again because the holder may have gone during the delay since OnStart.
  engine::Object* holder = EdCol.Get();
  if (!holder) return;
  if (!PointEdge.empty()) {
    // Moved before the loop reads the points, so that the edge ends where the leg end stands now.
    if (engine::Object* last = PointEdge.back().Get()) last->SetPosition(Obj().Position());
  }
  std::vector<glm::vec2> points;
  for (engine::Ref<engine::Object>& point : PointEdge) {
    if (engine::Object* at = point.Get()) points.emplace_back(at->LocalPosition());
  }
  // An edge needs two points; fewer would be a degenerate shape.
  if (points.size() < 2) return;
  holder->AddComponent<engine::EdgeCollider2D>()->SetPoints(std::move(points));
}
