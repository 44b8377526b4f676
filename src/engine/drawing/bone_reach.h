#pragma once
// BoneReach bends a two-bone chain of a skeleton (hip -> knee -> foot) so that its end stands on a
// point: this object's position, or a bone of the same skeleton that game code places. Walkers put
// one on each leg target; a rig whose feet are bones of their own puts one per foot.
//
//   "BoneReach": { "upper": "leg_1", "lower": "leg_1_lower", "end": "leg_1_foot", "kneeToward": [0, 1] }
//
// It runs after the animation is applied, every frame, and sets the local rotations of `upper` and
// `lower` (and of `end`, to keep the foot's world rotation). The segment lengths are the rig's: the
// setup offsets of `lower` from `upper` and of `end` from `lower`.

#include <glm/vec2.hpp>

#include <cstdint>
#include <string>

#include "engine/core/component.h"
#include "engine/drawing/renderable.h"

namespace engine {

class SkeletonAnimation;

class BoneReach : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnEnable() override;
  void OnDisable() override;

  Ref<SkeletonAnimation> skeleton;  // none: the first one in this object's parents
  std::string upper;
  std::string lower;
  std::string end;
  std::string targetBone;            // empty: the chain reaches for this object
  glm::vec2 offset{0.0f};            // skeleton units added to the target: an ankle above its foot bone
  glm::vec2 kneeToward{0.0f, 1.0f};  // skeleton space: which of the two bends to take
  bool holdEndRotation = true;
  float endRotation = 0.0f;  // the end bone's rotation in skeleton space, when held

 private:
  void Reach(SkeletonAnimation& animation) const;
  SkeletonAnimation* Target() const;
  Uncopied<Ref<SkeletonAnimation>> connectedTo;
  Uncopied<uint64_t> connection;
};

}  // namespace engine
