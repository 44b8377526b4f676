#pragma once
// SpineFootPlanter plants the feet of a two-legged rig on the ground while its unit walks.
//
// Per pair of feet it keeps both feet in the world. When the body's balance (the feet's summed
// offsets from its centre of gravity) tips too far, or the feet stand too far apart, the foot
// furthest from the centre steps: it lands across the centre from the other foot, on the ground
// that a box cast finds there, along the curves of the way the unit walks. Both feet are written
// into the rig's foot bones every frame, so the legs (see BoneReach) follow them.

#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/component.h"
#include "engine/drawing/value_fields.h"

namespace engine {
class Random;
class Skeleton;
class SkeletonAnimation;
}  // namespace engine
class BaseTank;

/// How a foot moves over one step.
struct FootMovement {
  void Describe(engine::Fields& fields);

  engine::CurveField xMoveCurve;  // share of the horizontal way over the step's progress
  engine::CurveField raiseCurve;  // share of the lift over the step's progress
  float maxRaise = 0.0f;          // world units of lift
  float minDistanceCompensate = 1.0f;
  float maxDistanceCompensate = 1.0f;
};

/// One foot in the world, and its step.
struct Foot {
  bool IsStepInProgress() const { return lerp < 1.0f; }
  bool IsPrettyMuchDoneStepping() const { return lerp > 0.7f; }

  void UpdateDistance(float centreX);
  void StartNewStep(float newDistance, float centreX, float tentativeY, float footRayRaise, glm::vec2 footSize);
  void UpdateStepProgress(float deltaTime, float stepSpeed, float shuffleDistance, const FootMovement& forwardMovement,
                          const FootMovement& backwardMovement);
  /// How far across the centre the stepping foot lands, from where the other foot stands.
  static float GetNewDisplacement(float otherLegDisplacementFromCenter, float comfyDistance, float minimumFootDistanceX,
                                  float maxNewStepDisplacement, const FootMovement& forwardMovement,
                                  const FootMovement& backwardMovement, engine::Random& random);

  glm::vec2 worldPos{0.0f};
  float displacementFromCenter = 0.0f;
  float distanceFromCenter = 0.0f;
  float lerp = 1.0f;  // step progress; 1 at rest
  glm::vec2 worldPosPrev{0.0f};
  glm::vec2 worldPosNext{0.0f};
};

/// One pair of feet under one body.
struct test {
  void Describe(engine::Fields& fields);

  /// Both feet at rest on the ground below the body, comfyDistance either side of it.
  void SetUp();
  /// One frame: the curves of the walking direction, then the planting; the feet go into the
  /// skeleton's foot bones when there is one.
  void Update(float deltaTime, engine::Skeleton* skeleton, engine::Random& random);
  void UpdateLocal(float deltaTime, engine::Skeleton* skeleton, engine::Random& random);

  std::string nearBoneName;
  std::string farBoneName;
  engine::Ref<engine::Object> Tpos;
  glm::vec2 footSize{0.5f, 0.2f};
  float footRayRaise = 2.0f;
  float comfyDistance = 1.0f;
  float centerOfGravityXOffset = -0.25f;
  float feetTooFarApartThreshold = 3.0f;
  float offBalanceThreshold = 1.4f;
  float minimumSpaceBetweenFeet = 0.5f;
  float maxNewStepDisplacement = 2.0f;
  float shuffleDistance = 1.0f;
  float baseLerpSpeed = 3.5f;
  engine::Ref<BaseTank> baseTank;
  FootMovement forward;    // moving left
  FootMovement backward;   // moving left
  FootMovement forward1;   // moving right
  FootMovement backward1;  // moving right
  FootMovement currentForward;
  FootMovement currentBackward;
  float balance = 0.0f;
  float distanceBetweenFeet = 0.0f;
  Foot nearFoot;
  Foot farFoot;
};

class SpineFootPlanter : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  void OnStart() override;
  void OnFrame() override;

  std::vector<::test> test;
  engine::Ref<engine::SkeletonAnimation> skeletonAnimation;
};
