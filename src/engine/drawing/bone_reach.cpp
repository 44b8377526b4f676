/*
 * Bends a bone chain by listening to a skeleton animation's Posed signal while the component is
 * enabled. OnEnable finds the animation and stores it with the connection; each signal then runs
 * Reach, which overwrites the local rotations of the chain. OnDisable disconnects from the stored
 * animation, so changing the skeleton field in between does no harm.
 */
#include "engine/drawing/bone_reach.h"

#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>

#include <cmath>

#include "engine/anim/two_bone_reach.h"
#include "engine/core/component_types.h"
#include "engine/core/object.h"
#include "engine/drawing/skeleton_animation.h"

namespace engine {

ENGINE_COMPONENT(BoneReach);

namespace {

constexpr float kRadiansToDegrees = 57.2957795f;

float OffsetDegrees(const BoneData& child) { return std::atan2(child.y, child.x) * kRadiansToDegrees; }
float OffsetLength(const BoneData& child) { return glm::length(glm::vec2(child.x, child.y)); }

}  // namespace

void BoneReach::Describe(Fields& fields) {
  fields("skeleton", skeleton);
  fields("upper", upper);
  fields("lower", lower);
  fields("end", end);
  fields("targetBone", targetBone);
  fields("offset", offset);
  fields("kneeToward", kneeToward);
  fields("holdEndRotation", holdEndRotation);
  fields("endRotation", endRotation);
}

SkeletonAnimation* BoneReach::Target() const {
  if (SkeletonAnimation* given = skeleton.Get()) return given;
  // The search starts at the parent, so a SkeletonAnimation on this very object is used only when
  // the field names it.
  const Object* parent = Obj().Parent();
  return parent ? parent->GetComponentInParent<SkeletonAnimation>() : nullptr;
}

void BoneReach::OnEnable() {
  SkeletonAnimation* target = Target();
  if (!target) return;
  *connectedTo = Ref<SkeletonAnimation>(target);
  *connection = target->Posed().Connect(this, [this](SkeletonAnimation& animation) { Reach(animation); });
}

void BoneReach::OnDisable() {
  if (SkeletonAnimation* target = connectedTo->Get()) target->Posed().Disconnect(*connection);
  connectedTo->Reset();
}

void BoneReach::Reach(SkeletonAnimation& animation) const {
  Skeleton* posed = animation.GetSkeleton();
  if (!posed) return;
  Bone* hip = posed->FindBone(upper);
  Bone* knee = posed->FindBone(lower);
  Bone* foot = posed->FindBone(end);
  if (!hip || !knee || !foot) return;
  // The hip's place and the parent's turn come from the pose the animation just set.
  posed->UpdateWorldTransform();
  glm::vec2 goal;
  if (targetBone.empty()) {
    // Bone positions are in skeleton space, so this object's world position is brought into it
    // before solving.
    const glm::mat3 toSkeleton = glm::inverse(animation.SkeletonToWorld());
    goal = glm::vec2(toSkeleton * glm::vec3(glm::vec2(Obj().Position()), 1.0f));
  } else if (Bone* placed = posed->FindBone(targetBone)) {
    goal = placed->WorldPosition();
  } else {
    return;
  }
  goal += offset;

  // A child bone need not lie on its parent's x axis. With the child at (3, 4) the segment is 5
  // long and 53.13 degrees off the axis, so pointing it at 90 degrees takes a bone rotation of
  // 36.87.
  const float thighTwist = OffsetDegrees(knee->Data());
  const float shinTwist = OffsetDegrees(foot->Data());
  const TwoBonePose pose =
      SolveTwoBoneReach(hip->WorldPosition(), goal, OffsetLength(knee->Data()), OffsetLength(foot->Data()), kneeToward);
  const float parentTurn = hip->Parent() ? hip->Parent()->WorldRotation() : 0.0f;
  const float thighTurn = pose.upperDegrees - thighTwist;
  const float shinTurn = pose.lowerDegrees - shinTwist;
  // Bones store rotation relative to their parent, so the parent's turn is taken off each. Turns
  // of 30 and -20 under a parent at 10 give 20 for the hip and -50 for the knee. This relies on
  // `lower` being a direct child of `upper`, and `end` of `lower`.
  hip->rotation = thighTurn - parentTurn;
  knee->rotation = shinTurn - thighTurn;
  if (holdEndRotation) foot->rotation = endRotation - shinTurn;
}

}  // namespace engine
