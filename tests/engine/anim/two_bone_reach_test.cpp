/*
 * Checks the solver that bends two bones so that their end lands on a target. The tests rebuild
 * the chain from the returned angles instead of comparing them with fixed ones, except where the
 * chain is straight.
 */
#include "engine/anim/two_bone_reach.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <cmath>

namespace {

glm::vec2 Along(float degrees, float length) {
  const float radians = degrees * 3.14159265f / 180.0f;
  return {std::cos(radians) * length, std::sin(radians) * length};
}

TEST(TwoBoneReach, TheChainEndsOnAPointWithinReachWithTheKneeWhereAsked) {
  const glm::vec2 hip(1.0f, 4.0f);
  struct Case {
    glm::vec2 foot;
    glm::vec2 kneeToward;
  };
  // Both feet are about 3.8 and 3.6 from the hip, between the limits of 1 (3 - 2) and 5 (3 + 2).
  // Each is tried with opposite knee directions.
  for (const Case& c : {Case{{2.5f, 0.5f}, {0.0f, 1.0f}}, Case{{2.5f, 0.5f}, {0.0f, -1.0f}},
                        Case{{-1.0f, 1.0f}, {1.0f, 0.0f}}, Case{{-1.0f, 1.0f}, {-1.0f, 0.0f}}}) {
    const engine::TwoBonePose pose = engine::SolveTwoBoneReach(hip, c.foot, 2.0f, 3.0f, c.kneeToward);
    EXPECT_TRUE(pose.reached);
    const glm::vec2 knee = hip + Along(pose.upperDegrees, 2.0f);
    // The lower angle is measured from the x axis, not from the upper bone.
    const glm::vec2 end = knee + Along(pose.lowerDegrees, 3.0f);
    EXPECT_NEAR(glm::distance(knee, pose.middle), 0.0f, 1e-4f);
    EXPECT_NEAR(glm::distance(end, c.foot), 0.0f, 1e-4f);
    // The knee lies on the asked side of the hip-foot line.
    const glm::vec2 mid = (hip + c.foot) * 0.5f;
    EXPECT_GT(glm::dot(knee - mid, c.kneeToward), 0.0f);
  }
}

TEST(TwoBoneReach, APointOutOfReachStretchesTheChainAndOneTooNearFoldsIt) {
  const glm::vec2 hip(0.0f, 0.0f);
  const engine::TwoBonePose far = engine::SolveTwoBoneReach(hip, {0.0f, -9.0f}, 2.0f, 3.0f, {1.0f, 0.0f});
  EXPECT_FALSE(far.reached);
  EXPECT_NEAR(far.upperDegrees, -90.0f, 1e-3f);
  EXPECT_NEAR(far.lowerDegrees, -90.0f, 1e-3f);

  const engine::TwoBonePose near = engine::SolveTwoBoneReach(hip, {0.2f, 0.0f}, 2.0f, 3.0f, {0.0f, 1.0f});
  // The upper bone points away to (-2, 0), and the lower one comes back by 3.
  EXPECT_FALSE(near.reached);
  // Folded flat: the end sits as near as the chain allows, one unit along the target line.
  const glm::vec2 end = near.middle + Along(near.lowerDegrees, 3.0f);
  EXPECT_NEAR(glm::distance(end, glm::vec2(1.0f, 0.0f)), 0.0f, 1e-3f);

  // Here the target gives no direction at all.
  const engine::TwoBonePose same = engine::SolveTwoBoneReach(hip, hip, 2.0f, 2.0f, {0.0f, 1.0f});
  EXPECT_FALSE(std::isnan(same.upperDegrees));
  EXPECT_FALSE(std::isnan(same.lowerDegrees));
}

}  // namespace
