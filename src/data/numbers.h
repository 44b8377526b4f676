#pragma once
// Number rules of the game's formulas: products with fractions are single precision, and storing
// one as a whole number truncates toward zero and saturates (a remote factor gone wild gives the
// largest number, never undefined behaviour). Sums of whole numbers that remote lists can blow
// up are kept in 64 bits and saturated once at the end.

#include <cstdint>
#include <limits>

#include "engine/base/numbers.h"

namespace data {

/// Truncates toward zero; saturates outside the range of int; NaN gives 0 (the engine's rule).
using engine::TruncToInt;

inline int SaturateToInt(int64_t value) {
  if (value > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (value < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return static_cast<int>(value);
}

/// A whole number as a float, the way the formulas convert before multiplying.
inline float AsFloat(int64_t value) { return static_cast<float>(value); }

}  // namespace data
