// The renderer under SDL_VIDEODRIVER=offscreen: real draw calls into an offscreen target, read
// back as pixels.

#include "engine/render/renderer.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <vector>

#include "engine/base/log.h"
#include "render_test_support.h"

namespace engine::test {
namespace {

constexpr glm::ivec2 kShotSize{160, 120};

void ExpectPixel(const Image& image, int x, int y, Color expected, float tolerance = 0.02f) {
  const Color actual = image.At(x, y);
  EXPECT_NEAR(actual.r, expected.r, tolerance) << "at " << x << "," << y;
  EXPECT_NEAR(actual.g, expected.g, tolerance) << "at " << x << "," << y;
  EXPECT_NEAR(actual.b, expected.b, tolerance) << "at " << x << "," << y;
}

std::array<glm::vec2, 6> Rectangle(glm::vec2 low, glm::vec2 high) {
  return {low, glm::vec2{high.x, low.y}, high, low, high, glm::vec2{low.x, high.y}};
}

TEST(Renderer, FindsEverySampleSpriteAndLoadsItsPageOnFirstDraw) {
  OffscreenRenderer offscreen(kShotSize);
  Renderer& renderer = *offscreen.renderer;
  const Sprite arrow = renderer.FindSprite("sample/arrow");
  for (const char* name : {"sample/crate", "sample/glow", "sample/panel", "sample/quarters"}) {
    EXPECT_TRUE(renderer.FindSprite(name).Valid()) << name;
  }
  ASSERT_TRUE(arrow.Valid());
  // The arrow's art marks its pivot at (4, 8) of 40 x 16; the panel marks its slice.
  EXPECT_FLOAT_EQ(arrow.pivot.x, 0.1f);
  EXPECT_FLOAT_EQ(arrow.pivot.y, 0.5f);
  EXPECT_EQ(arrow.size, glm::vec2(40.0f, 16.0f));
  EXPECT_TRUE(renderer.FindSprite("sample/panel").hasSlice);

  EXPECT_FALSE(renderer.FindSprite("sample/none").Valid());
  EXPECT_FALSE(renderer.FindSprite("no-such-set/crate").Valid());
  EXPECT_FALSE(renderer.FindSprite("crate").Valid());

  EXPECT_FALSE(renderer.IsLoaded(arrow.texture));
  renderer.BeginFrame(colors::kBlack);
  renderer.World().AddSprite(arrow, glm::vec2{0.0f, 0.0f});
  renderer.Flush();
  EXPECT_TRUE(renderer.IsLoaded(arrow.texture));
}

TEST(Renderer, PreloadsASetWhole) {
  OffscreenRenderer offscreen(kShotSize);
  Renderer& renderer = *offscreen.renderer;
  EXPECT_TRUE(renderer.PreloadSet("sample"));
  EXPECT_TRUE(renderer.IsLoaded(renderer.FindSprite("sample/glow").texture));
  EXPECT_FALSE(renderer.PreloadSet("no-such-set"));
}

// The upright quarters sprite (red, green / blue, yellow) filling most of a 160x120 picture.
Image DrawQuarters(Renderer& renderer) {
  CameraView& camera = renderer.GetCamera();
  camera.position = {0.0f, 0.0f};
  camera.orthoSize = 0.3f;
  renderer.BeginFrame(colors::kBlack);
  renderer.World().AddSprite(renderer.FindSprite("sample/quarters"), glm::vec2{0.0f, 0.0f});
  std::optional<Image> image = renderer.ReadPixels();
  return image ? *image : Image{};
}

void ExpectQuarters(const Image& image) {
  ASSERT_EQ(image.width, kShotSize.x);
  // 200 pixels a world unit: the sprite spans 48..112 across and 28..92 down, 32 pixels a quarter.
  ExpectPixel(image, 64, 44, *Color::FromHex("#ff0000"));
  ExpectPixel(image, 96, 44, *Color::FromHex("#00ff00"));
  ExpectPixel(image, 64, 76, *Color::FromHex("#0000ff"));
  ExpectPixel(image, 96, 76, *Color::FromHex("#ffff00"));
  ExpectPixel(image, 49, 29, *Color::FromHex("#ff0000"));  // at the corners: no bleed from a neighbour
  ExpectPixel(image, 111, 91, *Color::FromHex("#ffff00"));
}

TEST(Renderer, HalfPagesDrawTheSameSpritesWithAQuarterOfTheTexels) {
  OffscreenRenderer full(kShotSize);
  ExpectQuarters(DrawQuarters(*full.renderer));
  OffscreenRenderer half(kShotSize, BuiltAtlasDir().string(), 0.5f);
  ExpectQuarters(DrawQuarters(*half.renderer));
  EXPECT_EQ(half.renderer->TextureBytes() * 4, full.renderer->TextureBytes());

  // Turning the scale up lets the half pages go; the next draw reads the full ones.
  half.renderer->SetTextureScale(1.0f);
  EXPECT_EQ(half.renderer->TextureBytes(), 0u);
  ExpectQuarters(DrawQuarters(*half.renderer));
  EXPECT_EQ(half.renderer->TextureBytes(), full.renderer->TextureBytes());
}

TEST(Renderer, IdlePagesGoAndLoadAgainWhenDrawn) {
  OffscreenRenderer offscreen(kShotSize);
  Renderer& renderer = *offscreen.renderer;
  Image made(4, 4);
  const TextureId text = renderer.CreateTexture(made);
  const Sprite quarters = renderer.FindSprite("sample/quarters");
  const Sprite square = renderer.FindSprite("test/white");
  ASSERT_TRUE(quarters.Valid() && square.Valid());
  ASSERT_NE(quarters.texture, square.texture);

  // One frame needs two pages: both load before anything is drawn.
  renderer.BeginFrame(colors::kBlack);
  renderer.World().AddSprite(quarters, glm::vec2{0.0f, 0.0f});
  renderer.World().AddSprite(square, glm::vec2{0.5f, 0.0f});
  renderer.Flush();
  EXPECT_TRUE(renderer.IsLoaded(quarters.texture));
  EXPECT_TRUE(renderer.IsLoaded(square.texture));

  // Three more frames draw the quarters alone: the square's page has been idle for four.
  for (int frame = 0; frame < 3; ++frame) {
    renderer.BeginFrame(colors::kBlack);
    renderer.World().AddSprite(quarters, glm::vec2{0.0f, 0.0f});
    renderer.Flush();
  }
  EXPECT_EQ(renderer.ReleaseIdlePages(4), 0);
  EXPECT_EQ(renderer.ReleaseIdlePages(3), 1);
  EXPECT_TRUE(renderer.IsLoaded(quarters.texture));
  EXPECT_FALSE(renderer.IsLoaded(square.texture));
  EXPECT_TRUE(renderer.IsLoaded(text));  // made from pixels: nothing to load it from again

  // Nothing drawn for a while: every page goes, and comes back as it was when drawn.
  for (int frame = 0; frame < 2; ++frame) renderer.BeginFrame(colors::kBlack);
  EXPECT_EQ(renderer.ReleaseIdlePages(1), 1);
  EXPECT_FALSE(renderer.IsLoaded(quarters.texture));
  ExpectQuarters(DrawQuarters(renderer));
  EXPECT_TRUE(renderer.IsLoaded(text));
}

TEST(Renderer, GlyphPagesHoldOnlyTheRowsInUse) {
  constexpr int kSide = 256;
  OffscreenRenderer offscreen({kSide, kSide});
  Renderer& renderer = *offscreen.renderer;
  std::vector<std::uint8_t> page(static_cast<size_t>(kSide) * kSide * 4, 0);
  auto block = [&](int left, int top) {
    for (int y = top; y < top + 8; ++y) {
      for (int x = left; x < left + 8; ++x) std::fill_n(&page[(static_cast<size_t>(y) * kSide + x) * 4], 4, 255);
    }
  };
  // The page's top `rows` drawn over the picture's: picture rows are page rows.
  auto draw = [&](std::uint64_t version, int rows) {
    const Sprite* sprite = renderer.Glyphs().Page(renderer, 0, kSide, kSide, page, version);
    EXPECT_TRUE(sprite != nullptr);
    renderer.BeginFrame(colors::kBlack);
    const float side = static_cast<float>(kSide);
    const float bottom = side - static_cast<float>(rows);
    const float v = bottom / side;
    const std::array<Vertex, 4> corners{
        Vertex{{0.0f, bottom}, {0.0f, v}, colors::kWhite}, Vertex{{side, bottom}, {1.0f, v}, colors::kWhite},
        Vertex{{side, side}, {1.0f, 1.0f}, colors::kWhite}, Vertex{{0.0f, side}, {0.0f, 1.0f}, colors::kWhite}};
    const std::array<int, 6> indices{0, 1, 2, 0, 2, 3};
    if (sprite) renderer.Screen().AddTriangles(sprite, corners, indices);
    std::optional<Image> image = renderer.ReadPixels();
    return image ? *image : Image{};
  };

  block(20, 10);
  const Image first = draw(1, 128);
  // The inked rows and a step of slack, rounded up to a step: half the page.
  EXPECT_EQ(renderer.TextureBytes(), static_cast<size_t>(kSide) * 128 * 4);
  ExpectPixel(first, 23, 13, colors::kWhite);
  ExpectPixel(first, 23, 40, colors::kBlack);

  // The page fills further down: the texture grows with it, and the first glyph stays in place.
  block(60, 200);
  const Image second = draw(2, kSide);
  EXPECT_EQ(renderer.TextureBytes(), static_cast<size_t>(kSide) * kSide * 4);
  ExpectPixel(second, 23, 13, colors::kWhite);
  ExpectPixel(second, 63, 203, colors::kWhite);
  ExpectPixel(second, 63, 150, colors::kBlack);
}

TEST(Renderer, CountsOneDrawCallPerBatch) {
  OffscreenRenderer offscreen(kShotSize);
  Renderer& renderer = *offscreen.renderer;
  const Sprite crate = renderer.FindSprite("sample/crate");
  const Sprite arrow = renderer.FindSprite("sample/arrow");
  Image white(2, 2);
  std::fill(white.pixels.begin(), white.pixels.end(), std::uint8_t{255});
  const Sprite other = renderer.WholeTexture(renderer.CreateTexture(white));
  ASSERT_TRUE(crate.Valid() && other.Valid());

  struct Case {
    const char* name;
    void (*submit)(Renderer&, const Sprite&, const Sprite&, const Sprite&);
    int drawCalls;
  };
  const Case cases[] = {
      {"sprites of one atlas page",
       [](Renderer& r, const Sprite& a, const Sprite& b, const Sprite&) {
         for (int i = 0; i < 50; ++i) r.World().AddSprite(i % 2 ? a : b, glm::vec2{0.1f * static_cast<float>(i), 0.0f});
       },
       1},
      {"another texture in between",
       [](Renderer& r, const Sprite& a, const Sprite&, const Sprite& c) {
         r.World().AddSprite(a, glm::vec2{0.0f, 0.0f});
         r.World().AddSprite(c, glm::vec2{0.0f, 0.0f});
         r.World().AddSprite(a, glm::vec2{0.0f, 0.0f});
       },
       3},
      {"the other texture on a lower layer",
       [](Renderer& r, const Sprite& a, const Sprite&, const Sprite& c) {
         r.World().AddSprite(a, glm::vec2{0.0f, 0.0f});
         r.World().AddSprite(c, glm::vec2{0.0f, 0.0f}, 0.0f, {1.0f, 1.0f}, {.layer = -1});
         r.World().AddSprite(a, glm::vec2{0.0f, 0.0f});
       },
       2},
      {"world then screen pass",
       [](Renderer& r, const Sprite& a, const Sprite&, const Sprite&) {
         r.World().AddSprite(a, glm::vec2{0.0f, 0.0f});
         r.Screen().AddSprite(a, glm::vec2{10.0f, 10.0f});
       },
       2},
      {"nothing", [](Renderer&, const Sprite&, const Sprite&, const Sprite&) {}, 0},
  };
  for (const Case& test : cases) {
    renderer.BeginFrame(colors::kBlack);
    test.submit(renderer, crate, arrow, other);
    renderer.EndFrame();
    EXPECT_EQ(renderer.DrawCallCount(), test.drawCalls) << test.name;
  }
}

TEST(Renderer, ScreenshotShowsTheScene) {
  OffscreenRenderer offscreen(kShotSize);
  Renderer& renderer = *offscreen.renderer;
  const Sprite quarters = renderer.FindSprite("sample/quarters");
  const Sprite crate = renderer.FindSprite("sample/crate");
  ASSERT_TRUE(quarters.Valid() && crate.Valid());

  // 200 pixels a world unit: a 32-pixel sprite (0.32 units) covers 64 pixels.
  CameraView& camera = renderer.GetCamera();
  camera.position = {0.5f, 0.0f};
  camera.orthoSize = 0.3f;
  const Color grey = *Color::FromHex("#404040");
  renderer.BeginFrame(grey);
  // Upright, left of centre: red top-left, green top-right, blue bottom-left, yellow bottom-right.
  renderer.World().AddSprite(quarters, glm::vec2{0.0f, 0.0f});
  // Turned a quarter counter-clockwise and mirrored, right of centre.
  renderer.World().AddSprite(quarters, glm::vec2{0.6f, 0.0f}, 90.0f, {-1.0f, 1.0f});
  // Red over blue by layer, although blue comes later.
  const auto low = Rectangle({0.8f, 0.1f}, {0.9f, 0.2f});
  const auto high = Rectangle({0.85f, 0.1f}, {0.95f, 0.2f});
  renderer.World().AddSolid(high, {.color = *Color::FromHex("#ff0000"), .layer = 1});
  renderer.World().AddSolid(low, {.color = *Color::FromHex("#0000ff")});
  // The interface pass: a white square at the bottom-left corner, over everything.
  const auto corner = Rectangle({0.0f, 0.0f}, {12.0f, 12.0f});
  renderer.Screen().AddSolid(corner);
  // Half-transparent black over the grey, and added light on the same grey.
  renderer.Screen().AddSolid(Rectangle({140.0f, 100.0f}, {160.0f, 120.0f}), {.color = Color{0, 0, 0, 0.5f}});
  renderer.Screen().AddSolid(Rectangle({140.0f, 0.0f}, {160.0f, 20.0f}),
                             {.color = Color{0.5f, 0.0f, 0.0f, 1.0f}, .blend = BlendMode::Additive});

  const std::filesystem::path shot = BuildRoot() / "tests" / "render_scene.png";
  std::string error;
  ASSERT_TRUE(renderer.SaveScreenshot(shot.string(), &error)) << error;
  const auto image = Image::Load(shot.string(), &error);
  ASSERT_TRUE(image) << error;
  ASSERT_EQ(image->width, kShotSize.x);
  ASSERT_EQ(image->height, kShotSize.y);

  // Image rows run from the top. The upright sprite spans pixels 48..112 in y and, with the
  // camera half a unit right, -52..12 in x: only its right half is in the picture.
  ExpectPixel(*image, 5, 40, *Color::FromHex("#00ff00"));
  ExpectPixel(*image, 5, 80, *Color::FromHex("#ffff00"));
  // The copy centred at x 100: mirrored, then turned a quarter counter-clockwise, it is
  // reflected about its rising diagonal. Red stays top-left; blue and green swap corners.
  ExpectPixel(*image, 84, 40, *Color::FromHex("#ff0000"));
  ExpectPixel(*image, 116, 40, *Color::FromHex("#0000ff"));
  ExpectPixel(*image, 84, 80, *Color::FromHex("#00ff00"));
  ExpectPixel(*image, 116, 80, *Color::FromHex("#ffff00"));
  ExpectPixel(*image, 145, 30, *Color::FromHex("#0000ff"));  // blue alone
  ExpectPixel(*image, 155, 30, *Color::FromHex("#ff0000"));  // the overlap: red on top
  ExpectPixel(*image, 4, 115, colors::kWhite);
  ExpectPixel(*image, 150, 5, Color{0.125f, 0.125f, 0.125f, 1.0f});
  ExpectPixel(*image, 150, 110, Color{0.25f + 0.5f, 0.25f, 0.25f, 1.0f});
  ExpectPixel(*image, 30, 5, grey);
}

// Runs the atlas tool on the set written under dir/art, into dir/out.
bool BuildSet(const TempDir& dir, const std::string& set) {
  const std::string command = "\"" + AtlasTool().string() + "\" --set " + set + " --source \"" +
                              (dir.path / "art" / set).string() + "\" --output \"" + (dir.path / "out").string() + "\"";
  return std::system(command.c_str()) == 0;
}

TEST(Renderer, SoftEdgesShowNoDarkFringe) {
  // A white square on transparent ground, drawn big and turned over white: with straight alpha
  // every pixel must stay white. Black under the transparent texels would show as a grey rim.
  TempDir dir;
  dir.Write("art/edge/square.svg",
            R"(<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16">
                 <rect x="4" y="4" width="8" height="8" fill="#ffffff"/></svg>)");
  ASSERT_TRUE(BuildSet(dir, "edge"));
  OffscreenRenderer offscreen(kShotSize, (dir.path / "out").string());
  Renderer& renderer = *offscreen.renderer;
  const Sprite square = renderer.FindSprite("edge/square");
  ASSERT_TRUE(square.Valid());
  renderer.BeginFrame(colors::kWhite);
  renderer.Screen().AddSprite(square, glm::vec2{80.0f, 60.0f}, 30.0f, {6.0f, 6.0f});
  const auto image = renderer.ReadPixels();
  ASSERT_TRUE(image);
  float darkest = 1.0f;
  for (int y = 0; y < image->height; ++y) {
    for (int x = 0; x < image->width; ++x) darkest = std::min(darkest, image->At(x, y).r);
  }
  EXPECT_GT(darkest, 0.98f);
}

// An opaque sky over the whole picture hides the clear, so the clear is left out; a sky that does
// not cover it all, or is drawn see-through, keeps it.
TEST(Renderer, AnOpaqueSkyOverEverythingNeedsNoClear) {
  TempDir dir;
  dir.Write("art/sky/gradient.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8">
                 <rect width="8" height="8" fill="#2080e0"/></svg>)");
  ASSERT_TRUE(BuildSet(dir, "sky"));
  OffscreenRenderer offscreen(kShotSize, (dir.path / "out").string());
  Renderer& renderer = *offscreen.renderer;
  const Sprite sky = renderer.FindSprite("sky/gradient");
  ASSERT_TRUE(sky.Valid());
  EXPECT_TRUE(sky.opaque);
  const Color red = *Color::FromHex("#ff0000");
  const Color blue = *Color::FromHex("#2080e0");
  struct Case {
    float scale;
    float alpha;
    bool clears;
  };
  for (const Case& c : {Case{30.0f, 1.0f, false}, Case{3.0f, 1.0f, true}, Case{30.0f, 0.5f, true}}) {
    renderer.GetCamera().position = {0.0f, 0.0f};
    renderer.GetCamera().orthoSize = 0.3f;  // 200 pixels a unit: the sprite is 0.08 units at scale 1
    renderer.BeginFrame(red);
    renderer.World().AddSprite(sky, glm::vec2{0.0f, 0.0f}, 10.0f, {c.scale, c.scale},
                               {.color = Color{1.0f, 1.0f, 1.0f, c.alpha}});
    const auto image = renderer.ReadPixels();
    ASSERT_TRUE(image);
    const double skyFill = renderer.PixelFill() - (c.clears ? 1.0 : 0.0);
    EXPECT_GT(skyFill, c.scale > 10.0f ? 0.999 : 0.0) << c.scale << " " << c.alpha;
    EXPECT_LE(skyFill, 1.0 + 1e-6) << c.scale << " " << c.alpha;
    if (c.scale > 10.0f && c.alpha == 1.0f) ExpectPixel(*image, 0, 0, blue);
    if (c.scale < 10.0f) ExpectPixel(*image, 0, 0, red);
  }
}

TEST(Renderer, MissingPageIsOneLoggedError) {
  TempDir dir;
  dir.Write("gone.json", R"({"set": "gone", "pages": [{"file": "gone.png", "width": 8, "height": 8}],
                             "sprites": {"a": {"page": 0, "rect": [0, 0, 8, 8], "size": [4, 4], "pivot": [0.5, 0.5]}}})");
  dir.Write("broken.json", R"({"pages": 3})");
  OffscreenRenderer offscreen(kShotSize, dir.path.string());
  Renderer& renderer = *offscreen.renderer;
  Log::ExpectErrors(true);
  const int before = Log::ErrorCount();
  EXPECT_FALSE(renderer.FindSprite("broken/a").Valid());
  EXPECT_EQ(Log::ErrorCount(), before + 1);
  const Sprite sprite = renderer.FindSprite("gone/a");
  ASSERT_TRUE(sprite.Valid());
  for (int frame = 0; frame < 3; ++frame) {
    renderer.BeginFrame(colors::kBlack);
    renderer.World().AddSprite(sprite, glm::vec2{0.0f, 0.0f});
    renderer.EndFrame();
    EXPECT_EQ(renderer.DrawCallCount(), 0);
  }
  EXPECT_EQ(Log::ErrorCount(), before + 2);
}

TEST(CameraView, MapsWorldToScreenAndBack) {
  CameraView camera;
  camera.position = {3.0f, -1.0f};
  camera.orthoSize = 2.0f;
  const glm::ivec2 output{400, 200};  // 50 pixels a unit
  const glm::vec2 screen = camera.WorldToScreen({4.0f, 0.0f}, output);
  EXPECT_FLOAT_EQ(screen.x, 250.0f);
  EXPECT_FLOAT_EQ(screen.y, 150.0f);
  const glm::vec2 back = camera.ScreenToWorld(screen, output);
  EXPECT_FLOAT_EQ(back.x, 4.0f);
  EXPECT_FLOAT_EQ(back.y, 0.0f);
  // Device pixels run y down: the same point sits 150 pixels from the bottom, 50 from the top.
  const glm::vec2 device = camera.WorldToPixels(output).Apply({4.0f, 0.0f});
  EXPECT_FLOAT_EQ(device.x, 250.0f);
  EXPECT_FLOAT_EQ(device.y, 50.0f);
  EXPECT_FLOAT_EQ(camera.HalfExtent(output).x, 4.0f);
}

TEST(Window, ParsesSizeOption) {
  struct Case {
    const char* text;
    std::optional<glm::ivec2> size;
  };
  const Case cases[] = {{"1280x720", glm::ivec2{1280, 720}},
                        {"640x360", glm::ivec2{640, 360}},
                        {"0x100", std::nullopt},
                        {"100x", std::nullopt},
                        {"100X100", std::nullopt},
                        {"-5x10", std::nullopt},
                        {"99999x10", std::nullopt},
                        {"12x34x", std::nullopt}};
  for (const Case& test : cases) EXPECT_EQ(ParseWindowSize(test.text), test.size) << test.text;
}

TEST(Window, ReportsDrawableSize) {
  WindowOptions options;
  options.size = {320, 200};
  options.hidden = true;
  std::string error;
  auto window = Window::Create(options, &error);
  ASSERT_TRUE(window) << error;
  EXPECT_EQ(window->DrawableSize(), glm::ivec2(320, 200));
  EXPECT_FLOAT_EQ(window->DpiScale(), 1.0f);
  EXPECT_GT(window->DisplayDpi(), 0.0f);

  EXPECT_TRUE(window->SetIcon((BuiltAtlasDir() / "sample.png").string(), &error)) << error;
  EXPECT_FALSE(window->SetIcon("no-such-icon.png", &error));
  EXPECT_NE(error.find("no-such-icon.png"), std::string::npos);
}

}  // namespace
}  // namespace engine::test
