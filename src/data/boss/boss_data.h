#pragma once
// The bosses outside the battle code: their display data (BossTank), the HP and damage of the
// adventure bosses by boss number (BossStats, row n − 1 for the boss of level 4n) and the rank
// rewards of boss mode (BossRewardData), each claimable once when the boss-mode experience reaches
// its requirement. The claim flag is the scrambled "boss_reward_data_claim_{id}": 1 (the default)
// while claimable, 0 once claimed.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/gift_data.h"
#include "engine/core/fields.h"

namespace engine {
struct SkeletonData;
}

class BossData {
 public:
  /// The boss's skeleton, read from bossSkeletonDir + ".skel.json" on every read; null when there
  /// is none or it does not load.
  std::shared_ptr<const engine::SkeletonData> bossSkeletonData() const;

  void Describe(engine::Fields& fields) {
    fields("name", name)("animName", animName)("scaleValue", scaleValue)("scaleValueBossMode", scaleValueBossMode);
    fields("bossSkeletonDir", bossSkeletonDir);
  }

  std::string name;  // text key of the name shown on screens
  std::string animName = "Idle2";
  float scaleValue = 0.16f;
  float scaleValueBossMode = 0.37f;
  std::string bossSkeletonDir;
};

class BossTank {
 public:
  static constexpr std::string_view kPath = "tables/bosses.json";

  static BossTank& Hub();

  void Describe(engine::Fields& fields) { fields("bossDatas", bossDatas); }

  std::vector<BossData> bossDatas;  // a boss id is its position
};

struct BossStatData {
  std::string Level = "Level 4 Boss 1";
  int32_t damage = 0;
  int32_t heath = 0;  // the HP

  void Describe(engine::Fields& fields) { fields("Level", Level)("damage", damage)("heath", heath); }
};

class BossStats {
 public:
  static constexpr std::string_view kPath = "tables/boss_stats.json";

  static BossStats& Hub();

  /// The row of adventure boss number n; nullptr past the table's end (the spawner's own rule).
  const BossStatData* ForBoss(int n) const;

  void Describe(engine::Fields& fields) { fields("bossStatsDatas", bossStatsDatas); }

  std::vector<BossStatData> bossStatsDatas;
};

class BossRewardData {
 public:
  /// The boss-mode experience has reached requireExp.
  bool IsComplete() const;
  /// The reward of row id has not been taken yet.
  static bool IsClaim(int id);
  static void Claim(int id);

  void Describe(engine::Fields& fields);

  std::string rankIcon;
  int32_t requireExp = 0;
  std::vector<GiftData> allGift;
};

/// The boss-mode rank rewards, in the order of their ids.
class BossRewardTable {
 public:
  static constexpr std::string_view kPath = "tables/boss_rewards.json";

  static BossRewardTable& Hub();

  void Describe(engine::Fields& fields) { fields("rewards", rewards); }

  std::vector<BossRewardData> rewards;
};
