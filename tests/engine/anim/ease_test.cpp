/*
 * Checks the easing functions as plain maps from progress to eased progress. Rules that hold for
 * whole groups, such as fixed ends, symmetry and name lookup, run over every kind, while a table
 * pins the shape of each curve at one point. Failures name the kind, since the loops share their
 * assertions.
 */
#include "engine/anim/ease.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

constexpr float kTolerance = 1e-5f;

// Relies on the kinds being numbered from 0 without gaps up to the count, so a new kind inside
// that range is tested without edits here.
std::vector<EaseKind> AllKinds() {
  std::vector<EaseKind> kinds;
  for (int i = 0; i < kEaseKindCount; ++i) kinds.push_back(static_cast<EaseKind>(i));
  return kinds;
}

TEST(Ease, EveryKindStartsAtZeroAndEndsAtOne) {
  for (EaseKind kind : AllKinds()) {
    SCOPED_TRACE(EaseName(kind));
    EXPECT_NEAR(Ease(kind, 0.0f), 0.0f, kTolerance);
    EXPECT_NEAR(Ease(kind, 1.0f), 1.0f, kTolerance);
    // Outside [0, 1] the ends hold.
    EXPECT_EQ(Ease(kind, -0.5f), Ease(kind, 0.0f));
    EXPECT_EQ(Ease(kind, 1.5f), Ease(kind, 1.0f));
  }
}

struct KnownValue {
  EaseKind kind;
  float t;
  float expected;
};

TEST(Ease, KnownValues) {
  // For most families the InOut value at 0.25 is half the In value at 0.5: InQuad gives 0.25,
  // InOutQuad 0.125. Back and Elastic break this, and they also leave the range 0 to 1.
  const KnownValue cases[] = {
      {EaseKind::Linear, 0.3f, 0.3f},
      {EaseKind::InSine, 0.5f, 0.2928932f},
      {EaseKind::OutSine, 0.5f, 0.7071068f},
      {EaseKind::InOutSine, 0.25f, 0.1464466f},
      {EaseKind::InQuad, 0.5f, 0.25f},
      {EaseKind::OutQuad, 0.5f, 0.75f},
      {EaseKind::InOutQuad, 0.25f, 0.125f},
      {EaseKind::InCubic, 0.5f, 0.125f},
      {EaseKind::OutCubic, 0.5f, 0.875f},
      {EaseKind::InOutCubic, 0.25f, 0.0625f},
      {EaseKind::InQuart, 0.5f, 0.0625f},
      {EaseKind::OutQuart, 0.5f, 0.9375f},
      {EaseKind::InOutQuart, 0.25f, 0.03125f},
      {EaseKind::InQuint, 0.5f, 0.03125f},
      {EaseKind::OutQuint, 0.5f, 0.96875f},
      {EaseKind::InOutQuint, 0.25f, 0.015625f},
      {EaseKind::InExpo, 0.5f, 0.03125f},
      {EaseKind::OutExpo, 0.5f, 0.96875f},
      {EaseKind::InOutExpo, 0.25f, 0.015625f},
      {EaseKind::InCirc, 0.5f, 0.1339746f},
      {EaseKind::OutCirc, 0.5f, 0.8660254f},
      {EaseKind::InOutCirc, 0.25f, 0.0669873f},
      {EaseKind::InBack, 0.5f, -0.0876975f},
      {EaseKind::OutBack, 0.5f, 1.0876975f},
      {EaseKind::InOutBack, 0.25f, -0.0996818f},
      {EaseKind::InElastic, 0.5f, -0.015625f},
      {EaseKind::OutElastic, 0.5f, 1.015625f},
      {EaseKind::InOutElastic, 0.25f, 0.0119694f},
      {EaseKind::InBounce, 0.5f, 0.234375f},
      {EaseKind::OutBounce, 0.5f, 0.765625f},
      {EaseKind::InOutBounce, 0.25f, 0.1171875f},
  };
  for (const KnownValue& c : cases) {
    EXPECT_NEAR(Ease(c.kind, c.t), c.expected, kTolerance) << EaseName(c.kind) << " at " << c.t;
  }
}

TEST(Ease, InOutKindsArePointSymmetricAboutTheMiddle) {
  for (EaseKind kind : AllKinds()) {
    // Kinds are picked by their name prefix, so names must keep it for the check to apply.
    if (EaseName(kind).substr(0, 5) != "InOut") continue;
    for (float t : {0.1f, 0.3f, 0.45f}) {
      // For example, InOutQuad gives 0.125 at 0.25, so it must give 0.875 at 0.75.
      EXPECT_NEAR(Ease(kind, t) + Ease(kind, 1.0f - t), 1.0f, kTolerance) << EaseName(kind) << " at " << t;
    }
  }
}

TEST(Ease, NamesRoundTripAndUnknownNamesAreRejected) {
  for (EaseKind kind : AllKinds()) {
    ASSERT_FALSE(EaseName(kind).empty());
    EXPECT_EQ(EaseFromName(EaseName(kind)), kind) << EaseName(kind);
  }
  // A name must match in full and in case, and a longer name that begins with a known one is
  // refused too.
  EXPECT_EQ(EaseFromName("OutQuad"), EaseKind::OutQuad);
  EXPECT_FALSE(EaseFromName("outquad"));
  EXPECT_FALSE(EaseFromName("OutQuadratic"));
  EXPECT_FALSE(EaseFromName(""));
}

}  // namespace
}  // namespace engine
