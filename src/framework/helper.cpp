/*
 * A delayed callback, a point offset along a rotated direction, and a search of the scene for
 * tagged objects. The search walks each root depth first, listing a parent before its children.
 */
#include "framework/helper.h"

namespace Master {
namespace {

void CollectTagged(engine::Object* object, std::string_view tag, std::vector<engine::Object*>& found) {
  // An inactive object ends the descent here, so its whole subtree is skipped.
  if (!object->ActiveInHierarchy()) return;
  if (object->Tag() == tag) found.push_back(object);
  for (engine::Object* child : object->Children()) CollectTagged(child, tag, found);
}

}  // namespace

engine::Routine S_Helper::WaitAndDoIE(std::function<void()> OnComplete, float time, bool isUsingUnscaleTime) {
  if (isUsingUnscaleTime)
    co_await engine::RealSeconds(time);
  else
    co_await engine::Seconds(time);
  if (OnComplete) OnComplete();
}

glm::vec3 S_Helper::GetPositionWithQuaternion(const glm::quat& quaternion, const glm::vec3& position, float distance,
                                              const glm::vec3& vetor3ShortHand) {
  // With no rotation, position (1,0,0), direction (0,0,1) and distance 2 give (1,0,2); a direction
  // not of unit length scales the distance.
  return position + (quaternion * vetor3ShortHand) * distance;
}

std::vector<engine::Object*> S_Helper::ObjectsWithTag(const engine::Scene& scene, std::string_view tag) {
  std::vector<engine::Object*> found;
  for (engine::Object* root : scene.Roots()) CollectTagged(root, tag, found);
  return found;
}

}  // namespace Master
