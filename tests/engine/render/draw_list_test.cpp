// Batching and the shapes' geometry, without a graphics device.

#include "engine/render/draw_list.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace engine {
namespace {

// A 100 x 50 SVG-pixel sprite at 2x in a 512 x 256 page.
Sprite TestSprite(TextureId texture, glm::vec2 pivot = {0.5f, 0.5f}) {
  Sprite sprite;
  sprite.texture = texture;
  sprite.sourcePosition = {10, 20};
  sprite.sourceSize = {200, 100};
  sprite.textureSize = {512, 256};
  sprite.size = {100.0f, 50.0f};
  sprite.pivot = pivot;
  return sprite;
}

struct Summary {
  TextureId texture;
  BlendMode blend;
  int triangles;
  bool operator==(const Summary&) const = default;
};

std::vector<Summary> Batches(DrawList& list) {
  list.Build(Affine2{});
  std::vector<Summary> result;
  for (const Batch& batch : list.Batches()) result.push_back({batch.texture, batch.blend, batch.indexCount / 3});
  return result;
}

// The pixel positions of the triangles in draw order, as the device would get them.
std::vector<glm::vec2> DrawnPositions(DrawList& list, const Affine2& view = {}) {
  list.Build(view);
  std::vector<glm::vec2> result;
  for (int index : list.BuiltIndices()) result.push_back(list.BuiltVertices()[static_cast<size_t>(index)].position);
  return result;
}

void ExpectNear(glm::vec2 actual, glm::vec2 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f);
  EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

TEST(DrawList, BatchesFollowTextureBlendAndLayer) {
  const Sprite a = TestSprite(1);
  const Sprite b = TestSprite(2);
  struct Submit {
    const Sprite* sprite;
    DrawStyle style;
  };
  struct Case {
    const char* name;
    std::vector<Submit> submits;
    std::vector<Summary> expected;
  };
  const Case cases[] = {
      {"one texture is one batch", {{&a, {}}, {&a, {}}, {&a, {}}}, {{1, BlendMode::Alpha, 6}}},
      {"another texture between splits",
       {{&a, {}}, {&b, {}}, {&a, {}}},
       {{1, BlendMode::Alpha, 2}, {2, BlendMode::Alpha, 2}, {1, BlendMode::Alpha, 2}}},
      {"a layer below is drawn first and lets the rest join",
       {{&a, {}}, {&b, {.layer = -1}}, {&a, {}}},
       {{2, BlendMode::Alpha, 2}, {1, BlendMode::Alpha, 4}}},
      {"order in layer sorts inside the layer only",
       {{&a, {.layer = 1, .order = -5}}, {&b, {.layer = 0, .order = 9}}, {&b, {.layer = 1, .order = -6}}},
       {{2, BlendMode::Alpha, 4}, {1, BlendMode::Alpha, 2}}},
      {"additive splits a texture's run",
       {{&a, {}}, {&a, {.blend = BlendMode::Additive}}, {&a, {}}},
       {{1, BlendMode::Alpha, 2}, {1, BlendMode::Additive, 2}, {1, BlendMode::Alpha, 2}}},
  };
  for (const Case& test : cases) {
    DrawList list;
    for (const Submit& submit : test.submits) list.AddSprite(*submit.sprite, Affine2{}, submit.style);
    EXPECT_EQ(Batches(list), test.expected) << test.name;
  }
}

TEST(DrawList, ShapesBesideTheOutputAreLeftOut) {
  // A 100 x 50 sprite (pivot at its centre) in a 400 x 300 output, at each place.
  const glm::vec2 output{400.0f, 300.0f};
  struct Case {
    const char* where;
    glm::vec2 at;
    bool drawn;
  };
  for (const Case& c : {Case{"inside", {200, 150}, true}, Case{"over the left edge", {-40, 150}, true},
                        Case{"over the bottom corner", {420, 320}, true}, Case{"left of it", {-60, 150}, false},
                        Case{"right of it", {460, 150}, false}, Case{"below it", {200, 330}, false},
                        Case{"above it", {200, -30}, false}}) {
    DrawList list(1.0f);
    list.AddSprite(TestSprite(1), c.at);
    list.Build(Affine2{}, output);
    EXPECT_EQ(list.Batches().size(), c.drawn ? 1u : 0u) << c.where;
  }

  // Outside its clip counts as outside, and what is left out no longer splits the batch around it.
  DrawList list(1.0f);
  list.AddSprite(TestSprite(1), glm::vec2{100.0f, 100.0f});
  list.AddSprite(TestSprite(2), glm::vec2{1000.0f, 100.0f});
  list.AddSprite(TestSprite(3), glm::vec2{300.0f, 100.0f}, 0.0f, {1.0f, 1.0f}, {.clip = {true, {0, 0}, {200, 300}}});
  list.AddSprite(TestSprite(1), glm::vec2{150.0f, 200.0f});
  list.Build(Affine2{}, output);
  ASSERT_EQ(list.Batches().size(), 1u);
  EXPECT_EQ(list.Batches()[0].indexCount, 12);
  // Without an output size nothing is left out.
  list.Build(Affine2{});
  EXPECT_EQ(list.Batches().size(), 4u);
}

TEST(DrawList, EqualKeysKeepSubmissionOrder) {
  // Three sprites on one layer and order, told apart by position: they must come out as added,
  // however the sort treats equal keys.
  const Sprite sprite = TestSprite(1);
  DrawList list;
  for (int i = 0; i < 40; ++i) {
    list.AddSprite(sprite, glm::vec2{static_cast<float>(i) * 1000.0f, 0.0f}, 0.0f, {1.0f, 1.0f},
                   {.layer = i % 2, .order = 0});
  }
  const std::vector<glm::vec2> drawn = DrawnPositions(list);
  ASSERT_EQ(drawn.size(), 40u * 6u);
  std::vector<float> centres;
  for (size_t quad = 0; quad < 40; ++quad) centres.push_back((drawn[quad * 6].x + drawn[quad * 6 + 1].x) * 0.5f);
  std::vector<float> expected;
  for (int layer = 0; layer < 2; ++layer) {
    for (int i = layer; i < 40; i += 2) expected.push_back(static_cast<float>(i) * 1000.0f);
  }
  for (size_t i = 0; i < centres.size(); ++i) EXPECT_NEAR(centres[i], expected[i], 60.0f) << i;
}

TEST(DrawList, SpriteQuadTurnsAboutItsPivotAndMirrors) {
  // Pivot at the left-bottom corner; 0.01 units per SVG pixel makes the sprite 1 x 0.5 units.
  const Sprite sprite = TestSprite(1, {0.0f, 0.0f});
  struct Case {
    float degrees;
    glm::vec2 scale;
    glm::vec2 farCorner;  // where the sprite's top-right corner lands
  };
  const Case cases[] = {
      {0.0f, {1.0f, 1.0f}, {3.0f, 2.5f}},
      {90.0f, {1.0f, 1.0f}, {1.5f, 3.0f}},  // counter-clockwise
      {0.0f, {-1.0f, 1.0f}, {1.0f, 2.5f}},  // mirrored to the left of the pivot
      {0.0f, {2.0f, 2.0f}, {4.0f, 3.0f}},
  };
  for (const Case& test : cases) {
    DrawList list(0.01f);
    list.AddSprite(sprite, glm::vec2{2.0f, 2.0f}, test.degrees, test.scale);
    list.Build(Affine2{});
    const auto& vertices = list.BuiltVertices();
    ASSERT_EQ(vertices.size(), 4u);
    ExpectNear(vertices[0].position, {2.0f, 2.0f});
    ExpectNear(vertices[2].position, test.farCorner);
    // Bottom-left of the sprite is the bottom of its texture rectangle (textures run y down).
    ExpectNear(vertices[0].uv, {10.0f / 512.0f, 120.0f / 256.0f});
    ExpectNear(vertices[2].uv, {210.0f / 512.0f, 20.0f / 256.0f});
  }
}

TEST(DrawList, TintAndViewReachTheVertices) {
  const Sprite sprite = TestSprite(1);
  DrawList list;
  list.AddSprite(sprite, Affine2{}, {.color = Color{1.0f, 0.5f, 0.0f, 0.25f}});
  // A view that doubles and flips y, as the camera does.
  const std::vector<glm::vec2> drawn = DrawnPositions(list, Affine2{2.0f, 0.0f, 0.0f, -2.0f, 100.0f, 100.0f});
  const PixelVertex& first = list.BuiltVertices()[0];
  EXPECT_EQ(first.r, 255);
  EXPECT_EQ(first.g, 128);
  EXPECT_EQ(first.b, 0);
  EXPECT_EQ(first.a, 64);
  ExpectNear(first.position, {100.0f - 100.0f, 100.0f + 50.0f});
}

TEST(DrawList, SlicedCornersKeepTheirSize) {
  Sprite sprite = TestSprite(1, {0.0f, 0.0f});
  sprite.slice = {10.0f, 5.0f, 20.0f, 15.0f};
  sprite.hasSlice = true;
  DrawList list;
  list.AddSliced(sprite, Affine2{}, {300.0f, 100.0f});
  list.Build(Affine2{});
  const auto& vertices = list.BuiltVertices();
  ASSERT_EQ(vertices.size(), 16u);
  EXPECT_EQ(list.BuiltIndices().size(), 9u * 6u);
  // Grid row 1, columns 0..3: the bottom border's top edge.
  ExpectNear(vertices[4].position, {0.0f, 5.0f});
  ExpectNear(vertices[5].position, {10.0f, 5.0f});
  ExpectNear(vertices[6].position, {280.0f, 5.0f});
  ExpectNear(vertices[7].position, {300.0f, 5.0f});
  ExpectNear(vertices[15].position, {300.0f, 100.0f});
  // Texture coordinates stay at the borders' place in the sprite: 10 of 100 SVG pixels.
  ExpectNear(vertices[5].uv, {(10.0f + 0.1f * 200.0f) / 512.0f, (20.0f + 0.9f * 100.0f) / 256.0f});

  // Smaller than its borders: they shrink together, nothing folds over.
  DrawList small;
  small.AddSliced(sprite, Affine2{}, {15.0f, 100.0f});
  small.Build(Affine2{});
  ExpectNear(small.BuiltVertices()[5].position, {5.0f, 5.0f});
  ExpectNear(small.BuiltVertices()[6].position, {5.0f, 5.0f});
}

float Area(const std::vector<glm::vec2>& triangles) {
  float area = 0.0f;
  for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
    const glm::vec2 e1 = triangles[i + 1] - triangles[i];
    const glm::vec2 e2 = triangles[i + 2] - triangles[i];
    area += std::abs(e1.x * e2.y - e1.y * e2.x) * 0.5f;
  }
  return area;
}

