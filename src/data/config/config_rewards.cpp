// The battle rewards and upgrade prices of ConfigStats. Divisions of two whole numbers are whole
// divisions unless a fraction is named; products with fractions are single precision.

#include <algorithm>

#include "data/config/band_list.h"
#include "data/config/config_stats.h"
#include "data/numbers.h"
#include "data/roster/tank_stats.h"

namespace {

using data::AsFloat;
using data::TruncToInt;

constexpr float kPerMille = 1000.0f;
constexpr int kBandLevels = 10;
constexpr float kNormalShare = 0.75f;
constexpr float kEasyShare = 0.5f;
constexpr int kBossLevelEvery = 4;
constexpr int kGemsBossLevel = 15;
constexpr int kGemsLevel = 10;

// The extra gems of a rarity's very last upgrade level.
int LastLevelGemBonus(int level, Rality rality) {
  if (rality == Rality::A && level == 70) return 45;
  if (rality == Rality::S && level == 85) return 50;
  if (rality == Rality::SSS && level == 100) return 60;
  return 0;
}

// Gold factor of band j when the rate list has no entry for it: j / (25e + 3) + 1 as a fraction,
// with e = min((j − 2) / 2, 30) as a whole division toward zero.
float GoldBandFactor(const data::config::BandList& rates, int j) {
  if (rates.Within(j)) return AsFloat(rates.At(j)) / kPerMille;
  const int e = std::min((j - 2) / 2, 30);
  return AsFloat(j) / AsFloat(25 * e + 3) + 1.0f;
}

data::config::BandList GoldPerLevel() { return data::config::BandList::ParseOr(ConfigStats::goldInMileStone(), "20"); }
data::config::BandList GoldRates() {
  return data::config::BandList::ParseOr(ConfigStats::goldRateInMileStone(), "1000");
}

}  // namespace

int ConfigStats::GetGoldPassLevel(int level, ELevelDiff diff) {
  const int base = defaultGoldPass();
  const data::config::BandList gold = GoldPerLevel();
  const data::config::BandList rates = GoldRates();
  const int bands = level / kBandLevels;
  int64_t a = -static_cast<int64_t>(gold.At(0));
  int64_t acc = 0;
  float c = 1.0f;
  for (int j = 0; j < bands; ++j) {
    a += 9 * static_cast<int64_t>(gold.At(j));
    c = GoldBandFactor(rates, j);
    acc += a + TruncToInt(c * AsFloat(base)) - base;
  }
  const int goldPass = data::SaturateToInt(a + acc + static_cast<int64_t>(level % kBandLevels) * gold.At(bands) +
                                           TruncToInt(c * AsFloat(base)));
  if (diff == ELevelDiff::HARD) return goldPass;
  if (diff == ELevelDiff::NORMAL) return TruncToInt(AsFloat(goldPass) * kNormalShare);
  return TruncToInt(AsFloat(goldPass) * kEasyShare);
}

int ConfigStats::GetNewGoldPassLevel(int level) {
  // The tank stat band over the level gold: the gain per level of band j is its gold entry, the
  // step factor its rate (or j / 10 + 1 past the rate list), on the base level gold.
  const int base = defaultGoldPass();
  const data::config::BandList gold = GoldPerLevel();
  const data::config::BandList rates = GoldRates();
  const int bands = level / kBandLevels;
  int64_t d = -static_cast<int64_t>(gold.At(0));
  int64_t acc = 0;
  int64_t last = base;
  for (int j = 0; j < bands; ++j) {
    d += 9 * static_cast<int64_t>(gold.At(j));
    const int64_t h = TruncToInt(BandStepFactor(rates, j) * AsFloat(base));
    acc += d + h - base;
    last = h;
  }
  return data::SaturateToInt(d + acc + static_cast<int64_t>(level % kBandLevels) * gold.At(bands) + last);
}

int ConfigStats::GetGemPassLevel(int level) { return level % kBossLevelEvery == 0 ? kGemsBossLevel : kGemsLevel; }

int ConfigStats::GetEvolveCardLevel(int level) { return defaultEvolveCard() + level / levelAddEvolveCard() - 3; }

int ConfigStats::GetGoldPassBossLevel(int chestCount) {
  constexpr int kFirstStep = 225;
  constexpr int kEarlyChests = 10;
  constexpr int kLateGrowthCap = 200;
  int64_t step = kFirstStep;
  int64_t total = 0;
  for (int i = 1; i <= chestCount; ++i) {
    if (i <= kEarlyChests)
      step += 25 * ((i - 1) / 5 + 1);
    else
      step += std::min(50 * ((i - 1) / 5), kLateGrowthCap);
    total += step;
  }
  return data::SaturateToInt(total);
}

int ConfigStats::GetGemPassBossLevel(int chestCount) {
  int64_t total = 0;
  for (int k = 1; k <= chestCount; ++k) total += 1 + (k - 1) / 8;
  return data::SaturateToInt(total);
}

int ConfigStats::GetGoldPassSurvival(int wave) { return data::SaturateToInt(400 * static_cast<int64_t>(wave)); }

int ConfigStats::GetGemPassSurvival(int wave) { return 5 * (wave / 3); }

int ConfigStats::GetTankUpgradeGold(int level, Rality rality) {
  const data::config::BandList upgrade = data::config::BandList::ParseOr(goldUpgradeInMileStone(), "25");
  const int bands = level / kBandLevels;
  int64_t s = 0;
  for (int k = 1; k <= bands - 1; ++k) s += 27 * static_cast<int64_t>(k) * upgrade.At(k);
  if (level >= kBandLevels) s += 3 * static_cast<int64_t>(bands) * (level % kBandLevels) * upgrade.At(bands);
  return data::SaturateToInt(s + GetDefaultGoldUpgrade(rality) +
                             static_cast<int64_t>(goldUpgradeLevel()) * (level - 1));
}

int ConfigStats::GetTankUpgradeGem(int level, Rality rality) {
  return data::SaturateToInt(static_cast<int64_t>(LastLevelGemBonus(level, rality)) + GetDefaultGemUpgrade(rality) +
                             static_cast<int64_t>(GetGemUpgradeMilestone(rality)) * (level / 5 - 1));
}

int ConfigStats::GetDroneUpgradeGold(int level, Rality rality) {
  return data::SaturateToInt(3 * static_cast<int64_t>(GetTankUpgradeGold(level, rality)));
}

int ConfigStats::GetDroneUpgradeGem(int level, Rality rality) {
  const int64_t inner = static_cast<int64_t>(LastLevelGemBonus(level, rality)) + GetDefaultGemUpgrade(rality) +
                        static_cast<int64_t>(level / 5) * GetGemUpgradeMilestone(rality);
  return data::SaturateToInt(2 * inner);
}
