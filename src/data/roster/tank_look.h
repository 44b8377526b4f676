#pragma once
// What a model's skeleton is asked to show: which skeleton, which skin, whether to set it up anew
// and whether to play the looping idle. The garage previews and the battle tank apply it to their
// skeleton; the rules that choose it live with the rosters.

#include <optional>
#include <string>

struct TankLook {
  std::string skeleton;          // skeleton resource path
  std::string skin;              // skin by name, unless skinIndex is set
  std::optional<int> skinIndex;  // skin by its position in the skeleton's list
  bool initialise = false;       // set the skeleton up anew before the skin
  bool playIdle = false;         // "Idle", looped, on track 0
};

/// A skeleton on screen or in the world that can take a look.
class SkeletonTarget {
 public:
  virtual ~SkeletonTarget() = default;
  virtual void ShowLook(const TankLook& look) = 0;
};
