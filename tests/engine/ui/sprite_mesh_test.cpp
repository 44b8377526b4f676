#include <gtest/gtest.h>

#include <cmath>

#include <glm/common.hpp>

#include "engine/ui/sprite_mesh.h"

namespace engine {
namespace {

// A sprite that is a quarter of its atlas, 64x32 pixels with borders of 8, 4, 16, 12.
UiSpriteInfo Sprite() {
  UiSpriteInfo s;
  s.size = {64.0f, 32.0f};
  s.border = {8.0f, 4.0f, 16.0f, 12.0f};
  s.uvMin = {0.5f, 0.0f};
  s.uvMax = {1.0f, 0.5f};
  return s;
}

UiSpriteDraw Draw(ImageType type, UiRect rect) {
  UiSpriteDraw d;
  d.type = type;
  d.rect = rect;
  d.pivot = rect.Center();
  return d;
}

float Area(const UiMesh& mesh) {
  float area = 0.0f;
  for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    const glm::vec2 a = mesh.vertices[static_cast<size_t>(mesh.indices[i])].position;
    const glm::vec2 b = mesh.vertices[static_cast<size_t>(mesh.indices[i + 1])].position;
    const glm::vec2 c = mesh.vertices[static_cast<size_t>(mesh.indices[i + 2])].position;
    area += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
  }
  return area;
}

UiRect Bounds(const UiMesh& mesh) {
  glm::vec2 low = mesh.vertices.front().position, high = low;
  for (const UiVertex& v : mesh.vertices) {
    low = glm::min(low, v.position);
    high = glm::max(high, v.position);
  }
  return UiRect::FromMinMax(low, high);
}

// Where a point of the rectangle is in the atlas when the sprite is stretched over it.
glm::vec2 StretchedUv(const UiSpriteInfo& s, const UiRect& r, glm::vec2 p) {
  const glm::vec2 share = (p - r.Min()) / r.Size();
  return {s.uvMin.x + (s.uvMax.x - s.uvMin.x) * share.x, s.uvMax.y - (s.uvMax.y - s.uvMin.y) * share.y};
}

TEST(SpriteMesh, FillsCoverTheirShareFromTheirOrigin) {
  const UiRect square{100.0f, 100.0f, 200.0f, 200.0f};
  const struct {
    ImageFillMethod method;
    ImageFillOrigin origin;
    bool clockwise;
    float amount;
    UiRect bounds;  // of what is drawn, as shares of the square
  } cases[] = {
      {ImageFillMethod::Horizontal, ImageFillOrigin::Left, true, 0.25f, {0.0f, 0.0f, 0.25f, 1.0f}},
      {ImageFillMethod::Horizontal, ImageFillOrigin::Right, true, 0.25f, {0.75f, 0.0f, 0.25f, 1.0f}},
      {ImageFillMethod::Vertical, ImageFillOrigin::Bottom, true, 0.6f, {0.0f, 0.0f, 1.0f, 0.6f}},
      {ImageFillMethod::Vertical, ImageFillOrigin::Top, true, 0.5f, {0.0f, 0.5f, 1.0f, 0.5f}},
      {ImageFillMethod::Radial360, ImageFillOrigin::Top, true, 0.25f, {0.5f, 0.5f, 0.5f, 0.5f}},
      {ImageFillMethod::Radial360, ImageFillOrigin::Top, false, 0.25f, {0.0f, 0.5f, 0.5f, 0.5f}},
      {ImageFillMethod::Radial360, ImageFillOrigin::Bottom, false, 0.5f, {0.5f, 0.0f, 0.5f, 1.0f}},
      {ImageFillMethod::Radial360, ImageFillOrigin::Right, true, 0.125f, {0.5f, 0.0f, 0.5f, 0.5f}},
      {ImageFillMethod::Radial360, ImageFillOrigin::Left, true, 0.875f, {0.0f, 0.0f, 1.0f, 1.0f}},
      {ImageFillMethod::Radial360, ImageFillOrigin::Top, true, 1.0f, {0.0f, 0.0f, 1.0f, 1.0f}},
  };
  const UiSpriteInfo sprite = Sprite();
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << static_cast<int>(c.method) << " " << static_cast<int>(c.origin) << " "
                                      << c.amount);
    UiSpriteDraw d = Draw(ImageType::Filled, square);
    d.fillMethod = c.method;
    d.fillOrigin = c.origin;
    d.fillClockwise = c.clockwise;
    d.fillAmount = c.amount;
    UiMesh mesh;
    AppendSpriteMesh(d, sprite, mesh);
    ASSERT_FALSE(mesh.vertices.empty());
    // Multiples of an eighth turn sweep that share of a square's area too.
    EXPECT_NEAR(Area(mesh), c.amount * square.width * square.height, 0.5f);
    const UiRect b = Bounds(mesh);
    EXPECT_NEAR(b.x, square.x + c.bounds.x * square.width, 0.01f);
    EXPECT_NEAR(b.y, square.y + c.bounds.y * square.height, 0.01f);
    EXPECT_NEAR(b.width, c.bounds.width * square.width, 0.01f);
    EXPECT_NEAR(b.height, c.bounds.height * square.height, 0.01f);
    // A fill shows the part of the sprite that lies there: no stretching.
    for (const UiVertex& v : mesh.vertices) {
      const glm::vec2 uv = StretchedUv(sprite, square, v.position);
      EXPECT_NEAR(v.uv.x, uv.x, 1e-5f);
      EXPECT_NEAR(v.uv.y, uv.y, 1e-5f);
    }
  }
  UiSpriteDraw empty = Draw(ImageType::Filled, square);
  empty.fillMethod = ImageFillMethod::Radial360;
  empty.fillAmount = 0.0f;
  UiMesh none;
  AppendSpriteMesh(empty, sprite, none);
  EXPECT_TRUE(none.indices.empty());
}

