#pragma once
// Easing functions: the shapes that tweens, keyed animations and game data use to get from 0 to 1.
// Every ease maps t in [0, 1] (clamped) to a progress that starts at 0 and ends at 1; Back and
// Elastic overshoot on the way. Single precision throughout, so replays match bit for bit.

#include <optional>
#include <string_view>

namespace engine {

enum class EaseKind {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InBack,
  OutBack,
  InOutBack,
  InElastic,
  OutElastic,
  InOutElastic,
  InBounce,
  OutBounce,
  InOutBounce,
};

inline constexpr int kEaseKindCount = static_cast<int>(EaseKind::InOutBounce) + 1;

/// Progress at t for this ease; t is clamped to [0, 1].
float Ease(EaseKind kind, float t);

/// The enum's own spelling ("OutQuad"), as data files write it.
std::string_view EaseName(EaseKind kind);

/// The ease spelled as in EaseName; none for an unknown name.
std::optional<EaseKind> EaseFromName(std::string_view name);

}  // namespace engine
