#pragma once
// What the save-data hub asks of the tables beside it: the tank and drone rosters, the reward table,
// quests, the balancing values, the tech tree, the item catalogue and the adventure star total. Those
// tables implement this face once and install it; the hub and its records reach them only through it,
// so the hub stands on its own and its tests can put small tables in their place.
//
// Until something is installed, an empty set serves: no tanks, no drones, no reward groups, nothing
// claimed, and the balancing values' built-in defaults.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/gift_data.h"
#include "data/reward_type.h"

/// One tank model as the hub reads it.
struct HubTank {
  RewardType rewardType = RewardType::NONE;
  std::string keyData;  // prefix of its saved keys ("Tank_1")
  bool isUnlock = false;
  int32_t level = 1;
  int32_t evolveLevel = 1;
  std::string prefabTankDir;         // template path; the second form lies at this path + "_v2"
  bool hasSecondForm = false;        // a "_v2" template exists
  std::vector<std::string> avatars;  // sprite paths
  int leftDrone = -1;                // drone roster index equipped on the left, -1 none
  int rightDrone = -1;
};

/// One drone model as the hub reads it.
struct HubDrone {
  RewardType droneType = RewardType::NONE;
  bool isUnlock = false;
  int32_t level = 1;
  std::string equipInTank;  // "<tank keyData>,<side>", or "," when not equipped
};

class HubTables {
 public:
  virtual ~HubTables() = default;

  /// The installed tables, or the empty set.
  static HubTables& Installed();
  /// Installs tables (not owned; they must outlive their use); nullptr goes back to the empty set.
  static void Install(HubTables* tables);

  /// The reward table's and the price table's start-up, before any reward is rolled.
  virtual void SetupTables() = 0;
  /// Applies the remote tank table to the roster.
  virtual void UpdateTankData() = 0;

  // Tank roster, in display order.
  virtual std::vector<HubTank> Tanks() const = 0;
  virtual void UnLockTank(int index) = 0;
  /// Locked, level 1, evolution level 1.
  virtual void DefaultTank(int index) = 0;
  virtual void SetTankLevel(int index, int32_t level, int32_t evolveLevel) = 0;

  // Drone roster.
  virtual std::vector<HubDrone> Drones() const = 0;
  /// Locked, level 1, no equip position.
  virtual void DefaultDrone(int index) = 0;
  /// Unlocks the drone and sets its level and equip position.
  virtual void SetDrone(int index, int32_t level, const std::string& equipInTank) = 0;

  /// A concrete gift drawn from the reward table's group of `type`; nullopt when it has none.
  virtual std::optional<GiftData> GetLoopGiftDataRandom(RewardType type, int loopLimit) = 0;

  // Quests (achievement kinds by their numbers).
  virtual void AddAchievement(int achievementType, int32_t value) = 0;
  /// Whether the monthly gift of this day index (0-based) has been claimed.
  virtual bool IsMonthlyGiftClaimed(int dayIndex) const = 0;

  // Balancing values.
  virtual int32_t cfMaxCountX4WinInDay() const = 0;
  virtual int64_t cfTimeSpanSaveLogin() const = 0;  // ms
  virtual bool cfResetMonthGiftByTime() const = 0;
  virtual int32_t cfBonusGoldCM() const = 0;
  virtual int32_t cfMaxChooseCardTank() const = 0;
  virtual int32_t cfTurnWatchAdsAttackCMInDay() const = 0;
  virtual int32_t cfTurnFreeAttackCMInDay() const = 0;
  virtual int64_t cfTimeSpanPostDataUser() const = 0;  // ms

  // Tech tree.
  virtual int32_t LastActiveTech() const = 0;
  /// Marks every tech up to and including the index active and the later ones inactive.
  virtual void SetLastActiveTech(int32_t index) = 0;

  // Item catalogue.
  virtual std::string ItemIcon(RewardType type) const = 0;
  virtual std::string ItemName(RewardType type) const = 0;

  /// Stars over adventure levels 1 to 600.
  virtual int32_t AdventureStarTotal() const = 0;
  /// How many avatar and frame pictures there are: the saved ids index them.
  virtual int32_t AvatarCount() const = 0;
  virtual int32_t FrameCount() const = 0;
};

/// The set that serves before any tables are installed.
class EmptyHubTables : public HubTables {
 public:
  void SetupTables() override {}
  void UpdateTankData() override {}
  std::vector<HubTank> Tanks() const override { return {}; }
  void UnLockTank(int) override {}
  void DefaultTank(int) override {}
  void SetTankLevel(int, int32_t, int32_t) override {}
  std::vector<HubDrone> Drones() const override { return {}; }
  void DefaultDrone(int) override {}
  void SetDrone(int, int32_t, const std::string&) override {}
  std::optional<GiftData> GetLoopGiftDataRandom(RewardType, int) override { return std::nullopt; }
  void AddAchievement(int, int32_t) override {}
  bool IsMonthlyGiftClaimed(int) const override { return false; }
  int32_t cfMaxCountX4WinInDay() const override { return 5; }
  int64_t cfTimeSpanSaveLogin() const override { return 60000; }
  bool cfResetMonthGiftByTime() const override { return false; }
  int32_t cfBonusGoldCM() const override { return 5; }
  int32_t cfMaxChooseCardTank() const override { return 5; }
  int32_t cfTurnWatchAdsAttackCMInDay() const override { return 3; }
  int32_t cfTurnFreeAttackCMInDay() const override { return 5; }
  int64_t cfTimeSpanPostDataUser() const override { return 180000; }
  int32_t LastActiveTech() const override { return -1; }
  void SetLastActiveTech(int32_t) override {}
  std::string ItemIcon(RewardType) const override { return {}; }
  std::string ItemName(RewardType) const override { return {}; }
  int32_t AdventureStarTotal() const override { return 0; }
  int32_t AvatarCount() const override { return 1; }
  int32_t FrameCount() const override { return 1; }
};
