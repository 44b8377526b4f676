#pragma once
// The difficulty table and the stars of levels. Every level can be won at three difficulties; the
// highest won on a level is kept per mode and level and counts as its stars. The star total of a
// mode is counted once from the stored difficulties (back-filling EASY for earlier levels without
// one), then kept in the plain setting "star_total" and moved by every rise.

#include <cstdint>
#include <string>

#include "data/game_mode.h"
#include "data/level/level_diff.h"
#include "data/tables/basedata/b_data.h"

/// One difficulty of a mode: multipliers of the adventure enemies' damage and health.
class LevelDiff : public master::generic::data::basedata::BData<ELevelDiff> {
 public:
  void Describe(engine::Fields& fields) {
    BData::Describe(fields);
    fields("buffDameRate", buffDameRate)("buffHpRate", buffHpRate);
  }

  float buffDameRate = 1.0f;
  float buffHpRate = 1.0f;
};

/// The difficulties of one mode, and the stored passed difficulties of that mode's levels.
class LevelDiffGroup : public master::generic::data::basedata::BDataGroup<LevelDiff, ELevelDiff, GameMode> {
 public:
  static constexpr const char* keyLevelDiff = "level_diff_pass";
  static constexpr const char* kStarTotalKey = "star_total";

  /// "level_diff_pass" + mode name + "_" + level: level_diff_passADVENTURE_5.
  std::string PassKey(int32_t level) const;
  /// The highest difficulty passed (0 when none); a level below the current one with nothing
  /// stored counts as passed at EASY, which is stored.
  int32_t DiffPassedLevel(int32_t level);
  /// Stores diff as passed; a rise moves the star total by the difference.
  void UnLockNextLevelDiff(int32_t level, ELevelDiff diff);
  void PassLevelDiff(int32_t level, ELevelDiff diff);
  void UnlockPrevLevelDiff(int32_t level);
  /// Stars of the levels min..max, stopping at the first level above the current one.
  int32_t SumStar(int32_t min, int32_t max);
  /// The kept star total; counted over levels 1..600 and kept on first use. The arguments are not used.
  int32_t GetStarTotal(int32_t min, int32_t max);
  void AddStarTotal(int32_t val);

  /// The star total of adventure, as the rank and the profile record show it.
  static int32_t AdventureStarTotal();
};

class LevelDiffCtrl
    : public master::generic::data::basedata::BDataCtrl<LevelDiffGroup, LevelDiff, ELevelDiff, GameMode> {};
