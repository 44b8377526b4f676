/*
 * Checks which asset folders a program gets, judged by where its executable lies. Each test lays
 * out real folders under a scratch directory, puts an empty file in the program's place and
 * compares the list returned, whose order matters as well as its contents.
 */
#include "app/asset_roots.h"

#include <gtest/gtest.h>

#include <fstream>
#include <random>

namespace {

namespace fs = std::filesystem;

// A scratch folder with a build tree, a source tree and an install prefix side by side.
class AssetRootsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The random suffix keeps test processes running side by side out of each other's folders,
    // which matters because TearDown deletes the whole tree.
    scratch = fs::temp_directory_path() / ("treadline-roots-" + std::to_string(std::random_device()()));
    fs::create_directories(scratch);
    tree = {scratch / "build", scratch / "source" / "assets"};
    fs::create_directories(tree.binaryDir);
    // The build folder gets no "assets" here; a test that wants generated assets adds them itself.
    fs::create_directories(tree.sourceAssets);
  }
  void TearDown() override { fs::remove_all(scratch); }

  fs::path Program(const fs::path& folder) {
    fs::create_directories(folder);
    std::ofstream(folder / "treadline") << "";
    return folder / "treadline";
  }

  fs::path scratch;
  app::BuildTree tree;
};

TEST_F(AssetRootsTest, BuildTreeReadsGeneratedThenCheckedIn) {
  fs::create_directories(tree.binaryDir / "assets");
  EXPECT_EQ(app::FindAssetRoots(Program(tree.binaryDir), tree),
            (std::vector<fs::path>{tree.binaryDir / "assets", tree.sourceAssets}));
}

TEST_F(AssetRootsTest, BuildTreeBeforeTheAssetBuildReadsCheckedIn) {
  EXPECT_EQ(app::FindAssetRoots(Program(tree.binaryDir), tree), (std::vector<fs::path>{tree.sourceAssets}));
}

TEST_F(AssetRootsTest, BuildTreeReachedThroughALinkIsStillTheBuildTree) {
  fs::create_directory_symlink(tree.binaryDir, scratch / "link");
  Program(tree.binaryDir);
  // The path through the link differs in spelling from binaryDir, so comparing the text alone
  // would not recognise the build tree.
  EXPECT_EQ(app::FindAssetRoots(scratch / "link" / "treadline", tree), (std::vector<fs::path>{tree.sourceAssets}));
}

TEST_F(AssetRootsTest, InstalledProgramReadsOnlyItsShareFolder) {
  const fs::path prefix = scratch / "prefix";
  fs::create_directories(prefix / "share" / "treadline");
  // The share folder is found relative to the program, from bin across to share/treadline. The
  // source assets exist too, yet must not be listed.
  EXPECT_EQ(app::FindAssetRoots(Program(prefix / "bin"), tree),
            (std::vector<fs::path>{prefix / "share" / "treadline"}));
}

TEST_F(AssetRootsTest, NothingFoundIsEmpty) {
  EXPECT_TRUE(app::FindAssetRoots(Program(scratch / "elsewhere" / "bin"), tree).empty());
}

TEST(AssetRoots, TheRunningProgramIsFound) {
  const fs::path self = app::ExecutablePath("ignored");
  EXPECT_TRUE(self.is_absolute());
  // Tied to the name of the test executable: renaming that target means changing this line.
  EXPECT_EQ(self.filename(), "app_tests");
}

}  // namespace
