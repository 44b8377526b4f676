/*
 * Runs the tool that fills the boss table from two text files, one number a line. Reading sizes
 * the table at once, while the values are written by WriteData, either after a delay that the
 * scene's ticks run down or by a direct call.
 */
#include "data/boss/test_read_write_txt.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "../../framework/save/temp_data_folder.h"
#include "data/boss/boss_data.h"
#include "engine/core/scene.h"

namespace {

/// Runs the test inside a fresh folder, since the tool reads relative to the working folder.
class WorkingFolder {
 public:
  explicit WorkingFolder(const std::filesystem::path& path) : old(std::filesystem::current_path()) {
    std::filesystem::current_path(path);
  }
  ~WorkingFolder() { std::filesystem::current_path(old); }

 private:
  std::filesystem::path old;
};

/// The tool on a scene, reading the two files written with these lines into its boss table.
class TestReadWriteTxtTest : public ::testing::Test {
 protected:
  void Files(const std::string& health, const std::string& damage) {
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // tool reads it.
    std::ofstream("DataBossHealth.txt") << health;
    std::ofstream("DataBossDamage.txt") << damage;
    scene.MakeCurrent();
    tool = scene.CreateObject("tool")->AddComponent<Test_Read_WriteTxt>();
    tool->bossStats = &table;
  }

  TempDataFolder folder;
  // Declared after folder because it needs its path; destroyed before it, so the process has left
  // the folder by then.
  WorkingFolder inside{folder.path};
  engine::Scene scene;
  BossStats table;
  Test_Read_WriteTxt* tool = nullptr;
};

TEST_F(TestReadWriteTxtTest, FillsBossRowsHalfASecondAfterReading) {
  // The first line ends in a carriage return as well, which must not spoil the number.
  Files("1000\r\n2500\n4000\n", "30\n45\n60\n");

  tool->ReadFromTheFile();
  ASSERT_EQ(table.bossStatsDatas.size(), 3u);
  EXPECT_EQ(table.bossStatsDatas[0].heath, 0);  // written only after the delay
  // Half a second is 30 ticks, plus one to be past it.
  for (int tick = 0; tick < 31; ++tick) scene.Tick();

  EXPECT_EQ(table.bossStatsDatas[0].Level, "Level 4 Boss 1");
  EXPECT_EQ(table.bossStatsDatas[1].Level, "Level 8 Boss 2");
  EXPECT_EQ(table.bossStatsDatas[2].Level, "Level 12 Boss 3");
  EXPECT_EQ(table.bossStatsDatas[1].heath, 2500);
  EXPECT_EQ(table.bossStatsDatas[2].damage, 60);
}

TEST_F(TestReadWriteTxtTest, ExtraDamageLinesFindNoRow) {
  // The health lines set the number of rows, so the second damage value is dropped.
  Files("700\n", "10\n20\n");
  tool->ReadFromTheFile();
  tool->WriteData();
  ASSERT_EQ(table.bossStatsDatas.size(), 1u);
  EXPECT_EQ(table.bossStatsDatas[0].damage, 10);
  EXPECT_EQ(table.bossStatsDatas[0].heath, 700);
}

TEST_F(TestReadWriteTxtTest, ALineThatIsNoNumberIsRefused) {
  Files("700\nlots\n", "10\n");
  EXPECT_THROW(tool->ReadFromTheFile(), std::invalid_argument);
}

}  // namespace
