/*
 * Runs the tool that fills a boss table from two text files, one number a line. ReadFromTheFile
 * parses the files and makes the rows; WriteData puts the numbers in, either half a second later
 * or when a test calls it. The files must be in the working folder before the read.
 */
#include "core/framework/test_read_write_txt.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "data/boss/boss_data.h"
#include "engine/core/scene.h"
#include "save/temp_data_folder.h"

namespace {

/// Runs the test inside a fresh folder, since the tool reads relative to the working folder.
class WorkingFolder {
 public:
  // The old folder is saved in the initializer, before the body changes it.
  explicit WorkingFolder(const std::filesystem::path& path) : old(std::filesystem::current_path()) {
    std::filesystem::current_path(path);
  }
  // Declared after the TempDataFolder in each test, so it is destroyed first and the process has
  // left the folder by the time that object goes.
  ~WorkingFolder() { std::filesystem::current_path(old); }

 private:
  std::filesystem::path old;
};

// The temporary stream closes at the end of the statement, so the file is complete before the tool
// opens it.
void Write(const std::string& name, const std::string& text) { std::ofstream(name) << text; }

TEST(TestReadWriteTxtTest, FillsBossRowsHalfASecondAfterReading) {
  TempDataFolder folder;
  WorkingFolder inside(folder.path);
  // Mixed line endings: the carriage return after 1000 must not spoil the number.
  Write("DataBossHealth.txt", "1000\r\n2500\n4000\n");
  Write("DataBossDamage.txt", "30\n45\n60\n");
  engine::Scene scene;
  scene.MakeCurrent();
  BossStats table;
  auto* tool = scene.CreateObject("tool")->AddComponent<Test_Read_WriteTxt>();
  tool->bossStats = &table;

  tool->ReadFromTheFile();
  ASSERT_EQ(table.bossStatsDatas.size(), 3u);
  EXPECT_EQ(table.bossStatsDatas[0].heath, 0);  // written only after the delay
  // At 60 ticks a second, 30 make the half second and one more carries it past.
  for (int tick = 0; tick < 31; ++tick) scene.Tick();

  // Levels go up in fours with the row: row 0 is level 4, row 2 is level 12.
  EXPECT_EQ(table.bossStatsDatas[0].Level, "Level 4 Boss 1");
  EXPECT_EQ(table.bossStatsDatas[1].Level, "Level 8 Boss 2");
  EXPECT_EQ(table.bossStatsDatas[2].Level, "Level 12 Boss 3");
  EXPECT_EQ(table.bossStatsDatas[1].heath, 2500);
  EXPECT_EQ(table.bossStatsDatas[2].damage, 60);
}

TEST(TestReadWriteTxtTest, ExtraDamageLinesFindNoRow) {
  TempDataFolder folder;
  WorkingFolder inside(folder.path);
  Write("DataBossHealth.txt", "700\n");
  // The health file sets the number of rows, so the 20 has nowhere to go and must not add one.
  Write("DataBossDamage.txt", "10\n20\n");
  engine::Scene scene;
  scene.MakeCurrent();
  BossStats table;
  auto* tool = scene.CreateObject("tool")->AddComponent<Test_Read_WriteTxt>();
  tool->bossStats = &table;
  tool->ReadFromTheFile();
  // Called directly, which skips the delay.
  tool->WriteData();
  ASSERT_EQ(table.bossStatsDatas.size(), 1u);
  EXPECT_EQ(table.bossStatsDatas[0].damage, 10);
  EXPECT_EQ(table.bossStatsDatas[0].heath, 700);
}

TEST(TestReadWriteTxtTest, ALineThatIsNoNumberIsRefused) {
  TempDataFolder folder;
  WorkingFolder inside(folder.path);
  Write("DataBossHealth.txt", "700\nlots\n");
  Write("DataBossDamage.txt", "10\n");
  engine::Scene scene;
  scene.MakeCurrent();
  BossStats table;
  auto* tool = scene.CreateObject("tool")->AddComponent<Test_Read_WriteTxt>();
  tool->bossStats = &table;
  EXPECT_THROW(tool->ReadFromTheFile(), std::invalid_argument);
}

}  // namespace
