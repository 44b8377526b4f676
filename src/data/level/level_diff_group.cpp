/*
 * Saves the difficulty passed on each level, a number that doubles as its stars, and keeps a
 * running star total beside it. Level records go through PlayerPrefsBase, the total through
 * engine::Prefs. The first GetStarTotal sums the levels and stores the result; after that
 * AddStarTotal adds the gain of each raised record.
 */
#include "data/level/level_diff_group.h"

#include "data/config/config_stats.h"
#include "data/player/game_res.h"
#include "data/store/player_prefs_base.h"
#include "engine/storage/prefs.h"

namespace {

using mygame::sdk::PlayerPrefsBase;

int32_t CurrentLevel() { return mygame::sdk::GameRes::GetLevel(mygame::sdk::Level_type::Normal); }

}  // namespace

std::string LevelDiffGroup::PassKey(int32_t level) const {
  // The enumerator's name is part of the saved key, so renaming one loses its records. NameOf's
  // result is dereferenced unchecked, so groupType must be a named value.
  return std::string(keyLevelDiff) + *DescribeEnum(groupType).NameOf(static_cast<int64_t>(groupType)) + "_" +
         std::to_string(level);
}

int32_t LevelDiffGroup::DiffPassedLevel(int32_t level) {
  const int32_t stored = PlayerPrefsBase::Instance().getInt(PassKey(level), 0);
  // This read can write: a level below the current one counts as passed, so a missing record is
  // saved as EASY.
  if (stored == 0 && level < CurrentLevel()) {
    UnLockNextLevelDiff(level, ELevelDiff::EASY);
    return static_cast<int32_t>(ELevelDiff::EASY);
  }
  return stored;
}

void LevelDiffGroup::UnLockNextLevelDiff(int32_t level, ELevelDiff diff) {
  // Read before the write, because the total grows by the difference: going from EASY (1) to HARD
  // (3) adds 2.
  const int32_t before = PlayerPrefsBase::Instance().getInt(PassKey(level), 0);
  PlayerPrefsBase::Instance().setInt(PassKey(level), static_cast<int32_t>(diff));
  if (before < static_cast<int32_t>(diff)) AddStarTotal(static_cast<int32_t>(diff) - before);
}

void LevelDiffGroup::PassLevelDiff(int32_t level, ELevelDiff diff) {
  // UnLockNextLevelDiff overwrites whatever is stored, so this test keeps a replay on EASY from
  // replacing a HARD record.
  if (DiffPassedLevel(level) < static_cast<int32_t>(diff)) UnLockNextLevelDiff(level, diff);
}

void LevelDiffGroup::UnlockPrevLevelDiff(int32_t level) {
  if (level < CurrentLevel()) UnLockNextLevelDiff(level, ELevelDiff::EASY);
}

int32_t LevelDiffGroup::SumStar(int32_t min, int32_t max) {
  const int32_t current = CurrentLevel();
  int32_t sum = 0;
  for (int32_t level = min; level <= max && level <= current; ++level) sum += DiffPassedLevel(level);
  return sum;
}

int32_t LevelDiffGroup::GetStarTotal(int32_t, int32_t) {
  engine::SettingsStore& store = engine::Prefs();
  if (store.HasKey(kStarTotalKey)) return store.GetInt(kStarTotalKey, 0);
  // SumStar may save missing EASY records on the way. AddStarTotal ignores them while the total's
  // key is absent, so storing the total only afterwards avoids counting those stars twice.
  const int32_t total = SumStar(1, ConfigStats::MaxLevel);
  store.SetInt(kStarTotalKey, total);
  return total;
}

void LevelDiffGroup::AddStarTotal(int32_t val) {
  engine::SettingsStore& store = engine::Prefs();
  // With no stored total the gain can be dropped, since the later full sum reads it from the level
  // records.
  if (store.HasKey(kStarTotalKey)) store.SetInt(kStarTotalKey, store.GetInt(kStarTotalKey, 0) + val);
}

int32_t LevelDiffGroup::AdventureStarTotal() {
  LevelDiffGroup adventure;
  adventure.groupType = GameMode::ADVENTURE;
  return adventure.GetStarTotal(1, ConfigStats::MaxLevel);
}