TEST(DrawList, FilledCoversItsShare) {
  const Sprite sprite = TestSprite(1, {0.0f, 0.0f});
  const float whole = 100.0f * 50.0f;
  // Radial fill sweeps an angle, so its area is proportional only between eighths of a turn
  // from an edge's middle; the cases stop there.
  struct Case {
    Fill fill;
    float share;
  };
  const Case cases[] = {
      {{FillMethod::Horizontal, 0.3f}, 0.3f},
      {{FillMethod::Vertical, 0.6f, true}, 0.6f},
      {{FillMethod::Radial, 0.25f}, 0.25f},
      {{FillMethod::Radial, 0.125f}, 0.125f},              // exactly to a corner
      {{FillMethod::Radial, 0.375f, true, 0.0f}, 0.375f},  // counter-clockwise from the right
      {{FillMethod::Radial, 1.0f}, 1.0f},
      {{FillMethod::Radial, 0.0f}, 0.0f},
  };
  for (const Case& test : cases) {
    DrawList list;
    list.AddFilled(sprite, Affine2{}, test.fill);
    EXPECT_NEAR(Area(DrawnPositions(list)), whole * test.share, whole * 1e-4f)
        << static_cast<int>(test.fill.method) << " " << test.fill.amount;
  }

  // A quarter clockwise from the top is the top-right quarter of the rectangle.
  DrawList quarter;
  quarter.AddFilled(sprite, Affine2{}, {FillMethod::Radial, 0.25f});
  for (glm::vec2 p : DrawnPositions(quarter)) {
    EXPECT_GE(p.x, 50.0f - 1e-3f);
    EXPECT_GE(p.y, 25.0f - 1e-3f);
  }
  // Reversed horizontal fill keeps the right-hand part.
  DrawList right;
  right.AddFilled(sprite, Affine2{}, {FillMethod::Horizontal, 0.25f, true});
  for (glm::vec2 p : DrawnPositions(right)) EXPECT_GE(p.x, 75.0f - 1e-3f);
}

