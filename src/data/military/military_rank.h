#pragma once
// The military rank: the player's rank follows from the star total of adventure levels 1 to 600.
// Each rank has a name (also its text key), an icon, a damage bonus shown on the rank list and a
// daily reward of gold and gems, claimable once a day at the current rank. The tech tree unlocks a
// tech when the current rank's index reaches the tech's level.
//
// Two readings of "reached" differ on purpose: CurrentMilitaryRank needs more stars than a rank's
// requireStar, while the rank list treats a rank as reached from exactly requireStar stars.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/gift_data.h"
#include "data/tables/basedata/b_data.h"
#include "engine/core/fields.h"

ENGINE_ENUM(EMilitaryRank, int32_t, NONE = 0, CADET = 1, PRIVATE = 2, PROVATE_FIRST_CLASS = 3, CORPORAL = 4,
            SERGEANT = 5, STAFF_SERGEANT = 6, SERGEANT_FIRST_CLASS = 7, MASTER_SERGEANT = 8, SECOND_LIEUTENANT = 9,
            FIRST_LIEUTENANT = 10, CAPTAIN = 11, MAJOR = 12, LIEUTENANT_COLONEL = 13, COLONEL = 14,
            BRIGADIER_GENNERAL = 15, MAJOR_GENNERAL = 16, LIEUTENANT_GENNERAL = 17, GENNERAL = 18, MARSHAL = 19)

namespace data::military {

/// One rank row.
class MilitaryRank : public master::generic::data::basedata::BData<EMilitaryRank> {
 public:
  /// The localised name; the name itself when the text table has none.
  std::string getMilitaryName() const;

  void Describe(engine::Fields& fields);

  std::string militaryName;            // also the text key of the name
  std::string militaryIcon;            // sprite
  int32_t requireStar = 0;             // star total at which the rank begins
  int32_t buffDame = 0;                // damage bonus in percent, shown on the rank list
  std::vector<GiftData> rewardDailys;  // one GOLD and one GEM entry
};

}  // namespace data::military

/// The rank table, rows in ascending order of requireStar.
class MilitaryRankSO {
 public:
  static constexpr std::string_view kPath = "tables/military_ranks.json";

  /// The table of the game's tables.
  static MilitaryRankSO& Hub();

  /// The star total that ranks are measured by: adventure levels 1 to 600.
  static int StarTotal();

  /// Scanning from the last row to the first, the first row whose requireStar is strictly below
  /// the star total; the first row when none is. Nullptr for an empty table.
  const data::military::MilitaryRank* CurrentMilitaryRank() const;
  /// The index of that row by the same rule; 0 when none is.
  int CurrentMilitaryRankLevel() const;
  int Length() const { return static_cast<int>(militaryRank.size()); }

  void Describe(engine::Fields& fields) { fields("militaryRank", militaryRank); }

  std::vector<data::military::MilitaryRank> militaryRank;
};

/// The keyed group of the rank rows; the game does not read it.
class MinitaryRankGroup
    : public master::generic::data::basedata::BDataGroup<data::military::MilitaryRank, EMilitaryRank, int32_t> {};

/// A record of the rank controller; it has no fields.
class MilitaryRankInfo {};

/// Holds rank records that the game does not read.
class MilitaryRankCtrl {
 public:
  std::vector<MilitaryRankInfo> initMilitaryInfos;
};
