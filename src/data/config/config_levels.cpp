// The level and wave builders of ConfigStats: adventure, survival and boss-fight levels are not
// stored as enemy lists but built on demand from the balancing values.

#include <array>

#include "data/config/band_list.h"
#include "data/config/config_stats.h"
#include "data/numbers.h"
#include "data/roster/player_tank.h"
#include "engine/base/log.h"

namespace {

using data::AsFloat;
using data::TruncToInt;

// Adventure levels below this are the easy opening levels.
constexpr int kFirstBuiltLevel = 5;
// From this adventure level on, enemy stats are scaled up.
constexpr int kStrongLevel = 30;
constexpr float kStrongScale = 1.25f;
constexpr float kEasyScale = 0.75f;
constexpr int kSurvivalWaves = 99;
constexpr int kSurvivalEnemies = 3;
constexpr int kPerCent = 100;

struct MixBand {
  int lowestLevel;
  std::vector<Level::TypeSpawn> mix;
};

// The enemy mix by level, highest band first.
const std::vector<MixBand>& MixBands() {
  using T = TypeEnemy;
  // The rows must run from the highest level down, because GenEnemyRate takes the first one the
  // level reaches: level 17 passes 80 to 20 and stops at 16. In each row the numbers rise and end
  // at 100.
  static const std::vector<MixBand> bands = {
      {80, {{10, T::SMALL}, {55, T::MEDIUM}, {80, T::BIG}, {100, T::PLANE}}},
      {70, {{20, T::SMALL}, {45, T::MEDIUM}, {75, T::BIG}, {100, T::PLANE}}},
      {60, {{20, T::SMALL}, {45, T::MEDIUM}, {95, T::BIG}, {100, T::PLANE}}},
      {50, {{20, T::SMALL}, {45, T::MEDIUM}, {85, T::BIG}, {100, T::PLANE}}},
      {40, {{20, T::SMALL}, {50, T::MEDIUM}, {85, T::BIG}, {100, T::PLANE}}},
      {30, {{25, T::SMALL}, {55, T::MEDIUM}, {85, T::BIG}, {100, T::PLANE}}},
      {20, {{40, T::SMALL}, {65, T::MEDIUM}, {85, T::BIG}, {100, T::PLANE}}},
      {16, {{45, T::SMALL}, {80, T::MEDIUM}, {90, T::BIG}, {100, T::PLANE}}},
      {12, {{45, T::SMALL}, {80, T::MEDIUM}, {100, T::BIG}}},
      {8, {{60, T::SMALL}, {100, T::MEDIUM}}},
      {4, {{80, T::SMALL}, {100, T::MEDIUM}}},
  };
  return bands;
}

// How much the virtual survival level grows before wave k (from 1).
int SurvivalStep(int k) {
  // The steps add up to virtual levels 5, 10, 20, 30, 55, 80, 115, 150, 200 and 250 for the first
  // ten waves, then 315 for wave 11. k must be at least 1.
  constexpr std::array<int, 10> kFirstSteps = {5, 5, 10, 10, 25, 25, 35, 35, 50, 50};
  constexpr int kLaterStep = 65;
  return k <= static_cast<int>(kFirstSteps.size()) ? kFirstSteps[static_cast<size_t>(k - 1)] : kLaterStep;
}

TankStats Scaled(const TankStats& stats, float scale) {
  TankStats out;
  out.tankDmg = TruncToInt(AsFloat(stats.tankDmg) * scale);
  out.tankHp = TruncToInt(AsFloat(stats.tankHp) * scale);
  return out;
}

// (1 + rise / 100) × base, the rise taken as a whole number first.
int Grown(int base, int64_t rise) {
  return TruncToInt(AsFloat(base) * (1.0f + AsFloat(rise) / static_cast<float>(kPerCent)));
}

}  // namespace

// Level 1 opens with two enemies. From wave 3 on there are four, except at every fourth level,
// which stays at three.
int ConfigStats::EnemyInWave(int wave, int level) {
  if (wave == 1 && level == 1) return 2;
  if (wave >= 3 && level % 4 != 0) return 4;
  return 3;
}

// Builds one stat pair per enemy. Damage is the same for all slots, while HP grows by slot on top
// of the level and wave growth. With the default settings, level 5 wave 2 has damage 60 + 9 + 9 =
// 78 and HP 1000 + 300 + 150 = 1450, so its three slots get 1450, 1667 and 1885 HP.
std::vector<TankStats> ConfigStats::tankStatsInWave(int wave, int level) {
  const int bH = enemyBaseHp();
  const int bD = enemyBaseDmg();
  const float hpWave = enemyHpWaveMultiple();
  const int64_t dmg = static_cast<int64_t>(bD) +
                      TruncToInt(enemyDmgLevelMultiple() * AsFloat(static_cast<int64_t>(level - 1) * bD)) +
                      TruncToInt(ememyDmgWaveMultiple() * AsFloat(wave - 1) * AsFloat(bD));
  const int64_t hp = static_cast<int64_t>(bH) + TruncToInt(enemyHpLevelMultiple() * AsFloat(level - 1) * AsFloat(bH)) +
                     TruncToInt(hpWave * AsFloat(wave - 1) * AsFloat(bH));
  std::vector<TankStats> slots;
  const int count = EnemyInWave(wave, level);
  for (int i = 0; i < count; ++i) {
    TankStats stats;
    stats.tankDmg = data::SaturateToInt(dmg);
    stats.tankHp = data::SaturateToInt(hp + TruncToInt(hpWave * AsFloat(i) * AsFloat(hp)));
    slots.push_back(stats);
  }
  return slots;
}

