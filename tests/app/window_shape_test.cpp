// The window keeps to the shapes the interface is laid out for.

#include "app/window_shape.h"

#include <gtest/gtest.h>

namespace app {
namespace {

TEST(WindowShape, APortraitOrOverWideWindowComesBackToTheNearestShape) {
  const glm::ivec2 minSize{480, 320};
  struct Case {
    glm::ivec2 size, expected;
  };
  for (const Case& c : {
           Case{{1280, 720}, {1280, 720}},  // 16:9 stays
           Case{{960, 720}, {960, 720}},    // 4:3 exactly
           Case{{1680, 720}, {1680, 720}},  // 21:9 exactly
           Case{{2400, 720}, {1680, 720}},  // wider: narrower at the same height
           Case{{720, 1280}, {720, 540}},   // portrait: lower at the same width
           Case{{500, 700}, {500, 375}}, Case{{480, 480}, {480, 360}}, Case{{600, 240}, {560, 240}},
           Case{{400, 1000}, {1334, 1000}},  // lower would pass the minimum height: wider
           Case{{1000, 200}, {1000, 429}},   // narrower would pass the minimum width: taller
       }) {
    const glm::ivec2 got = WithinShapes(c.size, minSize);
    EXPECT_EQ(got, c.expected) << c.size.x << "x" << c.size.y;
    const float shape = static_cast<float>(got.x) / static_cast<float>(got.y);
    EXPECT_GE(shape, kNarrowestShape - 0.01f);
    EXPECT_LE(shape, kWidestShape + 0.01f);
  }
}

}  // namespace
}  // namespace app
