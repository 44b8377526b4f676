#include "engine/anim/two_bone_reach.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr float kRadiansToDegrees = 57.2957795f;
// Below this a segment or a distance counts as nothing: no direction can be read from it.
constexpr float kTiny = 1.0e-6f;

glm::vec2 Rotated(glm::vec2 v, float radians) {
  const float c = std::cos(radians);
  const float s = std::sin(radians);
  return {c * v.x - s * v.y, s * v.x + c * v.y};
}

float Degrees(glm::vec2 v) { return std::atan2(v.y, v.x) * kRadiansToDegrees; }

}  // namespace

TwoBonePose SolveTwoBoneReach(glm::vec2 root, glm::vec2 target, float upperLength, float lowerLength,
                              glm::vec2 kneeToward) {
  TwoBonePose pose;
  const glm::vec2 toTarget = target - root;
  const float distance = glm::length(toTarget);
  const glm::vec2 along = distance > kTiny ? toTarget / distance : glm::vec2(1.0f, 0.0f);
  const float longest = upperLength + lowerLength;
  const float shortest = std::abs(upperLength - lowerLength);
  const float reach = std::clamp(distance, shortest, longest);
  pose.reached = distance >= shortest - kTiny && distance <= longest + kTiny;

  // Law of cosines: the angle at the root between the target line and the upper segment.
  float cosine = 1.0f;
  if (upperLength > kTiny && reach > kTiny) {
    cosine = (upperLength * upperLength + reach * reach - lowerLength * lowerLength) / (2.0f * upperLength * reach);
  }
  const float atRoot = std::acos(std::clamp(cosine, -1.0f, 1.0f));
  const glm::vec2 kneeA = root + Rotated(along, atRoot) * upperLength;
  const glm::vec2 kneeB = root + Rotated(along, -atRoot) * upperLength;
  pose.middle = glm::dot(kneeA - kneeB, kneeToward) >= 0.0f ? kneeA : kneeB;

  const glm::vec2 end = root + along * reach;
  pose.upperDegrees = Degrees(pose.middle - root);
  const glm::vec2 shin = end - pose.middle;
  pose.lowerDegrees = glm::length(shin) > kTiny ? Degrees(shin) : pose.upperDegrees + 180.0f;
  return pose;
}

}  // namespace engine
