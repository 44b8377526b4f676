#include "core/unit/unit_math.h"

#include <gtest/gtest.h>

namespace {

// Turrets, drones, missiles and drops all turn the short way round, across 0° and 360° alike.
TEST(UnitMath, TurnsTheShortWayRound) {
  struct Case {
    float from, to;
    float turn;      // ShortTurn
    float halfWay;   // LerpAngle at 0.5
    float capped10;  // MoveTowardsAngle by at most 10°
  };
  const Case cases[] = {
      {350.0f, 10.0f, 20.0f, 360.0f, 360.0f},       // up across 360°
      {10.0f, 350.0f, -20.0f, 0.0f, 0.0f},          // down across 0°
      {0.0f, 90.0f, 90.0f, 45.0f, 10.0f},           // a quarter, capped
      {90.0f, 95.0f, 5.0f, 92.5f, 95.0f},           // within the cap: arrives
      {-170.0f, 170.0f, -20.0f, -180.0f, -180.0f},  // negative angles wrap too
      {30.0f, 30.0f + 720.0f, 0.0f, 30.0f, 30.0f},  // whole turns count for nothing
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.from << " to " << c.to);
    EXPECT_FLOAT_EQ(unit_math::ShortTurn(c.from, c.to), c.turn);
    EXPECT_FLOAT_EQ(unit_math::LerpAngle(c.from, c.to, 0.5f), c.halfWay);
    EXPECT_FLOAT_EQ(unit_math::MoveTowardsAngle(c.from, c.to, 10.0f), c.capped10);
  }
}

}  // namespace
