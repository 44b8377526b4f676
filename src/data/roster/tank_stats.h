#pragma once
// The base battle numbers of a tank model, drone model or generated enemy, and the band formula
// that turns a base number into the number at a level. Each band of ten levels has its own gain
// per level and its own step at the band's start, both read from the rarity's two rate lists
// (thousandths, ConfigStats). Below level 10 the result is base + (L − 1) × g(0).
//
// All products with fractions are single precision in the written order: base 1500, rarity D,
// level 40 is 7325 (doubles would give 7327).

#include <cstdint>

#include "data/config/rality.h"
#include "engine/core/fields.h"

namespace data::config {
class BandList;
}

struct TankStats {
  int32_t tankDmg = 0;        // base damage
  int32_t tankHp = 0;         // base HP
  float tankAtkSpeed = 0.0f;  // attack speed shown in the garage

  /// The band formula on tankDmg.
  int CalculatorDmg(int level, Rality rality) const;
  /// The band formula on tankHp.
  int CalculatorHp(int level, Rality rality) const;

  void Describe(engine::Fields& fields) { fields("tankDmg", tankDmg)("tankHp", tankHp)("tankAtkSpeed", tankAtkSpeed); }
};

/// The band formula for any base, with the rate lists of the rarity.
int BandFormula(int base, int level, Rality rality);
/// The same over given lists (R: gain per level, M: step factor per band, both in thousandths).
int BandFormula(int base, int level, const data::config::BandList& levelRates,
                const data::config::BandList& milestoneRates);
/// The step factor f(j) of band j: M(j) / 1000 within M, else j / 10 + 1.
float BandStepFactor(const data::config::BandList& milestoneRates, int j);

/// The commander-mode card numbers of a model.
struct TankStatsCommander {
  float timeSpawnTank = 0.0f;  // cooldown of the card after a spawn, seconds
  int32_t manaSpawn = 20;      // mana a spawn costs, 0..255 (a byte in the match record)
  int32_t manaDrop = 5;        // mana the other side gains when the unit is destroyed, 0..255
  float rateHp = 1.0f;
  float rateDamage = 1.0f;
  float rateSpeed = 1.0f;
  float ratedelayAttack = 1.0f;

  void Describe(engine::Fields& fields) {
    fields("timeSpawnTank", timeSpawnTank)("manaSpawn", manaSpawn)("manaDrop", manaDrop)("rateHp", rateHp);
    fields("rateDamage", rateDamage)("rateSpeed", rateSpeed)("ratedelayAttack", ratedelayAttack);
  }
};
