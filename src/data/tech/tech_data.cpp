/*
 * Keeps the tech tree's progress in Prefs and sums the bonuses of bought techs. Each tech has its
 * own flag, but the sums go by the stored last position alone. A changed flag therefore affects
 * them only once SetTechIndex or SetLastActiveTechIndex has stored a matching position.
 */
#include "data/tech/tech_data.h"

#include "data/config/config_stats.h"
#include "data/military/military_rank.h"
#include "data/tables/game_tables.h"
#include "engine/storage/prefs.h"

namespace {

constexpr const char* kLastActiveKey = "lastActiveTechIndex";

}  // namespace

bool TechData::TechDataInfo::isActive() const { return engine::Prefs().GetInt(ActiveKey(), 0) == 1; }

void TechData::TechDataInfo::SetIsActive(int value) { engine::Prefs().SetInt(ActiveKey(), value); }

bool TechData::TechDataInfo::isUnlock() const { return MilitaryRankSO::Hub().CurrentMilitaryRankLevel() >= level; }

// Kind and level are the whole identity: two techs sharing both would share one flag, and changing
// either in the table detaches the flag already stored.
std::string TechData::TechDataInfo::ActiveKey() const {
  return "tech" + *DescribeEnum(typeTech).NameOf(static_cast<int64_t>(typeTech)) + "_" + std::to_string(level) +
         "_active";
}

void TechData::TechDataInfo::Describe(engine::Fields& fields) {
  fields("level", level)("descKey", descKey)("tileKey", tileKey)("bgSpr", bgSpr)("icSpr", icSpr);
  fields("disIcSpr", disIcSpr)("typeTech", typeTech)("price", price)("value", value);
}

TechData& TechData::Hub() { return data::tables::GameTables::Get().tech; }

int TechData::lastActiveTechIndex() { return engine::Prefs().GetInt(kLastActiveKey, -1); }

void TechData::SetLastActiveTechIndex(int index) { engine::Prefs().SetInt(kLastActiveKey, index); }

void TechData::SetTechIndex() {
  // Stops at the first gap: flags 1, 1, 0, 1 store position 1, so the fourth tech adds no bonus.
  // An unbought first tech or an empty list stores -1.
  for (size_t i = 0; i < allDataInfos.size(); ++i) {
    if (!allDataInfos[i].isActive()) {
      SetLastActiveTechIndex(static_cast<int>(i) - 1);
      return;
    }
  }
  SetLastActiveTechIndex(static_cast<int>(allDataInfos.size()) - 1);
}

namespace {

// The bonus of kind K summed over the bought positions 0..lastActiveTechIndex.
template <class Value, class Formula>
Value SumOf(const std::vector<TechData::TechDataInfo>& techs, TypeTech kind, Formula formula) {
  Value sum{};
  // The clamp keeps a position stored for a longer table in range: 9 with five techs becomes 4.
  // The default -1 skips the loop, and casting before subtracting makes an empty list give -1 too.
  const int last = std::min(TechData::lastActiveTechIndex(), static_cast<int>(techs.size()) - 1);
  for (int i = 0; i <= last; ++i) {
    const TechData::TechDataInfo& tech = techs[static_cast<size_t>(i)];
    if (tech.typeTech == kind) sum += formula(tech.level);
  }
  return sum;
}

}  // namespace

int TechData::SumDame() const {
  return SumOf<int>(allDataInfos, TypeTech::Damage, [](int lv) { return ConfigStats::GetDamageTech(lv); });
}
int TechData::SumHp() const {
  return SumOf<int>(allDataInfos, TypeTech::Hp, [](int lv) { return ConfigStats::GetHpTech(lv); });
}
int TechData::SumDefend() const {
  return SumOf<int>(allDataInfos, TypeTech::Defence, [](int lv) { return ConfigStats::GetDefendTech(lv); });
}
float TechData::SumDameBoss() const {
  return SumOf<float>(allDataInfos, TypeTech::BossDame, [](int lv) { return ConfigStats::GetBossDameTech(lv); });
}