TEST(DrawList, RibbonRepeatsAtWholeU) {
  const Sprite sprite = TestSprite(1);
  const float u0 = sprite.Uv({0.0f, 0.0f}).x;
  const float u1 = sprite.Uv({1.0f, 0.0f}).x;
  struct Case {
    float from;
    float to;
    int pieces;
  };
  const Case cases[] = {{0.0f, 2.5f, 3}, {0.25f, 0.75f, 1}, {3.0f, 1.0f, 2}, {-0.5f, 0.5f, 2}};
  for (const Case& test : cases) {
    const RibbonPoint points[] = {{{0.0f, 1.0f}, {0.0f, 0.0f}, test.from}, {{10.0f, 1.0f}, {10.0f, 0.0f}, test.to}};
    DrawList list;
    list.AddRibbon(sprite, points);
    list.Build(Affine2{});
    const auto& vertices = list.BuiltVertices();
    ASSERT_EQ(vertices.size(), static_cast<size_t>(test.pieces) * 4u) << test.from << ".." << test.to;
    // No piece reaches outside the sprite's own texture rectangle, and together they cover the
    // whole length without gaps.
    float covered = 0.0f;
    for (size_t piece = 0; piece < vertices.size(); piece += 4) {
      for (size_t i = piece; i < piece + 4; ++i) {
        EXPECT_GE(vertices[i].uv.x, u0 - 1e-5f);
        EXPECT_LE(vertices[i].uv.x, u1 + 1e-5f);
      }
      covered += std::abs(vertices[piece + 1].position.x - vertices[piece].position.x);
    }
    EXPECT_NEAR(covered, 10.0f, 1e-3f);
  }
}

