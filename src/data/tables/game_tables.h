#pragma once
// The game's content tables, read once from the asset roots (tables/*.json): the tank and drone
// rosters, ranks, tech tree, bosses, reward groups, item catalogue, avatars, chapters, feature
// unlocks, quests and the login gifts. The save-data hub reaches them through the HubTables face,
// which this set implements and installs.
//
// The in-memory tables are the game's "data assets": remote configuration may change a roster
// entry for the rest of the run, never the files.

#include <memory>
#include <string>
#include <vector>

#include "data/boss/boss_data.h"
#include "data/catalogue/avatar_data.h"
#include "data/catalogue/chapter.h"
#include "data/catalogue/item_data.h"
#include "data/catalogue/shop_pack_data.h"
#include "data/hub/hub_tables.h"
#include "data/military/military_rank.h"
#include "data/quests/quest_manager.h"
#include "data/rewards/reward_data.h"
#include "data/roster/player_drone.h"
#include "data/roster/player_tank.h"
#include "data/tech/tech_data.h"
#include "data/unlock/unlock_data.h"

namespace data::tables {

/// The seven-day login calendar's gifts, day d at index d − 1.
struct LoginGifts {
  static constexpr std::string_view kPath = "tables/login_gifts.json";
  void Describe(engine::Fields& fields);
  std::vector<GiftData> giftData;
};

class GameTables : public HubTables {
 public:
  /// The installed set; on first use the game's tables are read from the asset roots and
  /// installed (a table that fails to read is logged and left empty).
  static GameTables& Get();
  /// Reads every table. The errors name the file and the field.
  static std::unique_ptr<GameTables> Load(std::vector<std::string>& errors);
  /// Puts a set in place of the installed one (tests put small tables there) and installs it as
  /// the hub's tables; nullptr drops it, so that the next Get() reads the files again.
  static void Use(std::unique_ptr<GameTables> tables);

  PlayerTank tanks;
  PlayerDrone drones;
  MilitaryRankSO militaryRanks;
  TechData tech;
  BossTank bossTank;
  BossStats bossStats;
  BossRewardTable bossRewards;
  RewardDataSO rewards;
  ItemData items;
  AvatarData avatars;
  Chapter chapters;
  UnlockData unlocks;
  QuestManager::Definitions quests;
  LoginGifts loginGifts;
  PurchaseLevelBattlePassSO tankPassLevels;
  ShopPackData shopPacks;

  // HubTables.
  void SetupTables() override;
  void UpdateTankData() override;
  std::vector<HubTank> Tanks() const override;
  void UnLockTank(int index) override;
  void DefaultTank(int index) override;
  void SetTankLevel(int index, int32_t level, int32_t evolveLevel) override;
  std::vector<HubDrone> Drones() const override;
  void DefaultDrone(int index) override;
  void SetDrone(int index, int32_t level, const std::string& equipInTank) override;
  std::optional<GiftData> GetLoopGiftDataRandom(RewardType type, int loopLimit) override;
  void AddAchievement(int achievementType, int32_t value) override;
  bool IsMonthlyGiftClaimed(int dayIndex) const override;
  int32_t cfMaxCountX4WinInDay() const override;
  int64_t cfTimeSpanSaveLogin() const override;
  bool cfResetMonthGiftByTime() const override;
  int32_t cfBonusGoldCM() const override;
  int32_t cfMaxChooseCardTank() const override;
  int32_t cfTurnWatchAdsAttackCMInDay() const override;
  int32_t cfTurnFreeAttackCMInDay() const override;
  int64_t cfTimeSpanPostDataUser() const override;
  int32_t LastActiveTech() const override;
  void SetLastActiveTech(int32_t index) override;
  std::string ItemIcon(RewardType type) const override;
  std::string ItemName(RewardType type) const override;
  int32_t AdventureStarTotal() const override;
  int32_t AvatarCount() const override { return static_cast<int32_t>(avatars.avatars.size()); }
  int32_t FrameCount() const override { return static_cast<int32_t>(avatars.frames.size()); }
};

}  // namespace data::tables
