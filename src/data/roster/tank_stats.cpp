/*
 * Turns a base stat into its value at a level by walking the full bands of ten levels, with the
 * stat methods and the rarity overload all ending in one formula.
 */
#include "data/roster/tank_stats.h"

#include "data/config/band_list.h"
#include "data/config/config_stats.h"
#include "data/numbers.h"

namespace {

constexpr float kPerMille = 1000.0f;
constexpr int kBandLevels = 10;

}  // namespace

float BandStepFactor(const data::config::BandList& milestoneRates, int j) {
  if (milestoneRates.Within(j)) return data::AsFloat(milestoneRates.At(j)) / kPerMille;
  return data::AsFloat(j) / 10.0f + 1.0f;
}

// Starting d at minus gain(0) makes level 1 equal base. With base 1000, gains of 10 and step
// factor 1, level 12 ends with d 80, acc 80, last 1000 and 2 × 10 for the open band: 1180. Gains
// are truncated before they are multiplied, so moving the truncation changes results. levelRates
// is also read at index level / 10, one past the loop.
int BandFormula(int base, int level, const data::config::BandList& levelRates,
                const data::config::BandList& milestoneRates) {
  const float b = data::AsFloat(base);
  auto gain = [&](int j) { return data::TruncToInt(data::AsFloat(levelRates.At(j)) / kPerMille * b); };
  const int bands = level / kBandLevels;
  int64_t d = -static_cast<int64_t>(gain(0));
  int64_t acc = 0;
  int64_t last = base;
  for (int j = 0; j < bands; ++j) {
    d += 9 * static_cast<int64_t>(gain(j));
    const int64_t h = data::TruncToInt(BandStepFactor(milestoneRates, j) * b);
    acc += d + h - base;
    last = h;
  }
  return data::SaturateToInt(d + acc + static_cast<int64_t>(level % kBandLevels) * gain(bands) + last);
}

int BandFormula(int base, int level, Rality rality) {
  return BandFormula(base, level, ConfigStats::LevelRates(rality), ConfigStats::MilestoneRates(rality));
}

int TankStats::CalculatorDmg(int level, Rality rality) const { return BandFormula(tankDmg, level, rality); }

int TankStats::CalculatorHp(int level, Rality rality) const { return BandFormula(tankHp, level, rality); }
