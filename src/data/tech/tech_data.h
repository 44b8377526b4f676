#pragma once
// The tech tree: a fixed, ordered list of techs that the player buys one after another with gold.
// Each tech needs a military rank and adds a bonus of one kind; the bonus size comes from the
// ConfigStats formulas over the tech's level. Bought flags and the last bought position are plain
// settings; purchases happen strictly in list order, so positions 0..lastActiveTechIndex are the
// bought techs and the sums read no flags.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/fields.h"

ENGINE_ENUM(TypeTech, int32_t, Hp = 0, Damage = 1, BossDame = 2, Defence = 3)

class TechData {
 public:
  /// The table's resource path.
  static constexpr std::string_view kPath = "tables/tech.json";

  class TechDataInfo {
   public:
    /// Bought: read true only when 1 is stored; writes the given number.
    bool isActive() const;
    void SetIsActive(int value);
    /// The player's military rank index has reached the tech's level.
    bool isUnlock() const;
    /// "tech{0}_{1}_active": the kind's name and the level (techDamage_3_active).
    std::string ActiveKey() const;

    void Describe(engine::Fields& fields);

    int32_t level = 0;  // military rank index needed, and the level of the bonus formula
    std::string descKey;
    std::string tileKey;
    std::string bgSpr;
    std::string icSpr;
    std::string disIcSpr;
    TypeTech typeTech = TypeTech::Hp;
    int32_t price = 0;  // gold
    int32_t value = 0;  // not read
  };

  /// The tree of the game's tables.
  static TechData& Hub();

  static int lastActiveTechIndex();
  static void SetLastActiveTechIndex(int index);
  /// Stores the position before the first tech not bought (the last position when all are).
  void SetTechIndex();

  int SumDame() const;
  int SumHp() const;
  int SumDefend() const;
  float SumDameBoss() const;

  void Describe(engine::Fields& fields) { fields("allDataInfos", allDataInfos); }

  std::vector<TechDataInfo> allDataInfos;
};
