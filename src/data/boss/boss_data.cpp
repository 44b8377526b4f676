/*
 * Gives access to the boss tables held by GameTables, loads boss skeletons from asset files, and
 * keeps the claim flags of the rank rewards in the player preferences. A reward's progress and its
 * claim flag are separate: IsComplete compares experience, while IsClaim and Claim touch only the
 * stored flag.
 */
#include "data/boss/boss_data.h"

#include "data/hub/data_manager.h"
#include "data/store/player_prefs_base.h"
#include "data/tables/game_tables.h"
#include "data/tables/gift_fields.h"
#include "engine/anim/skeleton_loader.h"
#include "engine/base/log.h"
#include "engine/core/assets.h"

namespace {

std::string ClaimKey(int id) { return "boss_reward_data_claim_" + std::to_string(id); }

}  // namespace

std::shared_ptr<const engine::SkeletonData> BossData::bossSkeletonData() const {
  const std::string file = bossSkeletonDir + ".skel.json";
  const std::optional<std::string> text = engine::Assets::ReadText(file);
  // A file that cannot be read gives null without a log line; only a failed parse is logged.
  if (!text) return nullptr;
  engine::SkeletonLoadResult loaded = engine::LoadSkeletonData(*text, file);
  if (!loaded) engine::Log::Error("{}", loaded.error);
  return loaded.data;
}

BossTank& BossTank::Hub() { return data::tables::GameTables::Get().bossTank; }

BossStats& BossStats::Hub() { return data::tables::GameTables::Get().bossStats; }

const BossStatData* BossStats::ForBoss(int n) const {
  // Boss 1 reads row 0. With 10 rows, 0 and 11 both give null.
  return n >= 1 && n <= static_cast<int>(bossStatsDatas.size()) ? &bossStatsDatas[static_cast<size_t>(n - 1)] : nullptr;
}

bool BossRewardData::IsComplete() const { return DataManager::ExpBossMode() >= requireExp; }

// A key never written reads as 1, so new rows need no setup to be claimable.
bool BossRewardData::IsClaim(int id) { return mygame::sdk::PlayerPrefsBase::Instance().getInt(ClaimKey(id), 1) == 1; }

void BossRewardData::Claim(int id) { mygame::sdk::PlayerPrefsBase::Instance().setInt(ClaimKey(id), 0); }

void BossRewardData::Describe(engine::Fields& fields) {
  fields("rankIcon", rankIcon)("requireExp", requireExp);
  data::tables::DescribeGifts(fields, "allGift", allGift);
}

BossRewardTable& BossRewardTable::Hub() { return data::tables::GameTables::Get().bossRewards; }
