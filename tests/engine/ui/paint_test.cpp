/*
 * Paints small hand-built scenes into a RecordingPainter and checks the recorded commands: their
 * order, clips, sprite placement and glyph quads. The tests build objects with Box, run
 * scene.Tick() so that layout is current, call ui.Paint(painter), then read Commands() or
 * Sprites(). Expected rectangles are in window pixels with y going up, so each one is canvas units
 * times the canvas scale. The font library is a shared instance, which is why page uploads are
 * checked apart from the drawing order.
 */
#include "engine/text/font_library.h"
#include "engine/ui/canvas_group.h"
#include "ui_fixture.h"

namespace engine {
namespace {

using testing::UiFixture;
using Kind = RecordingPainter::Kind;

class PaintTest : public UiFixture {};

// Flattens the recording to one word per command, with sprites under their own names. Uploads are
// left out, so a picture that had to send font pages compares equal to a later one that did not.
std::vector<std::string> Sequence(const RecordingPainter& painter) {
  std::vector<std::string> out;
  for (const auto& c : painter.Commands()) {
    switch (c.kind) {
      case Kind::Sprite: out.push_back(c.sprite); break;
      case Kind::Glyphs: out.push_back("glyphs"); break;
      case Kind::PushClip: out.push_back("push"); break;
      case Kind::PopClip: out.push_back("pop"); break;
      case Kind::UploadPage: break;
    }
  }
  return out;
}

TEST_F(PaintTest, SiblingOrderMasksGroupsAndCanvasesDecideTheOrder) {
  Object* back = Box("back", nullptr, {0.0f, 0.0f}, {400.0f, 400.0f});
  Box("child", back, {0.0f, 0.0f}, {100.0f, 100.0f});
  Object* list = Box("list", nullptr, {300.0f, 0.0f}, {200.0f, 200.0f});
  // The mask sits on the list itself, yet the list's own sprite comes before "push" in the
  // expected order: the clip applies to the children, not to the masked object's image.
  list->AddComponent<RectMask>();
  Box("row", list, {0.0f, 0.0f}, {180.0f, 60.0f});
  Box("outside", list, {0.0f, 400.0f}, {180.0f, 60.0f});  // culled: wholly outside the mask
  // Made without an image, so the label adds "glyphs" to the sequence and no sprite name.
  Object* label = Box("label", list, {0.0f, 0.0f}, {180.0f, 60.0f}, false);
  label->AddComponent<Text>()->text = "OK";
  // Two ways of not being drawn: a group with alpha 0 and an inactive object. Neither name may
  // appear in the sequence.
  Object* faded = Box("faded", nullptr, {0.0f, 0.0f}, {10.0f, 10.0f});
  faded->AddComponent<CanvasGroup>()->alpha = 0.0f;
  Box("hidden", nullptr, {0.0f, 0.0f}, {10.0f, 10.0f})->SetActive(false);
  // Drawn first although made later: a lower sorting order.
  Object* under = scene.CreateObject("Under");
  under->AddComponent<Canvas>()->sortingOrder = -1;
  Box("backdrop", under, {0.0f, 0.0f}, {1280.0f, 720.0f});
  Box("front", nullptr, {0.0f, 0.0f}, {50.0f, 50.0f});
  scene.Tick();

  RecordingPainter painter;
  ui.Paint(painter);
  EXPECT_EQ(Sequence(painter), (std::vector<std::string>{"ui/backdrop", "ui/back", "ui/child", "ui/list", "push",
                                                         "ui/row", "glyphs", "pop", "ui/front"}));
  // The clip is the mask's rectangle in pixels.
  for (const auto& c : painter.Commands()) {
    // The list's centre is 300 right of the canvas centre, at (940, 360). Half of 200 off each way
    // gives (840, 260), and the scale is 1 at 1280x720.
    if (c.kind == Kind::PushClip) {
      EXPECT_EQ(c.clip, (UiRect{840.0f, 260.0f, 200.0f, 200.0f}));
    }
  }
}

TEST_F(PaintTest, PagesGoUpBeforeTheGlyphsThatNeedThemAndPaintingChangesNothing) {
  Object* label = Box("label", nullptr, {0.0f, 0.0f}, {400.0f, 80.0f}, false);
  auto* text = label->AddComponent<Text>();
  text->text = "Thắng!";
  text->fontSize = 48.0f;
  text->outlineWidth = 3.0f;
  scene.Tick();
  RecordingPainter painter;
  // Read after the tick, so changes made by layout are already counted and a later difference can
  // come from painting alone.
  const uint64_t version = label->TransformVersion();
  ui.Paint(painter);
  // lastUpload keeps the latest index and firstGlyphs the earliest, so one comparison proves that
  // no upload follows a glyph command. As lastUpload starts at 0, the comparison also needs
  // something to be recorded ahead of the first glyphs.
  size_t firstGlyphs = SIZE_MAX, lastUpload = 0;
  for (size_t i = 0; i < painter.Commands().size(); ++i) {
    const auto& c = painter.Commands()[i];
    if (c.kind == Kind::UploadPage) {
      lastUpload = i;
      // The recorded version must be the page's current one; an older number would mean the glyphs
      // are drawn from an outdated picture of the page.
      EXPECT_EQ(c.version, FontLibrary::Instance().Page(c.page)->version);
    }
    if (c.kind == Kind::Glyphs && firstGlyphs == SIZE_MAX) firstGlyphs = i;
  }
  ASSERT_NE(firstGlyphs, SIZE_MAX);
  EXPECT_LT(lastUpload, firstGlyphs);
  // Outline under the letters: six characters, the last few quads are letters in the text colour.
  size_t quads = 0;
  // Nine quads for each of the six characters, 54 in all. Changing the string or removing the
  // outline changes this count.
  for (const auto& c : painter.Commands()) quads += c.quads.size();
  EXPECT_EQ(quads, 6u * 9u);
  EXPECT_EQ(label->TransformVersion(), version);

  // A second picture uploads nothing new and draws the same.
  const std::vector<std::string> first = Sequence(painter);
  // The names of the first picture were copied out above, because the same painter now records the
  // second one and the first uploads must not be counted again.
  painter.Clear();
  ui.Paint(painter);
  for (const auto& c : painter.Commands()) EXPECT_NE(c.kind, Kind::UploadPage);
  EXPECT_EQ(Sequence(painter), first);
}

TEST_F(PaintTest, SpritesCarryTheirPlaceTypeTintAndMirror) {
  ui.SetScreenSize({2560.0f, 1440.0f});  // scale 2
  Object* bar = Box("hp", nullptr, {-100.0f, 50.0f}, {300.0f, 40.0f});
  auto* image = bar->GetComponent<Image>();
  image->type = ImageType::Filled;
  image->fillMethod = ImageFillMethod::Horizontal;
  image->fillOrigin = ImageFillOrigin::Right;
  image->SetFillAmount(0.25f);
  image->color = Color{1.0f, 0.5f, 0.5f, 0.8f};
  Object* panel = Box("panel", nullptr, {0.0f, 0.0f}, {100.0f, 60.0f});
  panel->GetComponent<Image>()->type = ImageType::Sliced;
  panel->GetComponent<Image>()->sliceScale = 0.5f;
  // A negative x scale is how an object is mirrored; the draw must report it as a flag and keep
  // the rectangle's width positive.
  panel->SetLocalScale({-1.0f, 1.0f, 1.0f});
  panel->SetLocalRotation(30.0f);
  panel->AddComponent<CanvasGroup>()->alpha = 0.5f;
  scene.Tick();
  RecordingPainter painter;
  ui.Paint(painter);
  // An assertion rather than an expectation, since sprites[0] and sprites[1] are indexed below.
  ASSERT_EQ(painter.Sprites(), (std::vector<std::string>{"ui/hp", "ui/panel"}));
  std::vector<UiSpriteDraw> sprites;
  for (const auto& c : painter.Commands()) {
    if (c.kind == Kind::Sprite) sprites.push_back(c.draw);
  }
  const UiSpriteDraw& hp = sprites[0];
  // Canvas units first, then doubled: x is (640 - 100 - 150) * 2 = 780 and y is (360 + 50 - 20) *
  // 2 = 780, with the size going from 300x40 to 600x80.
  EXPECT_EQ(hp.rect, (UiRect{(640.0f - 100.0f - 150.0f) * 2.0f, (360.0f + 50.0f - 20.0f) * 2.0f, 600.0f, 80.0f}));
  EXPECT_EQ(hp.type, ImageType::Filled);
  EXPECT_EQ(hp.fillOrigin, ImageFillOrigin::Right);
  EXPECT_FLOAT_EQ(hp.fillAmount, 0.25f);
  EXPECT_FLOAT_EQ(hp.color.a, 0.8f);
  EXPECT_FLOAT_EQ(hp.pixelScale, 2.0f);
  const UiSpriteDraw& p = sprites[1];
  // A turn of 30 with x mirrored gives the same picture as a turn of 210 with y mirrored. These
  // checks fix which of the two the painter receives.
  EXPECT_TRUE(p.mirrorX);
  EXPECT_FALSE(p.mirrorY);
  // Turned, then mirrored inside its own rectangle about the pivot.
  EXPECT_NEAR(p.rotation, 30.0f, 1e-3f);
  EXPECT_EQ(p.pivot, glm::vec2(1280.0f, 720.0f));
  EXPECT_EQ(p.rect, (UiRect{1280.0f - 100.0f, 720.0f - 60.0f, 200.0f, 120.0f}));
  // The canvas scale 2 times the image's sliceScale 0.5.
  EXPECT_FLOAT_EQ(p.pixelScale, 1.0f);
  EXPECT_FLOAT_EQ(p.color.a, 0.5f);
}

TEST_F(PaintTest, GlyphsLandInsideTheirTextsRectangleAtAnyCanvasScale) {
  for (glm::vec2 screen : {glm::vec2(1280.0f, 720.0f), glm::vec2(1920.0f, 1080.0f), glm::vec2(2400.0f, 1080.0f)}) {
    SCOPED_TRACE(screen.x);
    ui.SetScreenSize(screen);
    Object* label = Box("label", nullptr, {0.0f, 0.0f}, {500.0f, 120.0f}, false);
    auto* text = label->AddComponent<Text>();
    text->text = "Xin chào <color=#FFE04F>¡Amigo!</color>";
    text->fontSize = 40.0f;
    text->overflow = TextOverflow::Shrink;
    scene.Tick();
    // The bounds checks below mean something only if Shrink found a size at which the whole text
    // fits.
    ASSERT_TRUE(text->TextFits());
    RecordingPainter painter;
    ui.Paint(painter);
    const UiRect bounds = label->GetComponent<RectTransform>()->PixelBounds();
    size_t gold = 0;
    for (const auto& c : painter.Commands()) {
      for (const UiGlyphQuad& q : c.quads) {
        // Quads may stick out by one pixel on each side.
        EXPECT_GE(q.rect.x, bounds.x - 1.0f);
        EXPECT_LE(q.rect.Max().x, bounds.Max().x + 1.0f);
        EXPECT_GE(q.rect.y, bounds.y - 1.0f);
        EXPECT_LE(q.rect.Max().y, bounds.Max().y + 1.0f);
        EXPECT_LT(q.uvMin.y, q.uvMax.y);  // top row first
        // The comparison is exact, so the colour from the tag must reach the quad unchanged. The
        // tag's own characters must add no quads.
        gold += q.color == Color::FromBytes(0xFF, 0xE0, 0x4F) ? 1u : 0u;
      }
    }
    EXPECT_EQ(gold, 7u);  // "¡Amigo!"
    // The label has to go before the next screen size, or the next picture would hold two labels
    // and count 14 gold quads.
    scene.DestroyImmediate(label);
  }
}

TEST_F(PaintTest, ACanvasInsideAnotherIsPartOfIt) {
  Object* panel = Box("panel", nullptr, {0.0f, 0.0f}, {400.0f, 300.0f});
  Object* inner = scene.CreateObject("Inner", panel);
  // If this order were obeyed, the badge would be drawn after "over". The expected sequence keeps
  // it between the panel and "over", in its place in the tree.
  inner->AddComponent<Canvas>()->sortingOrder = 99;
  inner->GetComponent<RectTransform>()->SetSizeDelta({200.0f, 100.0f});
  Object* badge = Box("badge", inner, {0.0f, 0.0f}, {50.0f, 50.0f});
  Box("over", nullptr, {0.0f, 0.0f}, {20.0f, 20.0f});
  ui.SetScreenSize({2560.0f, 1440.0f});
  scene.Tick();
  RecordingPainter painter;
  ui.Paint(painter);
  EXPECT_EQ(painter.Sprites(), (std::vector<std::string>{"ui/panel", "ui/badge", "ui/over"}));
  // 50 units become 100 pixels, so the scale of 2 is applied once; a second scaling by the inner
  // canvas would give 200.
  EXPECT_EQ(badge->GetComponent<RectTransform>()->PixelBounds(),
            (UiRect{1280.0f - 50.0f, 720.0f - 50.0f, 100.0f, 100.0f}));
  EXPECT_EQ(badge->GetComponent<RectTransform>()->GetCanvas(), canvas);
}

}  // namespace
}  // namespace engine
