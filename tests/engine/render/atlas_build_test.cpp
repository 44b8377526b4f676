// The atlas tool, run as the build runs it, on small sets written here.

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "engine/render/image.h"
#include "render_test_support.h"

namespace engine::test {
namespace {

using Json = nlohmann::json;

struct ToolRun {
  int status = 0;
  std::string output;
};

ToolRun RunTool(const TempDir& dir, const std::string& set) {
  const std::filesystem::path log = dir.path / "tool.log";
  const std::string command = "\"" + AtlasTool().string() + "\" --set " + set + " --source \"" +
                              (dir.path / "art" / set).string() + "\" --output \"" + (dir.path / "out").string() +
                              "\" > \"" + log.string() + "\" 2>&1";
  ToolRun run;
  run.status = std::system(command.c_str());
  std::ifstream in(log);
  std::stringstream text;
  text << in.rdbuf();
  run.output = text.str();
  return run;
}

Json ReadIndex(const TempDir& dir, const std::string& set) {
  std::ifstream in(dir.path / "out" / (set + ".json"));
  return Json::parse(in);
}

std::string Svg(int width, int height, const std::string& body) {
  return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(width) + "\" height=\"" +
         std::to_string(height) + "\">" + body + "</svg>";
}

// A solid red part, one with a pivot marker, one with a slice marker, and one that is half
// transparent: the cases that exercise packing, markers and edges.
void WriteMixedSet(const TempDir& dir) {
  dir.Write("art/mixed/solid.svg", Svg(10, 6, R"(<rect width="10" height="6" fill="#ff0000"/>)"));
  dir.Write("art/mixed/marked.svg", Svg(20, 10, R"(<rect width="20" height="10" fill="#0000ff"/>
      <circle id="pivot" cx="15" cy="2" r="1" fill="#ff00ff"/>)"));
  dir.Write("art/mixed/sliced.svg", Svg(30, 30, R"(<rect width="30" height="30" fill="#00ff00"/>
      <rect id="slice" x="5" y="10" width="15" height="10" fill="#ff00ff"/>)"));
  dir.Write("art/mixed/half.svg", Svg(8, 8, R"(<rect width="4" height="8" fill="#00ff00"/>)"));
}

TEST(AtlasBuild, IndexHoldsEveryPartWithPivotAndSlice) {
  TempDir dir;
  WriteMixedSet(dir);
  const ToolRun run = RunTool(dir, "mixed");
  ASSERT_EQ(run.status, 0) << run.output;
  const Json index = ReadIndex(dir, "mixed");

  ASSERT_EQ(index["sprites"].size(), 4u);
  for (const char* part : {"solid", "marked", "sliced", "half"}) EXPECT_TRUE(index["sprites"].contains(part)) << part;

  // Default scale 2: texels are twice the SVG's pixels, the size stays in SVG pixels.
  const Json& marked = index["sprites"]["marked"];
  EXPECT_EQ(marked["rect"][2], 40);
  EXPECT_EQ(marked["rect"][3], 20);
  EXPECT_FLOAT_EQ(marked["size"][0].get<float>(), 20.0f);
  EXPECT_FLOAT_EQ(marked["size"][1].get<float>(), 10.0f);
  // Marker centre (15, 2) from the top-left of a 20 x 10 part; pivots run y up.
  EXPECT_FLOAT_EQ(marked["pivot"][0].get<float>(), 0.75f);
  EXPECT_FLOAT_EQ(marked["pivot"][1].get<float>(), 0.8f);
  EXPECT_FLOAT_EQ(index["sprites"]["solid"]["pivot"][0].get<float>(), 0.5f);
  EXPECT_FLOAT_EQ(index["sprites"]["solid"]["pivot"][1].get<float>(), 0.5f);
  EXPECT_FALSE(index["sprites"]["solid"].contains("slice"));
  // Only a part without a see-through texel is marked opaque.
  EXPECT_EQ(index["sprites"]["solid"].value("opaque", false), true);
  EXPECT_FALSE(index["sprites"]["half"].contains("opaque"));

  // Slice rectangle x 5..20, y 10..20 in a 30 x 30 part: left, bottom, right, top.
  const Json& slice = index["sprites"]["sliced"]["slice"];
  EXPECT_FLOAT_EQ(slice[0].get<float>(), 5.0f);
  EXPECT_FLOAT_EQ(slice[1].get<float>(), 10.0f);
  EXPECT_FLOAT_EQ(slice[2].get<float>(), 10.0f);
  EXPECT_FLOAT_EQ(slice[3].get<float>(), 10.0f);
}

TEST(AtlasBuild, SpritesArePaddedExtrudedAndMarkersNotDrawn) {
  TempDir dir;
  WriteMixedSet(dir);
  ASSERT_EQ(RunTool(dir, "mixed").status, 0);
  const Json index = ReadIndex(dir, "mixed");
  ASSERT_EQ(index["pages"].size(), 1u);
  std::string error;
  const auto page = Image::Load((dir.path / "out" / index["pages"][0]["file"].get<std::string>()).string(), &error);
  ASSERT_TRUE(page) << error;
  EXPECT_EQ(page->width, index["pages"][0]["width"]);

  constexpr int kExtrude = 2;
  constexpr int kPadding = 2;
  // Each sprite with its extruded ring, which must stay clear of every other one by the padding.
  struct Box {
    int x0, y0, x1, y1;
  };
  std::vector<Box> boxes;
  for (const auto& [name, sprite] : index["sprites"].items()) {
    const Json& rect = sprite["rect"];
    boxes.push_back({rect[0].get<int>() - kExtrude, rect[1].get<int>() - kExtrude,
                     rect[0].get<int>() + rect[2].get<int>() + kExtrude,
                     rect[1].get<int>() + rect[3].get<int>() + kExtrude});
    // Even texels, so the half copy keeps every sprite on whole texels.
    EXPECT_EQ(rect[0].get<int>() % 2, 0) << name;
    EXPECT_EQ(rect[1].get<int>() % 2, 0) << name;
    EXPECT_GE(boxes.back().x0, kPadding) << name;
    EXPECT_GE(boxes.back().y0, kPadding) << name;
    EXPECT_LE(boxes.back().x1, page->width) << name;
    EXPECT_LE(boxes.back().y1, page->height) << name;
  }
  for (size_t i = 0; i < boxes.size(); ++i) {
    for (size_t j = i + 1; j < boxes.size(); ++j) {
      const bool apart = boxes[i].x1 + kPadding <= boxes[j].x0 || boxes[j].x1 + kPadding <= boxes[i].x0 ||
                         boxes[i].y1 + kPadding <= boxes[j].y0 || boxes[j].y1 + kPadding <= boxes[i].y0;
      EXPECT_TRUE(apart) << "sprites " << i << " and " << j << " closer than the padding";
    }
  }
  // Outside the boxes the page is empty; nowhere is the magenta of the markers.
  for (int y = 0; y < page->height; ++y) {
    for (int x = 0; x < page->width; ++x) {
      const Color texel = page->At(x, y);
      ASSERT_FALSE(texel.r > 0.9f && texel.b > 0.9f && texel.g < 0.1f && texel.a > 0.0f) << x << "," << y;
      bool inside = false;
      for (const Box& box : boxes) inside |= x >= box.x0 && x < box.x1 && y >= box.y0 && y < box.y1;
      if (!inside) {
        ASSERT_EQ(texel.a, 0.0f) << "padding texel " << x << "," << y << " is not empty";
      }
    }
  }

  // The solid red part repeats its edge into the extruded ring.
  const Json& solid = index["sprites"]["solid"]["rect"];
  const int sx = solid[0].get<int>();
  const int sy = solid[1].get<int>();
  EXPECT_EQ(page->At(sx - 1, sy - 1), Color::FromBytes(255, 0, 0, 255));
  EXPECT_EQ(page->At(sx + solid[2].get<int>(), sy + 3), Color::FromBytes(255, 0, 0, 255));

  // Beside the visible half of "half", transparent texels carry its green, not black: the
  // renderer blends straight alpha, and filtering would mix black into the edge.
  const Json& half = index["sprites"]["half"]["rect"];
  const Color beside = page->At(half[0].get<int>() + 8, half[1].get<int>() + 4);
  EXPECT_EQ(beside.a, 0.0f);
  EXPECT_GT(beside.g, 0.9f);
}

TEST(AtlasBuild, PagesAreCutToTheirSpritesWithAHalfCopy) {
  TempDir dir;
  WriteMixedSet(dir);
  ASSERT_EQ(RunTool(dir, "mixed").status, 0);
  const Json index = ReadIndex(dir, "mixed");
  const Json& entry = index["pages"][0];
  std::string error;
  const auto page = Image::Load((dir.path / "out" / entry["file"].get<std::string>()).string(), &error);
  ASSERT_TRUE(page) << error;
  const auto half = Image::Load((dir.path / "out" / entry["half"].get<std::string>()).string(), &error);
  ASSERT_TRUE(half) << error;
  // The page holds its four cells (part, ring and padding) with little to spare, where rounding
  // its sides up to powers of two would give 256x128.
  int cells = 0;
  for (const auto& [name, sprite] : index["sprites"].items()) {
    cells += (sprite["rect"][2].get<int>() + 6) * (sprite["rect"][3].get<int>() + 6);
  }
  EXPECT_LT(page->width * page->height, 2 * cells);
  EXPECT_EQ(page->width % 4, 0);
  EXPECT_EQ(page->height % 4, 0);
  EXPECT_EQ(half->width, page->width / 2);
  EXPECT_EQ(half->height, page->height / 2);

  // The solid part is red across its half-size rectangle and in the ring around it.
  const Json& solid = index["sprites"]["solid"]["rect"];
  const int x0 = solid[0].get<int>() / 2 - 1;
  const int y0 = solid[1].get<int>() / 2 - 1;
  const int x1 = (solid[0].get<int>() + solid[2].get<int>()) / 2;
  const int y1 = (solid[1].get<int>() + solid[3].get<int>()) / 2;
  for (int y = y0; y <= y1; ++y) {
    for (int x = x0; x <= x1; ++x) EXPECT_EQ(half->At(x, y), Color::FromBytes(255, 0, 0, 255)) << x << "," << y;
  }
  // Where "half" turns transparent the copy keeps its green and lets alpha fall, with no black.
  const Json& soft = index["sprites"]["half"]["rect"];
  const Color edge = half->At((soft[0].get<int>() + 6) / 2, (soft[1].get<int>() + 4) / 2);
  const Color beyond = half->At((soft[0].get<int>() + 8) / 2, (soft[1].get<int>() + 4) / 2);
  EXPECT_GT(edge.a, 0.9f);
  EXPECT_EQ(beyond.a, 0.0f);
  EXPECT_GT(beyond.g, 0.9f);
}

TEST(AtlasBuild, BigPartsGetPagesAndStandaloneImages) {
  TempDir dir;
  // Two parts too big to share a 2048 page, and one wider than any page.
  const std::string square = R"(<rect width="1030" height="1030" fill="#808080"/>)";
  dir.Write("art/big/one.svg", Svg(1030, 1030, square));
  dir.Write("art/big/two.svg", Svg(1030, 1030, square));
  dir.Write("art/big/banner.svg", Svg(2100, 20, R"(<rect width="2100" height="20" fill="#ffffff"/>)"));
  dir.Write("art/big/atlas.json", R"({"scale": 1})");
  const ToolRun run = RunTool(dir, "big");
  ASSERT_EQ(run.status, 0) << run.output;
  const Json index = ReadIndex(dir, "big");

  ASSERT_EQ(index["pages"].size(), 3u);
  std::set<int> squarePages{index["sprites"]["one"]["page"].get<int>(), index["sprites"]["two"]["page"].get<int>()};
  EXPECT_EQ(squarePages.size(), 2u);
  const Json& bannerPage = index["pages"][index["sprites"]["banner"]["page"].get<size_t>()];
  EXPECT_EQ(bannerPage["file"], "big/banner.png");
  EXPECT_EQ(bannerPage["width"], 2100);
  EXPECT_EQ(bannerPage["height"], 20);
  for (const Json& page : index["pages"]) {
    const auto image = Image::Load((dir.path / "out" / page["file"].get<std::string>()).string());
    ASSERT_TRUE(image) << page["file"];
    EXPECT_EQ(image->width, page["width"]);
    EXPECT_LE(image->width, 2100);
  }

  // Rebuilt with one part gone, the set leaves no stale page behind.
  std::filesystem::remove(dir.path / "art/big/two.svg");
  std::filesystem::remove(dir.path / "art/big/banner.svg");
  ASSERT_EQ(RunTool(dir, "big").status, 0);
  EXPECT_EQ(ReadIndex(dir, "big")["pages"].size(), 1u);
  EXPECT_FALSE(std::filesystem::exists(dir.path / "out" / "big"));
}

TEST(AtlasBuild, FaultsFailNamingTheFile) {
  struct Case {
    const char* file;
    const char* text;
    const char* named;  // what the message must name
  };
  const Case cases[] = {
      {"art/bad/broken.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"4\"><rect", "broken.svg"},
      {"art/bad/atlas.json", R"({"scale": 2, "padd": 3})", "padd"},
      {"art/bad/atlas.json", R"({"pageSize": 1000})", "pageSize"},
      {"art/bad/atlas.json", R"({"parts": {"missing": {"scale": 1}}})", "missing"},
  };
  for (const Case& test : cases) {
    TempDir dir;
    dir.Write("art/bad/fine.svg", Svg(4, 4, R"(<rect width="4" height="4"/>)"));
    dir.Write(test.file, test.text);
    const ToolRun run = RunTool(dir, "bad");
    EXPECT_NE(run.status, 0) << test.file;
    EXPECT_NE(run.output.find(test.named), std::string::npos) << run.output;
    EXPECT_FALSE(std::filesystem::exists(dir.path / "out" / "bad.json")) << test.file;
  }
}

TEST(AtlasBuild, PartScaleOverridesTheSet) {
  TempDir dir;
  dir.Write("art/scaled/sky.svg", Svg(100, 50, R"(<rect width="100" height="50" fill="#4080ff"/>)"));
  dir.Write("art/scaled/tree.svg", Svg(10, 20, R"(<rect width="10" height="20" fill="#206020"/>)"));
  dir.Write("art/scaled/atlas.json", R"({"scale": 3, "parts": {"sky": {"scale": 0.5}}})");
  ASSERT_EQ(RunTool(dir, "scaled").status, 0);
  const Json index = ReadIndex(dir, "scaled");
  EXPECT_EQ(index["sprites"]["sky"]["rect"][2], 50);
  EXPECT_EQ(index["sprites"]["tree"]["rect"][2], 30);
  // Both keep their size in SVG pixels, so the world sees no difference but sharpness.
  EXPECT_FLOAT_EQ(index["sprites"]["sky"]["size"][0].get<float>(), 100.0f);
  EXPECT_FLOAT_EQ(index["sprites"]["tree"]["size"][0].get<float>(), 10.0f);
}

}  // namespace
}  // namespace engine::test
