// Sprites and skeletons as assets: known from the atlas index and the skeleton file alone, with
// no renderer anywhere, so the asset check fails on a sprite that is not there.

#include "engine/drawing/sprite_asset.h"

#include <gtest/gtest.h>

#include "drawing_test_support.h"
#include "engine/anim/skeleton_data.h"
#include "engine/base/log.h"
#include "engine/core/template.h"
#include "engine/drawing/sprite_renderer.h"

namespace engine::test {
namespace {

// Writes small atlas, template and skeleton files into a temporary folder, points the asset roots
// at it and asks for assets by name. The fixture sets the roots before each test and empties them
// afterwards, as they are shared by the whole program. Tests of broken files announce the error to
// the log first, then look for the file and field in the first one logged.
constexpr const char* kIndex = R"({"set": "fx", "pages": [{"file": "fx.png", "width": 64, "height": 64}],
  "sprites": {"spark": {"page": 0, "rect": [1, 1, 20, 10], "size": [10, 5], "pivot": [0.25, 0.5]},
              "frame": {"page": 0, "rect": [30, 1, 16, 16], "size": [8, 8], "pivot": [0.5, 0.5],
                        "slice": [2, 3, 2, 3]}}})";

class SpriteAssetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root.Write("atlas/fx.json", kIndex);
    Assets::SetRoots({root.path});
  }
  // Runs before the fixture's members are destroyed, so the roots no longer name the folder when
  // its TempDir goes.
  void TearDown() override { Assets::SetRoots({}); }
  TempDir root;
};

TEST_F(SpriteAssetTest, ExistsReadsTheAtlasIndexWithoutARenderer) {
  struct Case {
    const char* name;
    bool exists;
  };
  // A name is a set and a sprite joined by a slash. The false cases cover an unknown sprite, an
  // unknown set, no set at all, and either half left empty.
  const Case cases[] = {{"fx/spark", true}, {"fx/frame", true}, {"fx/none", false}, {"other/spark", false},
                        {"spark", false},   {"fx/", false},     {"/spark", false}};
  for (const Case& c : cases) EXPECT_EQ(Assets::Exists<SpriteAsset>(c.name), c.exists) << c.name;

  const std::shared_ptr<SpriteAsset> spark = Assets::Load<SpriteAsset>("fx/spark");
  ASSERT_TRUE(spark);
  EXPECT_EQ(spark->name, "fx/spark");
  // The size comes from the index's size field, not from the 20 x 10 rect.
  EXPECT_EQ(spark->entry.size, glm::vec2(10.0f, 5.0f));
  EXPECT_EQ(spark->entry.pivot, glm::vec2(0.25f, 0.5f));
  EXPECT_FALSE(spark->entry.hasSlice);
  const std::shared_ptr<SpriteAsset> frame = Assets::Load<SpriteAsset>("fx/frame");
  ASSERT_TRUE(frame);
  EXPECT_TRUE(frame->entry.hasSlice);
  EXPECT_FLOAT_EQ(frame->entry.slice.bottom, 3.0f);
}

TEST_F(SpriteAssetTest, ATemplateNamingAMissingSpriteFailsWithItsFileAndField) {
  root.Write("templates/Good.json", R"({"SpriteRenderer": {"sprite": "fx/spark"}})");
  root.Write("templates/Bad.json", R"({"children": {"Flash": {"SpriteRenderer": {"sprite": "fx/flsh"}}}})");
  EXPECT_TRUE(Assets::Load<Template>("Good"));

  const std::vector<std::string> errors = CheckAllTemplates();
  // Exactly one error shows that the good template adds none, and the assert guards the reads of
  // errors[0] below.
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("templates/Bad.json"), std::string::npos) << errors[0];
  EXPECT_NE(errors[0].find("SpriteRenderer.sprite"), std::string::npos) << errors[0];
  EXPECT_NE(errors[0].find("fx/flsh"), std::string::npos) << errors[0];
}

TEST_F(SpriteAssetTest, ABrokenIndexIsAnErrorThatNamesTheFile) {
  Log::ExpectErrors(true);
  // One number stands where width and height are expected. Exists answers false, and the reason is
  // found in the log alone.
  root.Write("atlas/bad.json", R"({"sprites": {"spark": {"size": [1]}}})");
  EXPECT_FALSE(Assets::Exists<SpriteAsset>("bad/spark"));
  EXPECT_NE(Log::FirstError().find("atlas/bad.json: sprites.spark.size: expected [width, height]"), std::string::npos)
      << Log::FirstError();
}

TEST_F(SpriteAssetTest, SkeletonsLoadFromTheirFolderAndABrokenOneNamesFileAndField) {
  // Replaces the fixture's roots with two: the source assets hold the turret, the temporary folder
  // takes the broken skeleton written below.
  Assets::SetRoots({root.path, SourceAssets()});
  const std::shared_ptr<SkeletonAsset> turret = Assets::Load<SkeletonAsset>("Test/Turret");
  ASSERT_TRUE(turret);
  EXPECT_NE(turret->data->FindAnimation("Shoot"), nullptr);
  EXPECT_FALSE(Assets::Exists<SkeletonAsset>("Test/Nobody"));

  Log::ExpectErrors(true);
  root.Write("skeletons/Test/Broken.json", R"({"bones": [{"name": "Root", "x": "left"}]})");
  EXPECT_FALSE(Assets::Exists<SkeletonAsset>("Test/Broken"));
  EXPECT_NE(Log::FirstError().find("skeletons/Test/Broken.json: bones[0].x"), std::string::npos) << Log::FirstError();
}

}  // namespace
}  // namespace engine::test