TEST(DrawList, TrianglesAndStripsKeepVertexColours) {
  const Sprite sprite = TestSprite(3);
  const Vertex strip[] = {{{0.0f, 0.0f}, {0.0f, 0.0f}, Color{1.0f, 0.0f, 0.0f, 1.0f}},
                          {{0.0f, 1.0f}, {0.0f, 1.0f}, colors::kWhite},
                          {{1.0f, 0.0f}, {1.0f, 0.0f}, colors::kWhite},
                          {{1.0f, 1.0f}, {1.0f, 1.0f}, colors::kWhite}};
  DrawList list;
  list.AddStrip(sprite, strip, {.color = Color{1.0f, 1.0f, 1.0f, 0.5f}});
  const glm::vec2 solid[] = {{0.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, 1.0f}, {5.0f, 5.0f}};  // a stray fourth
  list.AddSolid(solid, {.color = Color{0.0f, 0.0f, 1.0f, 1.0f}});
  EXPECT_EQ(Batches(list), (std::vector<Summary>{{3, BlendMode::Alpha, 2}, {kNoTexture, BlendMode::Alpha, 1}}));
  EXPECT_EQ(list.BuiltVertices()[0].r, 255);
  EXPECT_EQ(list.BuiltVertices()[0].g, 0);
  EXPECT_EQ(list.BuiltVertices()[0].a, 128);
  EXPECT_EQ(list.BuiltVertices()[4].b, 255);
}

TEST(DrawList, InvalidSpritesDrawNothing) {
  DrawList list;
  list.AddSprite(Sprite{}, Affine2{});
  list.AddSliced(Sprite{}, Affine2{}, {10.0f, 10.0f});
  const Sprite invalid;
  const Vertex vertex[3];
  const int indices[3] = {0, 1, 2};
  list.AddTriangles(&invalid, vertex, indices);
  EXPECT_TRUE(list.Empty());
}

}  // namespace
}  // namespace engine
