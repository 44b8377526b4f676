/*
 * Checks the builders that turn a level number and difficulty into waves of enemy tanks, for
 * campaign, survival and boss levels. Many expectations are built from tankStatsInWave and
 * GenEnemyRate, the plain stats and the enemy mix, with the scaling a level adds repeated in the
 * test. Wave numbers passed to tankStatsInWave count from 1, while listWave is indexed from 0.
 */
#include <gtest/gtest.h>

#include "data/config/config_stats.h"
#include "engine/storage/prefs.h"

namespace {

class LevelBuildersTest : public ::testing::Test {
 protected:
  LevelBuildersTest() { engine::Prefs().DeleteAll(); }
  ~LevelBuildersTest() override { engine::Prefs().DeleteAll(); }
};

bool HasKind(const Level::WaveData& wave, TypeEnemy type) {
  for (const Level::TypeSpawn& spawn : wave.typeSpawns) {
    if (spawn.type == type) return true;
  }
  return false;
}

TEST_F(LevelBuildersTest, WaveStatsOfTheWorkedExample) {
  // The three slots share their damage and differ in HP. The figures fit steps of 15 percent of
  // the first slot, cut to whole numbers: 1825 × 1.15 = 2098.75 and 1825 × 1.3 = 2372.5.
  const std::vector<TankStats> slots = ConfigStats::tankStatsInWave(2, 10);
  ASSERT_EQ(slots.size(), 3u);
  for (const TankStats& slot : slots) EXPECT_EQ(slot.tankDmg, 90);
  EXPECT_EQ(slots[0].tankHp, 1825);
  EXPECT_EQ(slots[1].tankHp, 2098);
  EXPECT_EQ(slots[2].tankHp, 2372);
}

TEST_F(LevelBuildersTest, TheFirstLevelIsTheEasyBuild) {
  const Level level = ConfigStats::currentLevel(1, ELevelDiff::EASY);
  ASSERT_EQ(level.listWave.size(), 2u);
  EXPECT_EQ(level.listWave[0].listTank.size(), 2u);
  EXPECT_EQ(level.listWave[1].listTank.size(), 3u);
  const std::vector<TankStats> plain = ConfigStats::tankStatsInWave(2, 1);
  for (size_t i = 0; i < plain.size(); ++i) {
    // The product is formed in single precision and then truncated, exactly as written here;
    // rounding, or scaling in another type, could be off by one.
    EXPECT_EQ(level.listWave[1].listTank[i].tankHp, static_cast<int>(static_cast<float>(plain[i].tankHp) * 0.75f));
    EXPECT_EQ(level.listWave[1].listTank[i].tankDmg, static_cast<int>(static_cast<float>(plain[i].tankDmg) * 0.75f));
  }
  for (const Level::WaveData& wave : level.listWave) {
    ASSERT_EQ(wave.typeSpawns.size(), 1u);
    EXPECT_EQ(wave.typeSpawns[0].rate, 100);
    EXPECT_EQ(wave.typeSpawns[0].type, TypeEnemy::SMALL);
  }
}

TEST_F(LevelBuildersTest, WavesAndCountsFollowDifficultyAndLevel) {
  const Level eight = ConfigStats::currentLevel(8, ELevelDiff::HARD);
  ASSERT_EQ(eight.listWave.size(), 5u);
  for (const Level::WaveData& wave : eight.listWave) EXPECT_EQ(wave.listTank.size(), 3u);
  const Level nine = ConfigStats::currentLevel(9, ELevelDiff::HARD);
  ASSERT_EQ(nine.listWave.size(), 5u);
  EXPECT_EQ(nine.listWave[1].listTank.size(), 3u);
  // The fourth tank appears from the third wave on at level 9, while level 8 still has three in
  // each of its waves.
  for (size_t w = 2; w < 5; ++w) EXPECT_EQ(nine.listWave[w].listTank.size(), 4u);
  EXPECT_EQ(ConfigStats::currentLevel(9, ELevelDiff::NONE).listWave.size(), 2u);
  EXPECT_EQ(ConfigStats::GetLevel_1_2(3).listWave[2].listTank.size(), 4u);
}

TEST_F(LevelBuildersTest, StatsGrowAQuarterFromLevelThirty) {
  // The two levels on either side of the threshold: 29 keeps the plain stats and 30 is the first
  // to get 1.25 times as much.
  for (int levelNumber : {29, 30}) {
    const Level level = ConfigStats::currentLevel(levelNumber, ELevelDiff::NORMAL);
    const std::vector<TankStats> plain = ConfigStats::tankStatsInWave(3, levelNumber);
    const float scale = levelNumber < 30 ? 1.0f : 1.25f;
    for (size_t i = 0; i < plain.size(); ++i) {
      EXPECT_EQ(level.listWave[2].listTank[i].tankHp, static_cast<int>(static_cast<float>(plain[i].tankHp) * scale));
    }
  }
}

TEST_F(LevelBuildersTest, AircraftJoinTheMixAtLevelSixteen) {
  Level::WaveData fifteen, sixteen, eighty;
  ConfigStats::GenEnemyRate(15, fifteen);
  ConfigStats::GenEnemyRate(16, sixteen);
  ConfigStats::GenEnemyRate(80, eighty);
  EXPECT_FALSE(HasKind(fifteen, TypeEnemy::PLANE));
  EXPECT_TRUE(HasKind(sixteen, TypeEnemy::PLANE));
  ASSERT_EQ(eighty.typeSpawns.size(), 4u);
  // Rates are not separate shares, since 10 and 100 in one mix would exceed the whole. The last
  // entry carries 100, as does the single entry of the first level.
  EXPECT_EQ(eighty.typeSpawns[0].rate, 10);
  EXPECT_EQ(eighty.typeSpawns[3].rate, 100);
}

TEST_F(LevelBuildersTest, SurvivalWavesUseTheVirtualLevel) {
  const Level run = ConfigStats::survivalLevel();
  ASSERT_EQ(run.listWave.size(), 99u);
  struct Case {
    size_t wave;
    int virtualLevel;
  };
  // Survival stats come from wave 1 of a much higher campaign level, for example level 250 for the
  // tenth wave. Wave 99 is the last one and sits at index 98.
  for (const Case& c : {Case{5, 55}, Case{10, 250}, Case{99, 6035}}) {
    const Level::WaveData& wave = run.listWave[c.wave - 1];
    const std::vector<TankStats> expected = ConfigStats::tankStatsInWave(1, c.virtualLevel);
    ASSERT_EQ(wave.listTank.size(), 3u);
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(wave.listTank[i].tankHp, expected[i].tankHp) << "wave " << c.wave;
    Level::WaveData mix;
    ConfigStats::GenEnemyRate(c.virtualLevel, mix);
    // Only the number of enemy kinds is compared here, not which kinds they are or their rates.
    EXPECT_EQ(wave.typeSpawns.size(), mix.typeSpawns.size());
  }
}

TEST_F(LevelBuildersTest, BossFormulas) {
  const Level boss = ConfigStats::bossLevel(7);
  ASSERT_EQ(boss.listWave.size(), 1u);
  EXPECT_EQ(boss.listWave[0].listTank.size(), 1u);
  // A boss wave holds one tank and no mix of enemy kinds, so code that walks typeSpawns must cope
  // with an empty list.
  EXPECT_TRUE(boss.listWave[0].typeSpawns.empty());

  struct Case {
    int n, dmg, hp;
  };
  for (const Case& c : {Case{1, 100, 8000}, Case{5, 180, 20800}}) {
    const TankStats stats = ConfigStats::CalculatorBossStats(c.n);
    EXPECT_EQ(stats.tankDmg, c.dmg) << "boss " << c.n;
    EXPECT_EQ(stats.tankHp, c.hp) << "boss " << c.n;
  }
  // These figures fit damage of 75 + 15 × (n − 1) and HP of 1000 + 400 × (n − 1)². For turn 5 that
  // is 75 + 60 = 135 and 1000 + 400 × 16 = 7400.
  for (const Case& c : {Case{1, 75, 1000}, Case{2, 90, 1400}, Case{3, 105, 2600}, Case{5, 135, 7400}}) {
    const TankStats stats = ConfigStats::CalculatorStatsBossMode(c.n);
    EXPECT_EQ(stats.tankDmg, c.dmg) << "turn " << c.n;
    EXPECT_EQ(stats.tankHp, c.hp) << "turn " << c.n;
  }
}

}  // namespace
