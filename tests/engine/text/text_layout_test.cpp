#include <gtest/gtest.h>

#include "engine/core/scene.h"
#include "engine/text/font_library.h"
#include "engine/text/text_layout.h"
#include "engine/text/world_text.h"

namespace engine {
namespace {

TextStyle Style(float size, TextAlign align = TextAlign::UpperLeft, bool wrap = true) {
  TextStyle style;
  style.font = "Body";
  style.size = size;
  style.align = align;
  style.wrap = wrap;
  return style;
}

std::string LineText(const TextLayoutResult& r, const TextLine& line) {
  std::u32string codes;
  for (size_t i = line.first; i < line.first + line.count; ++i) codes.push_back(r.glyphs[i].code);
  std::string out;
  for (char32_t c : codes) {
    if (c < 0x80)
      out.push_back(static_cast<char>(c));
    else
      out += "?";
  }
  return out;
}

TEST(TextLayout, BreaksAtSpacesAndInsideWordsTooLongForALine) {
  const TextStyle style = Style(32.0f);
  const float oneWord = TextLayout::PreferredSize("garage", style, 0.0f).x;
  // Room for one "garage" and not for two.
  const TextLayoutResult r = TextLayout::Layout("garage garage garage", style, {oneWord * 1.5f, 500.0f});
  ASSERT_EQ(r.lines.size(), 3u);
  for (const TextLine& line : r.lines) {
    EXPECT_EQ(LineText(r, line), "garage");
    EXPECT_LE(line.width, oneWord * 1.5f);
  }
  EXPECT_FALSE(r.brokeWord);

  const TextLayoutResult longWord = TextLayout::Layout("garagegaragegarage", style, {oneWord * 1.5f, 500.0f});
  EXPECT_TRUE(longWord.brokeWord);
  ASSERT_GE(longWord.lines.size(), 2u);
  for (const TextLine& line : longWord.lines) EXPECT_LE(line.width, oneWord * 1.5f + 0.01f);

  const TextLayoutResult forced = TextLayout::Layout("a\n\nb", style, {0.0f, 0.0f});
  EXPECT_EQ(forced.lines.size(), 3u);
  EXPECT_LT(forced.lines[2].baseline, forced.lines[1].baseline);
}

TEST(TextLayout, AlignsNineWays) {
  const glm::vec2 box(400.0f, 200.0f);
  const struct {
    TextAlign align;
    float x;  // 0 left edge touches, 0.5 centred, 1 right edge touches
    float y;  // 0 top, 0.5 middle, 1 bottom
  } cases[] = {
      {TextAlign::UpperLeft, 0.0f, 0.0f},  {TextAlign::UpperCenter, 0.5f, 0.0f},  {TextAlign::UpperRight, 1.0f, 0.0f},
      {TextAlign::MiddleLeft, 0.0f, 0.5f}, {TextAlign::MiddleCenter, 0.5f, 0.5f}, {TextAlign::MiddleRight, 1.0f, 0.5f},
      {TextAlign::LowerLeft, 0.0f, 1.0f},  {TextAlign::LowerCenter, 0.5f, 1.0f},  {TextAlign::LowerRight, 1.0f, 1.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.align));
    const TextLayoutResult r = TextLayout::Layout("Shop", Style(40.0f, c.align), box);
    const glm::vec2 size = r.ContentSize();
    EXPECT_NEAR(r.contentMin.x, (box.x - size.x) * c.x, 0.01f);
    EXPECT_NEAR(box.y - r.contentMax.y, (box.y - size.y) * c.y, 0.01f);
    EXPECT_TRUE(r.Fits());
  }
}

TEST(TextLayout, FitsTellsWhetherAccentedTextShowsWhole) {
  const struct {
    const char* text;
    const char* font;
    glm::vec2 box;
    bool wrap;
    bool fits;
  } cases[] = {
      {"Nâng cấp xe tăng", "Body", {600.0f, 60.0f}, false, true},
      {"Nâng cấp xe tăng", "Body", {120.0f, 60.0f}, false, false},
      {"Nâng cấp xe tăng", "Body", {200.0f, 200.0f}, true, true},
      {"Nâng cấp xe tăng", "Body", {200.0f, 40.0f}, true, false},
      {"Mejorar el tanque ¡ahora!", "Heading", {700.0f, 50.0f}, false, true},
      {"Mejorar el tanque ¡ahora!", "Heading", {300.0f, 50.0f}, false, false},
      {"Phần thưởng hằng ngày", "Heading", {800.0f, 50.0f}, false, true},
      {"", "Body", {1.0f, 1.0f}, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    TextStyle style = Style(32.0f, TextAlign::MiddleCenter, c.wrap);
    style.font = c.font;
    EXPECT_EQ(TextLayout::Fits(c.text, style, c.box), c.fits);
  }
}

TEST(TextLayout, ShrinkFindsTheLargestSizeThatFitsAndStopsAtTheMinimum) {
  TextStyle style = Style(48.0f, TextAlign::MiddleCenter, true);
  style.overflow = TextOverflow::Shrink;
  style.minSize = 14.0f;
  const glm::vec2 box(260.0f, 90.0f);
  const char* text = "Nhận thưởng mỗi ngày, ¡cada día más!";
  ASSERT_FALSE(TextLayout::Fits(text, Style(48.0f), box));

  const TextLayoutResult r = TextLayout::Layout(text, style, box);
  EXPECT_TRUE(r.Fits());
  EXPECT_FALSE(r.brokeWord);
  EXPECT_LT(r.fontSize, 48.0f);
  EXPECT_GE(r.fontSize, 14.0f);
  TextStyle larger = style;
  larger.overflow = TextOverflow::Overflow;
  larger.size = r.fontSize + 1.0f;
  const TextLayoutResult next = TextLayout::Layout(text, larger, box);
  EXPECT_TRUE(!next.Fits() || next.brokeWord) << "size " << r.fontSize << " was not the largest that fits";

  const TextLayoutResult tiny = TextLayout::Layout(text, style, {40.0f, 10.0f});
  EXPECT_FLOAT_EQ(tiny.fontSize, 14.0f);
  EXPECT_FALSE(tiny.Fits());
}

TEST(TextLayout, TruncateDropsLinesBelowTheBox) {
  TextStyle style = Style(30.0f);
  style.overflow = TextOverflow::Truncate;
  const TextLayoutResult r = TextLayout::Layout("one\ntwo\nthree\nfour", style, {300.0f, 70.0f});
  EXPECT_TRUE(r.truncated);
  EXPECT_EQ(r.lines.size(), 2u);
  EXPECT_FALSE(r.Fits());
}

// A line that may not wrap stops at the box's edge; so does one that does not fit even at Shrink's
// smallest size, instead of drawing over its neighbours.
TEST(TextLayout, ALineThatMayNotWrapIsCutAtTheBoxEdge) {
  const std::string name = "<color=#FF0000>Captain</color> Rook of the Very Long Name Brigade";
  for (TextOverflow overflow : {TextOverflow::Truncate, TextOverflow::Shrink}) {
    TextStyle style = Style(30.0f, TextAlign::MiddleLeft, false);
    style.overflow = overflow;
    style.minSize = 18.0f;
    style.rich = false;
    const glm::vec2 box(300.0f, 38.0f);
    const TextLayoutResult r = TextLayout::Layout(name, style, box);
    ASSERT_EQ(r.lines.size(), 1u);
    EXPECT_TRUE(r.truncated);
    EXPECT_LE(r.contentMax.x, box.x + 0.5f);
    EXPECT_EQ(LineText(r, r.lines[0]).rfind("<color=#FF0000>", 0), 0u) << "tags show as typed";
  }
  // What fits is not cut.
  TextStyle fits = Style(30.0f, TextAlign::MiddleLeft, false);
  fits.overflow = TextOverflow::Truncate;
  EXPECT_FALSE(TextLayout::Layout("Rook", fits, {300.0f, 38.0f}).truncated);
}

TEST(TextLayout, RichSizesChangeTheLineHeightAndShrinkTogether) {
  const TextLayoutResult plain = TextLayout::Layout("ab", Style(20.0f), {0.0f, 0.0f});
  const TextLayoutResult big = TextLayout::Layout("a<size=40>b</size>", Style(20.0f), {0.0f, 0.0f});
  ASSERT_EQ(big.glyphs.size(), 2u);
  EXPECT_FLOAT_EQ(big.glyphs[1].size, 40.0f);
  EXPECT_GT(big.ContentSize().y, plain.ContentSize().y * 1.5f);

  TextStyle shrink = Style(20.0f);
  shrink.overflow = TextOverflow::Shrink;
  shrink.minSize = 5.0f;
  shrink.wrap = false;
  const TextLayoutResult fitted = TextLayout::Layout("a<size=40>b</size>", shrink, big.ContentSize() * 0.5f);
  ASSERT_EQ(fitted.glyphs.size(), 2u);
  EXPECT_NEAR(fitted.glyphs[1].size / fitted.glyphs[0].size, 2.0f, 1e-4f);
}

TEST(TextLayout, MissingCharactersComeFromTheFallbackFont) {
  FontLibrary& fonts = FontLibrary::Instance();
  Font* heading = fonts.Find("Heading");
  ASSERT_NE(heading, nullptr);
  ASSERT_FALSE(heading->HasGlyph(0x1EC7));  // "ệ"
  TextStyle style = Style(30.0f);
  style.font = "Heading";
  const TextLayoutResult r = TextLayout::Layout("Việt", style, {0.0f, 0.0f});
  ASSERT_EQ(r.glyphs.size(), 4u);
  EXPECT_EQ(r.glyphs[0].font, heading);
  EXPECT_EQ(r.glyphs[2].font, fonts.Find("Alternative"));
}

TEST(TextLayout, QuadsDrawShadowThenOutlineThenLettersFromInkedPagePixels) {
  TextStyle style = Style(24.0f);
  const TextLayoutResult r = TextLayout::Layout("Hi", style, {200.0f, 50.0f});
  TextEffects effects;
  effects.outlineColor = colors::kBlack;
  effects.outlineWidth = 2.0f;
  effects.shadowColor = Color{0.0f, 0.0f, 0.0f, 0.5f};
  effects.shadowOffset = {2.0f, -2.0f};
  std::vector<TextQuad> quads;
  TextLayout::BuildQuads(r, effects, 1.0f, quads);
  ASSERT_EQ(quads.size(), 2u * (1 + 8 + 1));
  EXPECT_FLOAT_EQ(quads[0].color.a, 0.5f);
  EXPECT_EQ(quads[2].color, colors::kBlack);
  EXPECT_EQ(quads.back().color, colors::kWhite);
  // The shadow sits where the letter sits, moved by the offset.
  EXPECT_NEAR(quads[0].min.x - quads[18].min.x, 2.0f, 1e-4f);
  EXPECT_NEAR(quads[0].min.y - quads[18].min.y, -2.0f, 1e-4f);

  // The letter's quad points at inked pixels of its page.
  const TextQuad& letter = quads[18];
  const GlyphPage* page = FontLibrary::Instance().Page(letter.page);
  ASSERT_NE(page, nullptr);
  int inked = 0;
  const int x0 = static_cast<int>(letter.uvMin.x * static_cast<float>(page->width));
  const int x1 = static_cast<int>(letter.uvMax.x * static_cast<float>(page->width));
  const int y0 = static_cast<int>(letter.uvMin.y * static_cast<float>(page->height));
  const int y1 = static_cast<int>(letter.uvMax.y * static_cast<float>(page->height));
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x)
      inked += page->pixels[(static_cast<size_t>(y) * 1024 + static_cast<size_t>(x)) * 4 + 3] > 128;
  EXPECT_GT(inked, (x1 - x0) * (y1 - y0) / 4);
  // Letters lie inside the layout's line.
  EXPECT_GE(letter.max.y, r.lines[0].baseline);
  EXPECT_LE(letter.max.y, r.lines[0].top + 0.5f);
}

TEST(TextLayout, LargerPixelSizesUseLargerBucketsButTheSameLayout) {
  const TextLayoutResult r = TextLayout::Layout("A", Style(20.0f), {100.0f, 40.0f});
  std::vector<TextQuad> small, large;
  TextLayout::BuildQuads(r, {}, 1.0f, small);
  TextLayout::BuildQuads(r, {}, 3.0f, large);
  ASSERT_EQ(small.size(), 1u);
  ASSERT_EQ(large.size(), 1u);
  EXPECT_NEAR(small[0].min.x, large[0].min.x, 1.0f);
  EXPECT_NEAR(small[0].max.y, large[0].max.y, 1.0f);
  EXPECT_GT(large[0].uvMax.x - large[0].uvMin.x, (small[0].uvMax.x - small[0].uvMin.x) * 2.0f);
}

TEST(WorldText, CentresOnItsObjectAndRebuildsOnlyWhenChanged) {
  Scene scene;
  auto* text = scene.CreateObject("Damage")->AddComponent<WorldText>();
  text->SetText("-125");
  text->size = 0.6f;
  text->outlineWidth = 0.05f;
  scene.Tick();
  const TextLayoutResult& r = text->Layout();
  EXPECT_NEAR(r.contentMin.x + r.contentMax.x, 0.0f, 1e-4f);
  EXPECT_NEAR(r.contentMin.y + r.contentMax.y, 0.0f, 1e-4f);
  EXPECT_EQ(text->Quads().size(), 4u * 9u);
  text->SetText("-7");
  scene.Tick();
  EXPECT_EQ(text->Quads().size(), 2u * 9u);
}

}  // namespace
}  // namespace engine
