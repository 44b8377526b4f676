#pragma once
// Reads a skeleton file (JSON text, format in docs/skeletons.md) into SkeletonData. Every field is
// checked: an unknown field, a wrong type or a name that points nowhere fails the whole file, with a
// message that names the source and the field, such as
//   tank_1.skel.json: animations.Shoot.bones.Barrel.rotate[2].time: expected number

#include <memory>
#include <string>
#include <string_view>

#include "engine/anim/skeleton_data.h"

namespace engine {

struct SkeletonLoadResult {
  std::shared_ptr<const SkeletonData> data;  // null on failure
  std::string error;

  explicit operator bool() const { return data != nullptr; }
};

/// Parses `text`; `source` names it in the data and in error messages (usually the file name).
SkeletonLoadResult LoadSkeletonData(std::string_view text, std::string_view source);

}  // namespace engine
