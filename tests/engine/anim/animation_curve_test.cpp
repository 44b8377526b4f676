/*
 * Checks how curves and colour gradients turn a time into a value. Tables pair an input with a
 * result worked out by hand, and a label in each row names the row that fails. The curve cases
 * cover interpolation, holding outside the keys and key order, while the gradient cases cover
 * blended and fixed modes and missing keys.
 */
#include "engine/anim/animation_curve.h"

#include <gtest/gtest.h>

#include <limits>

namespace engine {
namespace {

constexpr float kTolerance = 1e-5f;

struct CurveCase {
  const char* what;
  AnimationCurve curve;
  float time;
  float expected;
};

// A key lists time, value, incoming slope and outgoing slope. The hump checks that order: halfway,
// each end slope contributes 0.125, which gives 0.25.
TEST(AnimationCurve, Evaluates) {
  const float kHold = std::numeric_limits<float>::infinity();
  const AnimationCurve line = AnimationCurve::Linear(1.0f, 10.0f, 3.0f, 20.0f);
  const AnimationCurve smooth = AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
  // Leaves at slope 1 and comes back at slope -1: a hump that peaks at a quarter.
  const AnimationCurve hump({{0.0f, 0.0f, 0.0f, 1.0f}, {1.0f, 0.0f, -1.0f, 0.0f}});
  // The infinite outgoing slope turns off interpolation up to the next key, so 0.99 still reads 2
  // and 1.0 reads 5.
  const AnimationCurve step({{0.0f, 2.0f, 0.0f, kHold}, {1.0f, 5.0f, 0.0f, 0.0f}});
  const AnimationCurve unsorted({{2.0f, 4.0f, 2.0f, 2.0f}, {0.0f, 0.0f, 2.0f, 2.0f}});
  const CurveCase cases[] = {
      {"empty", AnimationCurve(), 0.5f, 0.0f},
      {"constant", AnimationCurve::Constant(7.0f), 100.0f, 7.0f},
      {"line, middle", line, 2.0f, 15.0f},
      {"line, before the first key", line, 0.0f, 10.0f},
      {"line, after the last key", line, 9.0f, 20.0f},
      {"ease in-out, a quarter in", smooth, 0.25f, 0.15625f},
      {"ease in-out, middle", smooth, 0.5f, 0.5f},
      {"hump, middle", hump, 0.5f, 0.25f},
      {"infinite tangent holds", step, 0.99f, 2.0f},
      {"held value changes at the key", step, 1.0f, 5.0f},
      {"keys sorted on construction", unsorted, 1.0f, 2.0f},
  };
  for (const CurveCase& c : cases) EXPECT_NEAR(c.curve.Evaluate(c.time), c.expected, kTolerance) << c.what;
}

TEST(AnimationCurve, AddKeyKeepsTimeOrder) {
  AnimationCurve curve = AnimationCurve::Linear(0.0f, 0.0f, 2.0f, 2.0f);
  curve.AddKey({1.0f, 5.0f, 0.0f, 0.0f});
  ASSERT_EQ(curve.Keys().size(), 3u);
  EXPECT_EQ(curve.Keys()[1].time, 1.0f);
  EXPECT_NEAR(curve.Evaluate(1.0f), 5.0f, kTolerance);
}

struct GradientCase {
  const char* what;
  float t;
  glm::vec4 expected;
};

void ExpectColor(glm::vec4 actual, glm::vec4 expected, const char* what) {
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(actual[i], expected[i], kTolerance) << what << " channel " << i;
}

// Colour and alpha have separate key lists. At 0.25 the colour is a quarter of the way, but alpha
// is already at 0.5 because its last key sits at 0.5.
TEST(Gradient, BlendsColourAndAlphaApart) {
  const Gradient gradient({{0.0f, {1.0f, 0.0f, 0.0f}}, {1.0f, {0.0f, 0.0f, 1.0f}}}, {{0.0f, 1.0f}, {0.5f, 0.0f}});
  const GradientCase cases[] = {
      {"start", 0.0f, {1.0f, 0.0f, 0.0f, 1.0f}},
      {"quarter", 0.25f, {0.75f, 0.0f, 0.25f, 0.5f}},
      {"after the last alpha key", 0.75f, {0.25f, 0.0f, 0.75f, 0.0f}},
      {"clamped above", 2.0f, {0.0f, 0.0f, 1.0f, 0.0f}},
  };
  for (const GradientCase& c : cases) ExpectColor(gradient.Evaluate(c.t), c.expected, c.what);
}

TEST(Gradient, FixedModeUsesTheKeyAtOrAfterT) {
  // A health bar: red up to 30%, yellow up to 60%, green above.
  const Gradient bar({{0.6f, {1.0f, 1.0f, 0.0f}}, {0.3f, {1.0f, 0.0f, 0.0f}}, {1.0f, {0.0f, 1.0f, 0.0f}}}, {},
                     GradientMode::Fixed);
  // The keys above are passed out of order and without alpha keys. At 0.31 the next key is the one
  // at 0.6, so yellow shows, and alpha stays 1.
  const GradientCase cases[] = {
      {"empty bar", 0.0f, {1.0f, 0.0f, 0.0f, 1.0f}},
      {"at the red threshold", 0.3f, {1.0f, 0.0f, 0.0f, 1.0f}},
      {"just above it", 0.31f, {1.0f, 1.0f, 0.0f, 1.0f}},
      {"full", 1.0f, {0.0f, 1.0f, 0.0f, 1.0f}},
  };
  for (const GradientCase& c : cases) ExpectColor(bar.Evaluate(c.t), c.expected, c.what);
}

TEST(Gradient, WithoutKeysIsOpaqueWhite) { ExpectColor(Gradient().Evaluate(0.4f), glm::vec4(1.0f), "no keys"); }

}  // namespace
}  // namespace engine
