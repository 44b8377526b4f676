#pragma once
// LegStepper: the stepping core of a walker's legs. The body above it moves however its unit moves
// it; the legs only place their targets, one per leg, which the rig's leg bones reach for. A leg
// stays planted where it landed until the body has gone so far that the leg's rest spot, pushed
// ahead by the body's velocity, lies more than a step away; then that leg, and only one leg at a
// time, lifts on a short arc to a new foothold on the ground. Feet therefore stay put under a
// moving body and reach further ahead the faster it goes.
//
// The leg targets are children of the body, so their local positions are the rest spots. How a
// foothold is found is the kind's own (FindFoothold); so is when stepping begins.

#include <array>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/component.h"
#include "engine/core/lifetime.h"
#include "engine/core/routine.h"

class LegStepper : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

  /// A ray straight down from the point, raycastRange long, against the ground: the hit (z 0), or
  /// the point itself when there is no ground within reach.
  glm::vec3 Hit(glm::vec3 point) const;
  /// A ray from pointRay along -up without end: [hit point, normal], or [pointRay, (0, 0)] on a miss.
  std::array<glm::vec2, 2> MatchToSurfaceFromAbove(glm::vec2 pointRay, glm::vec2 up);
  /// One step of a leg: smoothness lifted physics steps on a sine arc, landing on the next.
  engine::Routine PerformStep(int index, glm::vec3 targetPoint);

  std::vector<engine::Ref<engine::Object>> legTargets;
  float stepSize = 0.15f;  // world units of drift beyond which a leg steps
  int smoothness = 8;      // weight of the old velocity, and the lifted physics steps of a step
  float stepHeight = 0.15f;
  float raycastRange = 1.5f;
  float velocityMultiplier = 7.0f;  // physics steps of travel that the legs reach ahead
  float offsetUp = 3.0f;            // height of the body's reference point along its up

  // Stepping state, built when stepping begins.
  std::vector<glm::vec2> defaultLegPositions;  // rest spots, body space
  std::vector<glm::vec2> lastLegPositions;     // planted points, world space
  std::vector<bool> legMoving;                 // element 0: some leg is stepping
  int nbLegs = 0;
  glm::vec2 velocity{0.0f};      // world units a physics step, smoothed
  glm::vec2 lastVelocity{0.0f};  // the last one that was not negligible
  glm::vec2 lastBodyPos{0.0f};
  glm::vec3 offsetBody{0.0f};
  glm::vec3 rayPoint{0.0f};
  glm::vec3 pointHitSurface{0.0f};
  glm::vec3 rayOriginal{0.0f};

 protected:
  /// Rest spots from the leg targets as they stand, planted points where they are, no leg moving.
  void BeginStepping();
  /// One physics step of walking.
  void StepLegs();
  /// Where a leg aimed at `aim` lands; `legMoving[0]` is already set.
  virtual glm::vec2 FindFoothold(glm::vec3 aim) = 0;
  /// How much of the way a step has gone after its i-th lifted physics step.
  virtual float StepShare(int i) const;

  glm::vec2 BodyReference() const;
  void RefreshOffsetBody();
};
