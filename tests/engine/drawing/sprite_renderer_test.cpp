// Where sprites land: corners through rotation, mirroring, a parent's scale and flips; sliced
// bars that keep their ends however far they are scaled; and the order of a whole scene's
// sprites across sorting layers and orders.

#include "engine/drawing/sprite_renderer.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "drawing_test_support.h"

namespace engine::test {
namespace {

// Compares sprite geometry with corners worked out by hand, then draws through the renderer's
// world list and reads the built vertices. The corner test needs only an atlas index, while the
// bar and the ordering tests need the game assets and an offscreen renderer. The world list
// belongs to the renderer and keeps its entries, so these tests clear it themselves.
constexpr float kUnitsPerPixel = 0.1f;
constexpr float kTolerance = 1e-5f;

// At 0.1 units a pixel both sprites are 1 x 0.5 units. The spark's pivot lies a quarter in from
// the left, so unflipped it reaches from -0.25 to 0.75 and a wrong mirroring shows; the frame is
// centred and has slice margins.
constexpr const char* kIndex = R"({"sprites": {
  "spark": {"page": 0, "rect": [0, 0, 20, 10], "size": [10, 5], "pivot": [0.25, 0.5]},
  "frame": {"page": 0, "rect": [0, 0, 20, 10], "size": [10, 5], "pivot": [0.5, 0.5], "slice": [1, 1, 1, 1]}}})";

TEST(SpriteRenderer, WorldCornersFollowRotationMirroringParentScaleAndFlips) {
  TempDir root;
  root.Write("atlas/fx.json", kIndex);
  Assets::SetRoots({root.path});
  using Corners = std::array<glm::vec2, 4>;
  struct Case {
    const char* name;
    glm::vec3 parentScale;
    glm::vec2 position;  // of the sprite's object, under the parent at the origin
    float degrees;
    bool flipX;
    SpriteDrawMode mode;
    Corners expected;  // bottom-left, bottom-right, top-right, top-left of the art
  };
  // Corners keep their place in the art, so under mirroring the bottom-left one may lie on the
  // right. Rotation comes before the parent's scale: the spark's (-0.25, -0.25) turned by 90
  // degrees is (0.25, -0.25), and a scale of (2, 0.5) makes it (0.5, -0.125).
  const Case cases[] = {
      {"placed",
       {1, 1, 1},
       {1, 2},
       0,
       false,
       SpriteDrawMode::Simple,
       {{{0.75f, 1.75f}, {1.75f, 1.75f}, {1.75f, 2.25f}, {0.75f, 2.25f}}}},
      {"turned a quarter",
       {1, 1, 1},
       {1, 2},
       90,
       false,
       SpriteDrawMode::Simple,
       {{{1.25f, 1.75f}, {1.25f, 2.75f}, {0.75f, 2.75f}, {0.75f, 1.75f}}}},
      {"under a mirrored parent",
       {-1, 1, 1},
       {1, 0},
       0,
       false,
       SpriteDrawMode::Simple,
       {{{-0.75f, -0.25f}, {-1.75f, -0.25f}, {-1.75f, 0.25f}, {-0.75f, 0.25f}}}},
      {"turned under a stretched parent",
       {2, 0.5f, 1},
       {0, 0},
       90,
       false,
       SpriteDrawMode::Simple,
       {{{0.5f, -0.125f}, {0.5f, 0.375f}, {-0.5f, 0.375f}, {-0.5f, -0.125f}}}},
      {"flipped about its pivot",
       {1, 1, 1},
       {0, 0},
       0,
       true,
       SpriteDrawMode::Simple,
       {{{0.25f, -0.25f}, {-0.75f, -0.25f}, {-0.75f, 0.25f}, {0.25f, 0.25f}}}},
      {"sliced, scale into size",
       {3, 1, 1},
       {0, 0},
       0,
       false,
       SpriteDrawMode::Sliced,
       {{{-3.0f, -0.25f}, {3.0f, -0.25f}, {3.0f, 0.25f}, {-3.0f, 0.25f}}}},
  };
  for (const Case& c : cases) {
    Scene scene;
    Object* parent = scene.CreateObject("Parent");
    parent->SetLocalScale(c.parentScale);
    Object* holder = scene.CreateObject("Sprite", parent);
    holder->SetLocalPosition(c.position);
    holder->SetLocalRotation(c.degrees);
    auto* sprite = holder->AddComponent<SpriteRenderer>();
    sprite->sprite.path = c.mode == SpriteDrawMode::Sliced ? "fx/frame" : "fx/spark";
    sprite->drawMode = c.mode;
    // Only the sliced case uses this size: 2 units times a scale of 3 gives -3 to 3. The simple
    // cases keep the art's own width of 1.
    sprite->size = {2.0f, 0.5f};
    sprite->flipX = c.flipX;
    const Corners corners = sprite->WorldCorners(kUnitsPerPixel);
    for (size_t i = 0; i < corners.size(); ++i) {
      EXPECT_NEAR(corners[i].x, c.expected[i].x, kTolerance) << c.name << ", corner " << i;
      EXPECT_NEAR(corners[i].y, c.expected[i].y, kTolerance) << c.name << ", corner " << i;
    }
  }
  // The roots are shared by the whole program and this test has no fixture to reset them.
  Assets::SetRoots({});
}

