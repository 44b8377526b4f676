/*
 * Checks how RectTransform turns anchors, pivot, anchored position and size delta into corners,
 * and how canvas scale, rotation, object scale and safe area affect them. Boxes come from the
 * fixture, ui.Layout() computes the rectangles, and the results are read in canvas units
 * (CanvasCorners, Size) or window pixels (WorldCorners, PixelBounds). In the corner arrays index 0
 * is bottom-left, 1 top-left and 2 top-right, with y going up.
 */
#include <cmath>

#include "engine/ui/canvas_group.h"
#include "ui_fixture.h"

namespace engine {
namespace {

using testing::UiFixture;

class RectTransformTest : public UiFixture {};

// Allows 0.01 of a unit on each axis; `what` names the failing check, as many of them run inside
// loops.
void ExpectNear(glm::vec2 actual, glm::vec2 expected, const char* what) {
  EXPECT_NEAR(actual.x, expected.x, 0.01f) << what;
  EXPECT_NEAR(actual.y, expected.y, 0.01f) << what;
}

TEST_F(RectTransformTest, AnchorsAndPivotsHoldFromFourThirdsToTwentyOneNinths) {
  const glm::vec2 screens[] = {{1024.0f, 768.0f}, {1280.0f, 720.0f}, {1920.0f, 1080.0f}, {2520.0f, 1080.0f}};
  const float matches[] = {0.0f, 0.5f, 1.0f};

  // Top-right corner badge, pivot on its own top-right corner.
  Object* badge = Box("Badge", nullptr, {-20.0f, -10.0f}, {200.0f, 100.0f});
  auto* badgeRect = badge->GetComponent<RectTransform>();
  // Box has already set position and size. Changing the anchors keeps those numbers and measures
  // them from the new anchors, so (-20, -10) now counts from the canvas's top-right corner.
  badgeRect->SetAnchors({1.0f, 1.0f}, {1.0f, 1.0f});
  badgeRect->SetPivot({1.0f, 1.0f});
  // A bottom bar stretched across, 30 in from each side, 90 tall, its pivot at the bottom.
  Object* bar = Box("Bar", nullptr, {0.0f, 12.0f}, {-60.0f, 90.0f});
  auto* barRect = bar->GetComponent<RectTransform>();
  barRect->SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
  barRect->SetPivot({0.5f, 0.0f});
  // A centred box with a child at its left edge's middle.
  Object* centre = Box("Centre", nullptr, {40.0f, -30.0f}, {300.0f, 200.0f});
  Object* tab = Box("Tab", centre, {10.0f, 0.0f}, {50.0f, 40.0f});
  auto* tabRect = tab->GetComponent<RectTransform>();
  tabRect->SetAnchors({0.0f, 0.5f}, {0.0f, 0.5f});
  tabRect->SetPivot({0.0f, 0.5f});

  for (glm::vec2 screen : screens) {
    for (float match : matches) {
      SCOPED_TRACE(::testing::Message() << screen.x << "x" << screen.y << " match " << match);
      ui.SetScreenSize(screen);
      canvas->matchWidthOrHeight = match;
      ui.Layout();
      // Width and height ratios are blended as powers. At 1024x768, match 0 gives 0.8 and a canvas
      // of 1280x960, while match 1 gives 1.0667 and a canvas of 960x720.
      const float expectedScale = std::pow(screen.x / 1280.0f, 1.0f - match) * std::pow(screen.y / 720.0f, match);
      ASSERT_NEAR(canvas->ScaleFactor(), expectedScale, 1e-4f);
      const glm::vec2 size = canvas->Size();
      ExpectNear(size * canvas->ScaleFactor(), screen, "canvas covers the window");

      const auto badgeCorners = badgeRect->CanvasCorners();
      ExpectNear(badgeCorners[2], size - glm::vec2(20.0f, 10.0f), "badge top-right");
      ExpectNear(badgeCorners[0], size - glm::vec2(220.0f, 110.0f), "badge bottom-left");
      // Canvas units become window pixels through the canvas scale.
      ExpectNear(badgeRect->WorldCorners()[2], (size - glm::vec2(20.0f, 10.0f)) * canvas->ScaleFactor(),
                 "badge pixels");

      const auto barCorners = barRect->CanvasCorners();
      ExpectNear(barCorners[0], {30.0f, 12.0f}, "bar bottom-left");
      ExpectNear(barCorners[2], {size.x - 30.0f, 102.0f}, "bar top-right");

      const auto tabCorners = tabRect->CanvasCorners();
      const glm::vec2 centreMiddle = size * 0.5f + glm::vec2(40.0f, -30.0f);
      // At 1280x720 the centre box's middle is (680, 330). Its left edge is at 530, the tab starts
      // 10 further in at 540, and half its height below the middle is 310.
      ExpectNear(tabCorners[0], centreMiddle + glm::vec2(-150.0f + 10.0f, -20.0f), "tab bottom-left");
      ExpectNear(tabRect->Size(), {50.0f, 40.0f}, "tab size");
    }
  }
}

TEST_F(RectTransformTest, SettersTakeEffectAtOnceAndSizeIgnoresStretch) {
  Object* panel = FullScreen("Panel");
  ui.Layout();
  auto* rect = panel->GetComponent<RectTransform>();
  ExpectNear(rect->Size(), {1280.0f, 720.0f}, "stretched");
  // The anchors stay stretched over 1280, so a width of 500 is stored as a size delta of 500 -
  // 1280 = -780. No Layout call follows: the setters must update the rectangle themselves.
  rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 500.0f);
  ExpectNear(rect->Size(), {500.0f, 720.0f}, "width set over a stretch");
  ExpectNear(rect->SizeDelta(), {-780.0f, 0.0f}, "size delta");
  rect->SetAnchoredPositionX(100.0f);
  EXPECT_FLOAT_EQ(panel->LocalPosition().x, 640.0f + 100.0f);
  // The first pair insets left and bottom, the second right and top: 1280 - 30 = 1250 and 720 - 40
  // = 680. The call replaces the width and position set above.
  rect->Stretch({10.0f, 20.0f}, {30.0f, 40.0f});
  const auto corners = rect->CanvasCorners();
  ExpectNear(corners[0], {10.0f, 20.0f}, "inset bottom-left");
  ExpectNear(corners[2], {1250.0f, 680.0f}, "inset top-right");
}

TEST_F(RectTransformTest, RotationAndScaleMoveThePictureNotTheLayout) {
  Object* box = Box("Box", nullptr, {0.0f, 0.0f}, {100.0f, 50.0f});
  box->SetLocalRotation(90.0f);
  box->SetLocalScale({2.0f, 2.0f, 1.0f});
  ui.Layout();
  auto* rect = box->GetComponent<RectTransform>();
  ExpectNear(rect->Size(), {100.0f, 50.0f}, "layout size");
  const UiRect bounds = rect->PixelBounds();
  // 100x50 doubled is 200x100, and the quarter turn swaps the sides.
  ExpectNear(bounds.Size(), {100.0f, 200.0f}, "turned and doubled on screen");
  // The turned box reaches 100 pixels up but 50 sideways, so a point 90 away is inside in one
  // direction and outside in the other.
  EXPECT_TRUE(rect->ContainsPixel({640.0f, 360.0f + 90.0f}));
  EXPECT_FALSE(rect->ContainsPixel({640.0f + 90.0f, 360.0f}));
}

TEST_F(RectTransformTest, SafeAreaKeepsItsRectangleInsideTheInsets) {
  Object* safe = FullScreen("Safe", nullptr, false);
  safe->AddComponent<SafeArea>();
  Object* corner = Box("Corner", safe, {0.0f, 0.0f}, {100.0f, 100.0f});
  auto* cornerRect = corner->GetComponent<RectTransform>();
  cornerRect->SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
  cornerRect->SetPivot({0.0f, 1.0f});
  ui.SetScreenSize({2560.0f, 1440.0f});
  // The order is left, bottom, right, top. Width loses 120 + 80 and height loses 40, which leaves
  // 1180x700 canvas units at scale 2.
  ui.SetSafeArea({120.0f, 40.0f, 80.0f, 0.0f});  // pixels: a notch on the left
  ui.Layout();
  const float scale = canvas->ScaleFactor();
  ASSERT_FLOAT_EQ(scale, 2.0f);
  ExpectNear(cornerRect->WorldCorners()[1], {120.0f, 1440.0f}, "top-left of the safe area");
  ExpectNear(safe->GetComponent<RectTransform>()->Size(), {(2560.0f - 200.0f) / scale, (1440.0f - 40.0f) / scale},
             "safe size");
}

}  // namespace
}  // namespace engine
