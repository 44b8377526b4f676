/*
 * Turns the adventure star total into a row of the rank table by scanning from the last row down,
 * and localises the names of rows.
 */
#include "data/military/military_rank.h"

#include "data/lang/mutil_language.h"
#include "data/level/level_diff_group.h"
#include "data/tables/game_tables.h"
#include "data/tables/gift_fields.h"

namespace data::military {

std::string MilitaryRank::getMilitaryName() const {
  return MutilLanguage::getStringWithKeyNormal(militaryName, militaryName);
}

void MilitaryRank::Describe(engine::Fields& fields) {
  BData::Describe(fields);
  fields("militaryName", militaryName)("militaryIcon", militaryIcon)("requireStar", requireStar)("buffDame", buffDame);
  data::tables::DescribeGifts(fields, "rewardDailys", rewardDailys);
}

}  // namespace data::military

MilitaryRankSO& MilitaryRankSO::Hub() { return data::tables::GameTables::Get().militaryRanks; }

int MilitaryRankSO::StarTotal() { return LevelDiffGroup::AdventureStarTotal(); }

const data::military::MilitaryRank* MilitaryRankSO::CurrentMilitaryRank() const {
  // CurrentMilitaryRankLevel gives 0 for an empty table too, so this check must come before the
  // indexing.
  if (militaryRank.empty()) return nullptr;
  return &militaryRank[static_cast<size_t>(CurrentMilitaryRankLevel())];
}

int MilitaryRankSO::CurrentMilitaryRankLevel() const {
  const int stars = StarTotal();
  // With rows needing 0, 10 and 25 stars, 25 stars give index 1 and 26 give index 2.
  for (int i = Length() - 1; i >= 0; --i) {
    if (militaryRank[static_cast<size_t>(i)].requireStar < stars) return i;
  }
  return 0;
}
