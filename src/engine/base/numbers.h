#pragma once
// Number rules that keep battles the same everywhere: a float becomes an integer by truncating
// toward zero, saturating at the ends of the range (a number that is not a number becomes 0),
// instead of the undefined behaviour of a plain cast out of range.

#include <cmath>
#include <cstdint>
#include <limits>

namespace engine {

inline int32_t TruncToInt(float value) {
  if (std::isnan(value)) return 0;
  constexpr float kTop = 2147483648.0f;  // 2^31, the first float above the range
  if (value >= kTop) return std::numeric_limits<int32_t>::max();
  if (value <= -kTop) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(value);
}

inline int64_t TruncToInt64(double value) {
  if (std::isnan(value)) return 0;
  constexpr double kTop = 9223372036854775808.0;  // 2^63
  if (value >= kTop) return std::numeric_limits<int64_t>::max();
  if (value <= -kTop) return std::numeric_limits<int64_t>::min();
  return static_cast<int64_t>(value);
}

}  // namespace engine
