#pragma once
// Number rules of the game's formulas: products with fractions are single precision, and storing
// one as a whole number truncates toward zero and saturates (a remote factor gone wild gives the
// largest number, never undefined behaviour). Sums of whole numbers that remote lists can blow
// up are kept in 64 bits and saturated once at the end.

#include <cmath>
#include <cstdint>
#include <limits>

namespace data {

/// Truncates toward zero; saturates outside the range of int; NaN gives 0.
inline int TruncToInt(float value) {
  if (std::isnan(value)) return 0;
  if (value >= 2147483648.0f) return std::numeric_limits<int>::max();
  if (value <= -2147483648.0f) return std::numeric_limits<int>::min();
  return static_cast<int>(value);
}

inline int SaturateToInt(int64_t value) {
  if (value > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (value < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return static_cast<int>(value);
}

/// A whole number as a float, the way the formulas convert before multiplying.
inline float AsFloat(int64_t value) { return static_cast<float>(value); }

}  // namespace data
