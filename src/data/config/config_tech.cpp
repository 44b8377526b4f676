// The tech bonuses of ConfigStats, by the tech's level.

#include "data/config/config_stats.h"
#include "data/tech/tech_data.h"

int ConfigStats::GetHpTech(int lv) { return 20 * lv + 100; }

int ConfigStats::GetDamageTech(int lv) { return 10 * lv + 50; }

// Each level adds 0.5 to a base of 1.0, so level 3 gives 2.5.
float ConfigStats::GetBossDameTech(int lv) { return 0.5f * static_cast<float>(lv) + 1.0f; }

int ConfigStats::GetDefendTech(int lv) { return 5 * lv + 5; }

float ConfigStats::GetTechInf(int lv, TypeTech typeTech) {
  switch (typeTech) {
    case TypeTech::Hp: return static_cast<float>(GetHpTech(lv));
    case TypeTech::BossDame: return GetBossDameTech(lv);
    case TypeTech::Defence: return static_cast<float>(GetDefendTech(lv));
    // Every other type, even a number the enum does not name, gets the damage bonus, so a new tech
    // needs its own case.
    default: return static_cast<float>(GetDamageTech(lv));
  }
}
