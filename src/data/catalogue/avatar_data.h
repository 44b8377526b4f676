#pragma once
// The avatar and frame pictures, indexed by the saved AvatarID and FrameId and by the ids in
// other players' records. Ids come from servers too, so every look-up is bounded: an id outside
// the list gives the first picture.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/fields.h"

class AvatarData {
 public:
  static constexpr std::string_view kPath = "tables/avatars.json";

  static AvatarData& Hub();

  /// The avatar of an id; the first one for an id outside the list (empty when there is none).
  std::string Avatar(int id) const { return Pick(avatars, id); }
  std::string Frame(int id) const { return Pick(frames, id); }

  void Describe(engine::Fields& fields) { fields("avatars", avatars)("frames", frames); }

  std::vector<std::string> avatars;
  std::vector<std::string> frames;

 private:
  static std::string Pick(const std::vector<std::string>& list, int id);
};