TEST(SpriteMesh, NineSlicesKeepCornersAtTheirBordersAndShrinkThemWhenCramped) {
  const UiSpriteInfo sprite = Sprite();
  UiSpriteDraw d = Draw(ImageType::Sliced, {0.0f, 0.0f, 300.0f, 100.0f});
  d.pixelScale = 2.0f;
  UiMesh mesh;
  AppendSpriteMesh(d, sprite, mesh);
  ASSERT_EQ(mesh.indices.size(), 9u * 6u);
  EXPECT_NEAR(Area(mesh), 300.0f * 100.0f, 0.01f);
  // The bottom-left corner cell: 16x8 pixels showing the sprite's 8x4 corner.
  const UiVertex& corner = mesh.vertices[2];
  EXPECT_EQ(corner.position, glm::vec2(16.0f, 8.0f));
  EXPECT_NEAR(corner.uv.x, 0.5f + 0.5f * 8.0f / 64.0f, 1e-6f);
  EXPECT_NEAR(corner.uv.y, 0.5f - 0.5f * 4.0f / 32.0f, 1e-6f);
  // The top-right cell ends at the sprite's top-right corner.
  const UiVertex& last = mesh.vertices[mesh.vertices.size() - 2];
  EXPECT_EQ(last.position, glm::vec2(300.0f, 100.0f));
  EXPECT_EQ(last.uv, glm::vec2(1.0f, 0.0f));

  // 30 wide cannot hold borders of 16 + 32: they share it in proportion.
  mesh.Clear();
  d.rect = {0.0f, 0.0f, 30.0f, 100.0f};
  AppendSpriteMesh(d, sprite, mesh);
  EXPECT_NEAR(Area(mesh), 30.0f * 100.0f, 0.01f);
  EXPECT_NEAR(mesh.vertices[2].position.x, 10.0f, 1e-4f);
}

TEST(SpriteMesh, TilesRepeatFromTheCornerAndCutTheLastOnes) {
  const UiSpriteInfo sprite = Sprite();
  UiSpriteDraw d = Draw(ImageType::Tiled, {0.0f, 0.0f, 160.0f, 48.0f});  // 2.5 x 1.5 tiles
  UiMesh mesh;
  AppendSpriteMesh(d, sprite, mesh);
  EXPECT_EQ(mesh.indices.size(), 6u * 6u);
  EXPECT_NEAR(Area(mesh), 160.0f * 48.0f, 0.01f);
  const UiVertex& cut = mesh.vertices.back();  // top-left of the last, cut tile
  EXPECT_EQ(cut.position, glm::vec2(128.0f, 48.0f));
  EXPECT_NEAR(mesh.vertices[mesh.vertices.size() - 2].uv.x, 0.5f + 0.5f * 0.5f, 1e-6f);
  EXPECT_NEAR(cut.uv.y, 0.5f - 0.5f * 0.5f, 1e-6f);
}

TEST(SpriteMesh, AspectMirrorAndRotationPlaceThePicture) {
  const UiSpriteInfo sprite = Sprite();  // 2:1
  UiSpriteDraw d = Draw(ImageType::Simple, {0.0f, 0.0f, 100.0f, 100.0f});
  d.preserveAspect = true;
  UiMesh mesh;
  AppendSpriteMesh(d, sprite, mesh);
  EXPECT_EQ(Bounds(mesh), (UiRect{0.0f, 25.0f, 100.0f, 50.0f}));

  // Mirrored, the sprite's left edge is drawn on the right.
  mesh.Clear();
  d.preserveAspect = false;
  d.mirrorX = true;
  AppendSpriteMesh(d, sprite, mesh);
  for (const UiVertex& v : mesh.vertices) {
    if (v.uv.x == sprite.uvMin.x) {
      EXPECT_FLOAT_EQ(v.position.x, 100.0f);
    }
  }

  // A quarter turn about the pivot at the bottom-left corner.
  mesh.Clear();
  d.mirrorX = false;
  d.pivot = {0.0f, 0.0f};
  d.rotation = 90.0f;
  AppendSpriteMesh(d, sprite, mesh);
  const UiRect turned = Bounds(mesh);
  EXPECT_NEAR(turned.x, -100.0f, 1e-3f);
  EXPECT_NEAR(turned.Max().y, 100.0f, 1e-3f);
  EXPECT_NEAR(Area(mesh), 100.0f * 100.0f, 0.01f);
}

}  // namespace
}  // namespace engine