// A health bar is a sliced sprite whose object is scaled on x as the health runs from 0 to 100:
// the round ends keep their width and only the middle stretches.
TEST(SpriteRenderer, ASlicedBarScaledOnXKeepsItsEnds) {
  UseGameAssets();
  OffscreenRenderer offscreen({64, 64});
  Renderer& renderer = *offscreen.renderer;
  const float unitsPerPixel = renderer.World().UnitsPerPixel();
  Scene scene;
  Object* bar = scene.CreateObject("Bar");
  auto* sprite = bar->AddComponent<SpriteRenderer>();
  sprite->sprite.path = "test/bar_back";
  sprite->drawMode = SpriteDrawMode::Sliced;
  sprite->size = {0.01f, 0.16f};
  const Sprite art = renderer.FindSprite("test/bar_back");
  ASSERT_TRUE(art.Valid() && art.hasSlice);
  // The slice margin is in pixels of the art. The same value serves for the right end below, so
  // the art's two margins must be equal.
  const float end = art.slice.left * unitsPerPixel;

  for (float health : {100.0f, 60.0f, 25.0f}) {
    bar->SetLocalScale({health, 1.0f, 1.0f});
    DrawList& list = renderer.World();
    // Emptied on each pass, or the vertices of the previous health would stay in front and the
    // count would not be 16.
    list.Clear();
    sprite->Submit({renderer, list, {}, unitsPerPixel});
    list.Build(Affine2{});
    const std::vector<PixelVertex>& vertices = list.BuiltVertices();
    // A sliced sprite is a grid of 4 x 4 vertices, row by row from the bottom: 0 to 3 run left to
    // right and 12 starts the top row. At health 60 the width is 0.6, and only the gap between
    // vertices 1 and 2 has shrunk.
    ASSERT_EQ(vertices.size(), 16u);
    const float width = health * 0.01f;
    EXPECT_NEAR(vertices[0].position.x, 0.0f, kTolerance) << health;
    EXPECT_NEAR(vertices[1].position.x, end, kTolerance) << health;
    EXPECT_NEAR(vertices[2].position.x, width - end, kTolerance) << health;
    EXPECT_NEAR(vertices[3].position.x, width, kTolerance) << health;
    EXPECT_NEAR(vertices[12].position.y - vertices[0].position.y, 0.16f, kTolerance) << health;
  }
  renderer.World().Clear();
}

TEST(SpriteRenderer, ASceneDrawsByLayerThenOrderThenCreation) {
  UseGameAssets();
  OffscreenRenderer offscreen({64, 64});
  Renderer& renderer = *offscreen.renderer;
  struct Entry {
    char name;
    const char* layer;
    int order;
  };
  const Entry entries[] = {{'a', "Units", 0},  {'b', "Background", 5}, {'c', "Units", -1},  {'d', "Effects", 0},
                           {'e', "Units", 0},  {'f', "Default", 100},  {'g', "Front", -50}, {'h', "Background", 5},
                           {'i', "Ground", 7}, {'j', "Units", -1}};
  // The layers run Background, Ground, Default, Units, Effects, Front. Order counts only within a
  // layer: f with 100 still comes before c with -1, and g with -50 is last. Equal orders fall back
  // to creation, so b comes before h and a before e.
  const std::string expected = "bhifcjaedg";

  Scene scene;
  for (size_t i = 0; i < std::size(entries); ++i) {
    auto* sprite = scene.CreateObject(std::string(1, entries[i].name))->AddComponent<SpriteRenderer>();
    sprite->sprite.path = "test/white";
    sprite->sortingLayer = SortingLayer(entries[i].layer);
    sprite->order = entries[i].order;
    // The red byte names the sprite in the built vertices.
    sprite->color = Color::FromBytes(static_cast<std::uint8_t>(i + 1), 0, 0);
  }
  auto* hidden = scene.CreateObject("hidden")->AddComponent<SpriteRenderer>();
  hidden->sprite.path = "test/white";
  hidden->SetEnabled(false);

  renderer.BeginFrame(colors::kBlack);
  const DrawStats stats = scene.System<RenderSystem>().Draw(renderer);
  // The disabled sprite must not be counted, so the number equals the entries alone.
  EXPECT_EQ(stats.submitted, static_cast<int>(std::size(entries)));
  DrawList& list = renderer.World();
  list.Build(renderer.GetCamera().WorldToPixels(renderer.OutputSize()));
  std::string drawn;
  // Each plain sprite gives four vertices, so every fourth one starts a new sprite. Red is the
  // entry's index plus one, hence the minus one.
  for (size_t v = 0; v < list.BuiltVertices().size(); v += 4) drawn += entries[list.BuiltVertices()[v].r - 1].name;
  EXPECT_EQ(drawn, expected);
  list.Clear();
}

TEST(SortingLayer, ANameThatIsNoLayerDrawsOnTheDefaultLayer) {
  EXPECT_EQ(SortingLayer("Effects").index, SortingLayers::Find("Effects"));
  EXPECT_EQ(SortingLayer("object").index, SortingLayers::Find("Default"));
  // Shows that an unknown name does not simply end up on the lowest layer.
  EXPECT_GT(SortingLayer("object").index, SortingLayers::Find("Background"));
}

}  // namespace
}  // namespace engine::test