void ConfigStats::GenEnemyRate(int level, Level::WaveData& wave) {
  for (const MixBand& band : MixBands()) {
    if (level >= band.lowestLevel) {
      wave.typeSpawns.insert(wave.typeSpawns.end(), band.mix.begin(), band.mix.end());
      return;
    }
  }
  // Levels below 4 match no row and get small enemies alone.
  wave.typeSpawns.push_back({kPerCent, TypeEnemy::SMALL});
}

// Serves every level below kFirstBuiltLevel, not just 1 and 2: two waves up to level 2, three
// after it. With the default settings the first tank of level 1 comes out at 45 damage and 750 HP.
Level ConfigStats::GetLevel_1_2(int level) {
  Level built;
  const int waves = level <= 2 ? 2 : 3;
  for (int w = 1; w <= waves; ++w) {
    Level::WaveData wave;
    for (const TankStats& slot : tankStatsInWave(w, level)) wave.listTank.push_back(Scaled(slot, kEasyScale));
    wave.typeSpawns.push_back({kPerCent, TypeEnemy::SMALL});
    built.listWave.push_back(std::move(wave));
  }
  return built;
}

Level ConfigStats::currentLevel(int level, ELevelDiff diff) {
  if (level < kFirstBuiltLevel) return GetLevel_1_2(level);
  Level built;
  const int waves = static_cast<int>(diff) + 2;
  const float scale = level < kStrongLevel ? 1.0f : kStrongScale;
  for (int w = 1; w <= waves; ++w) {
    Level::WaveData wave;
    const std::vector<TankStats> slots = tankStatsInWave(w, level);
    engine::Log::Debug("level {} wave {}: {} enemies", level, w, slots.size());
    for (const TankStats& slot : slots) wave.listTank.push_back(Scaled(slot, scale));
    GenEnemyRate(level, wave);
    built.listWave.push_back(std::move(wave));
  }
  return built;
}

Level ConfigStats::survivalLevel() {
  Level built;
  int virtualLevel = 0;
  for (int k = 1; k <= kSurvivalWaves; ++k) {
    virtualLevel += SurvivalStep(k);
    Level::WaveData wave;
    // The wave argument stays 1, so all growth comes from the virtual level.
    const std::vector<TankStats> slots = tankStatsInWave(1, virtualLevel);
    // Needs at least three slots. EnemyInWave gives two only for wave 1 of level 1, and the
    // virtual level starts at 5.
    wave.listTank.assign(slots.begin(), slots.begin() + kSurvivalEnemies);
    GenEnemyRate(virtualLevel, wave);
    built.listWave.push_back(std::move(wave));
  }
  return built;
}

Level ConfigStats::bossLevel(int /*level*/) {
  // The spawner replaces the empty slot with the boss's stats of its first turn.
  Level built;
  Level::WaveData wave;
  wave.listTank.push_back(TankStats{});
  built.listWave.push_back(std::move(wave));
  return built;
}

TankStats ConfigStats::CalculatorBossStats(int levelBoss) {
  TankStats stats;
  const int64_t n = levelBoss - 1;
  // Level 1 is the base, 100 damage and 8000 HP; level 2 gives 120 and 11200.
  stats.tankDmg = Grown(100, 20 * n);
  stats.tankHp = Grown(8000, 40 * n);
  return stats;
}

TankStats ConfigStats::CalculatorStatsBossMode(int turn) {
  TankStats stats;
  const int64_t t = turn - 1;
  stats.tankDmg = Grown(75, 20 * t);
  // HP grows with the square of the turns past the first, damage in a straight line: turn 3 gives
  // 2600 HP and 105 damage.
  stats.tankHp = Grown(1000, 40 * t * t);
  return stats;
}

int ConfigStats::CalculatorHpCastle(int level, Rality rality) {
  // The mean base damage of the rarity's models; a roster without one gives a castle of 0.
  float sum = 0.0f;
  int count = 0;
  for (const Tank& tank : PlayerTank::Hub().playerTank) {
    if (tank.rality != rality) continue;
    sum += AsFloat(tank.stats.tankDmg);
    ++count;
  }
  const float m = count > 0 ? sum / AsFloat(count) : 0.0f;

  const data::config::BandList rates = LevelRates(rality);
  const data::config::BandList milestones = MilestoneRates(rality);
  // Rates are thousandths of the mean m, truncated per level before they add up.
  auto gain = [&](int j) { return static_cast<int64_t>(TruncToInt(AsFloat(rates.At(j)) / 1000.0f * m)); };
  const int bands = level / 10;
  // Starting one gain below zero cancels the first level's share. With m = 100 and a rate of 25
  // the gain is 2, so level 1 gives 20 × 100 = 2000 and level 5 gives 20 × 108 = 2160.
  int64_t d = -gain(0);
  float acc = 0.0f;
  float last = m;
  for (int j = 0; j < bands; ++j) {
    d += 9 * gain(j);
    const float h = m * BandStepFactor(milestones, j);
    // acc sums how far each full band ends above m; d runs on through the bands, so earlier gains
    // count again in later ones.
    acc = acc + (h + AsFloat(d) - m);
    last = h;
  }
  const int64_t tail = d + static_cast<int64_t>(level % 10) * gain(bands);
  return TruncToInt(20.0f * (acc + (last + AsFloat(tail))));
}
