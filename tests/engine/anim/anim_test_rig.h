#pragma once
// Loads the small skeletons that the animation tests pose.

#include <gtest/gtest.h>

#include <memory>
#include <string_view>

#include "engine/anim/skeleton_loader.h"

namespace engine::test {

inline std::shared_ptr<const SkeletonData> LoadRig(std::string_view json) {
  SkeletonLoadResult result = LoadSkeletonData(json, "rig.skel.json");
  EXPECT_TRUE(result) << result.error;
  return result.data;
}

}  // namespace engine::test
