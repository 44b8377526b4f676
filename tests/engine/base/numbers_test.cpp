/*
 * Checks that converting a floating-point number to an integer drops the fraction toward zero,
 * clamps what lies beyond the type's range, infinities included, to the nearest limit, and turns
 * NaN into 0.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/base/numbers.h"

namespace {

TEST(Numbers, FloatsTruncateTowardZeroAndSaturate) {
  struct Case {
    float value;
    int32_t expected;
  };
  const float inf = std::numeric_limits<float>::infinity();
  const Case cases[] = {
      {63.9f, 63},
      {-63.9f, -63},
      {0.7f * 90.0f, 63},  // in single precision 0.7 × 90 rounds to exactly 63
      {3e9f, INT32_MAX},
      {-3e9f, INT32_MIN},
      {inf, INT32_MAX},
      {-inf, INT32_MIN},
      {std::numeric_limits<float>::quiet_NaN(), 0},
  };
  for (const Case& c : cases) EXPECT_EQ(engine::TruncToInt(c.value), c.expected) << c.value;
  EXPECT_EQ(engine::TruncToInt64(1e30), INT64_MAX);
}

}  // namespace
