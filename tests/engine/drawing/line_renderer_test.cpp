// A line's strip: where its edges lie, how the texture runs along it, how scrolling the offset
// moves the texture and not the strip, and how a closed belt meets itself.

#include "engine/drawing/line_renderer.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/scene.h"

namespace engine::test {
namespace {

constexpr float kTolerance = 1e-4f;

struct Quad {
  float x0, x1;  // along a straight line on the x axis
  float u0, u1;
};

std::vector<Quad> Quads(const std::vector<Vertex>& vertices) {
  std::vector<Quad> quads;
  for (size_t i = 0; i + 3 < vertices.size(); i += 4) {
    quads.push_back({vertices[i].position.x, vertices[i + 1].position.x, vertices[i].uv.x, vertices[i + 1].uv.x});
  }
  return quads;
}

class LineTest : public ::testing::Test {
 protected:
  LineRenderer* MakeLine(std::vector<glm::vec2> points) {
    auto* line = scene.CreateObject("Line")->AddComponent<LineRenderer>();
    line->positions = std::move(points);
    line->startWidth = line->endWidth = 0.2f;
    return line;
  }
  void Build(const LineRenderer& line) { line.BuildMesh(vertices, indices); }

  Scene scene;
  std::vector<Vertex> vertices;
  std::vector<int> indices;
};

TEST_F(LineTest, TiledStripIsCutWhereTheTextureRepeatsAndTheOffsetShiftsU) {
  struct Case {
    const char* name;
    LineTextureMode mode;
    float scale;
    float offset;
    std::vector<Quad> expected;
  };
  const Case cases[] = {
      {"tile, no offset", LineTextureMode::Tile, 1.0f, 0.0f, {{0, 1, 0, 1}, {1, 2, 0, 1}, {2, 3, 0, 1}}},
      {"tile, scrolled a quarter",
       LineTextureMode::Tile,
       1.0f,
       0.25f,
       {{0, 0.75f, 0.25f, 1}, {0.75f, 1.75f, 0, 1}, {1.75f, 2.75f, 0, 1}, {2.75f, 3, 0, 0.25f}}},
      {"tile, two repeats a unit",
       LineTextureMode::Tile,
       2.0f,
       0.0f,
       {{0, 0.5f, 0, 1}, {0.5f, 1, 0, 1}, {1, 1.5f, 0, 1}, {1.5f, 2, 0, 1}, {2, 2.5f, 0, 1}, {2.5f, 3, 0, 1}}},
      {"tile, scrolled backwards",
       LineTextureMode::Tile,
       1.0f,
       -0.5f,
       {{0, 0.5f, 0.5f, 1}, {0.5f, 1.5f, 0, 1}, {1.5f, 2.5f, 0, 1}, {2.5f, 3, 0, 0.5f}}},
      {"stretch once", LineTextureMode::Stretch, 1.0f, 0.0f, {{0, 3, 0, 1}}},
      {"stretch twice, scrolled",
       LineTextureMode::Stretch,
       2.0f,
       0.5f,
       {{0, 0.75f, 0.5f, 1}, {0.75f, 2.25f, 0, 1}, {2.25f, 3, 0, 0.5f}}},
  };
  for (const Case& c : cases) {
    LineRenderer* line = MakeLine({{0, 0}, {3, 0}});
    line->textureMode = c.mode;
    line->textureScale = c.scale;
    line->textureOffset = c.offset;
    Build(*line);
    const std::vector<Quad> quads = Quads(vertices);
    ASSERT_EQ(quads.size(), c.expected.size()) << c.name;
    EXPECT_EQ(indices.size(), quads.size() * 6) << c.name;
    for (size_t i = 0; i < quads.size(); ++i) {
      EXPECT_NEAR(quads[i].x0, c.expected[i].x0, kTolerance) << c.name << " quad " << i;
      EXPECT_NEAR(quads[i].x1, c.expected[i].x1, kTolerance) << c.name << " quad " << i;
      EXPECT_NEAR(quads[i].u0, c.expected[i].u0, kTolerance) << c.name << " quad " << i;
      EXPECT_NEAR(quads[i].u1, c.expected[i].u1, kTolerance) << c.name << " quad " << i;
    }
    // Bottom on the right of the direction of travel, top on the left, v from 0 to 1.
    EXPECT_NEAR(vertices[0].position.y, -0.1f, kTolerance) << c.name;
    EXPECT_NEAR(vertices[3].position.y, 0.1f, kTolerance) << c.name;
    EXPECT_EQ(vertices[0].uv.y, 0.0f);
    EXPECT_EQ(vertices[3].uv.y, 1.0f);
    scene.DestroyImmediate(&line->Obj());
  }
}

TEST_F(LineTest, ScrollingAWholeRepeatGivesTheSameStrip) {
  LineRenderer* line = MakeLine({{0, 0}, {1.3f, 0.4f}, {2, -1}});
  line->textureMode = LineTextureMode::Tile;
  line->textureOffset = 0.3f;
  Build(*line);
  const std::vector<Vertex> before = vertices;
  line->textureOffset = 1.3f;
  Build(*line);
  ASSERT_EQ(vertices.size(), before.size());
  for (size_t i = 0; i < vertices.size(); ++i) {
    EXPECT_NEAR(vertices[i].uv.x, before[i].uv.x, kTolerance) << i;
    EXPECT_LT(glm::distance(vertices[i].position, before[i].position), kTolerance) << i;
  }
}

TEST_F(LineTest, JoinsAreMitredAndLocalLinesFollowTheirObject) {
  LineRenderer* line = MakeLine({{0, 0}, {1, 0}, {1, 1}});
  line->Obj().SetPosition(glm::vec2{5.0f, 0.0f});
  line->Obj().SetLocalScale({2.0f, 2.0f, 1.0f});
  Build(*line);
  // The corner at local (1, 0) is world (7, 0); the inner edge (left of travel) cuts the corner
  // and the outer one reaches out diagonally, both by half the scaled width.
  const float half = 0.2f;
  bool innerFound = false, outerFound = false;
  for (const Vertex& v : vertices) {
    innerFound |= glm::distance(v.position, glm::vec2{7.0f - half, half}) < kTolerance;
    outerFound |= glm::distance(v.position, glm::vec2{7.0f + half, -half}) < kTolerance;
  }
  EXPECT_TRUE(innerFound);
  EXPECT_TRUE(outerFound);
}

TEST_F(LineTest, AClosedBeltRoundsItsRepeatsSoTheSeamMatches) {
  LineRenderer* line = MakeLine({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
  line->loop = true;
  line->textureMode = LineTextureMode::Tile;
  line->textureScale = 1.1f;  // 4.4 repeats round the 4-unit square: four are drawn
  Build(*line);
  const std::vector<Quad> quads = Quads(vertices);
  ASSERT_EQ(quads.size(), 4u);
  for (const Quad& quad : quads) {
    EXPECT_NEAR(quad.u0, 0.0f, kTolerance);
    EXPECT_NEAR(quad.u1, 1.0f, kTolerance);
  }
  // The last piece ends where the first began, on both edges.
  const size_t last = vertices.size() - 4;
  EXPECT_LT(glm::distance(vertices[last + 1].position, vertices[0].position), kTolerance);
  EXPECT_LT(glm::distance(vertices[last + 2].position, vertices[3].position), kTolerance);
}

TEST_F(LineTest, WidthAndColourRunAlongTheLine) {
  LineRenderer* line = MakeLine({{0, 0}, {4, 0}});
  line->widthCurve = CurveField({{0.0f, 0.4f}, {1.0f, 0.0f}});
  line->colorGradient = GradientField({{0.0f, Color{1, 0, 0, 1}}, {1.0f, Color{0, 0, 1, 0}}});
  line->textureMode = LineTextureMode::Tile;  // cut at each unit
  Build(*line);
  ASSERT_EQ(vertices.size(), 16u);
  const Vertex& quarterTop = vertices[3 + 4];  // top at the start of the second piece, x = 1
  EXPECT_NEAR(quarterTop.position.x, 1.0f, kTolerance);
  EXPECT_NEAR(quarterTop.position.y, 0.15f, kTolerance);  // half of 0.3
  EXPECT_NEAR(quarterTop.color.r, 0.75f, kTolerance);
  EXPECT_NEAR(quarterTop.color.b, 0.25f, kTolerance);
  EXPECT_NEAR(quarterTop.color.a, 0.75f, kTolerance);
}

}  // namespace
}  // namespace engine::test
