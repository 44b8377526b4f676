#pragma once
// The angles that make a two-segment chain (a thigh and a shin, an arm and a forearm) end on a
// point. Of the two bends that reach it, the one whose middle joint lies furthest towards
// `kneeToward` wins: (0, 1) keeps a knee up, (1, 0) bends it forward. A point out of reach gets
// the chain stretched straight at it; a point closer than the segments can fold gets the chain
// folded as far as it goes, pointing at it.

#include <glm/vec2.hpp>

namespace engine {

struct TwoBonePose {
  float upperDegrees = 0.0f;  // direction of the root -> middle joint segment
  float lowerDegrees = 0.0f;  // direction of the middle joint -> end segment
  glm::vec2 middle{0.0f};     // where the middle joint ends up
  bool reached = false;       // the end lies on the target
};

TwoBonePose SolveTwoBoneReach(glm::vec2 root, glm::vec2 target, float upperLength, float lowerLength,
                              glm::vec2 kneeToward);

}  // namespace engine
