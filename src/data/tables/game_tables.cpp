/*
 * Loads the content tables, owns the one installed set and answers the save-data hub's calls from
 * it. Get() loads on first use and hands the set to Use(), which stores it and registers it with
 * HubTables. From then on the hub sees tanks and drones as value snapshots and changes them by
 * their position in those lists. Player state such as levels and unlocks is reached through the
 * row objects, while config, quest and star queries are forwarded to static functions.
 */
#include "data/tables/game_tables.h"

#include "data/config/config_stats.h"
#include "data/level/level_diff_group.h"
#include "data/tables/gift_fields.h"
#include "data/tables/table_reader.h"
#include "engine/base/log.h"
#include "engine/core/template.h"

namespace data::tables {
namespace {

// The set lives in a function-local static, so it exists by the first call whatever the
// initialisation order of other globals. The returned reference is to the owner itself, which lets
// Use() replace it.
std::unique_ptr<GameTables>& InstalledSet() {
  static std::unique_ptr<GameTables> installed;
  return installed;
}

template <class T>
void Read(std::string_view path, T& table, std::vector<std::string>& errors) {
  // Reading goes into a temporary, so a table that fails halfway keeps its default contents
  // instead of a partial mix.
  T loaded;
  if (LoadTable(path, loaded, errors)) table = std::move(loaded);
}

// Finds the drone by address, not by kind, so the pointer must refer to an element of this very
// vector; a pointer to a copy gives -1, as does a null tank or drone.
int DroneIndexOn(const std::vector<Drone>& drones, const Tank* tank, Drone* drone) {
  if (!tank || !drone) return -1;
  for (size_t i = 0; i < drones.size(); ++i) {
    if (&drones[i] == drone) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace

void LoginGifts::Describe(engine::Fields& fields) { DescribeGifts(fields, "giftData", giftData); }

std::unique_ptr<GameTables> GameTables::Load(std::vector<std::string>& errors) {
  auto tables = std::make_unique<GameTables>();
  Read(PlayerTank::kPath, tables->tanks, errors);
  Read(PlayerDrone::kPath, tables->drones, errors);
  Read(MilitaryRankSO::kPath, tables->militaryRanks, errors);
  Read(TechData::kPath, tables->tech, errors);
  Read(BossTank::kPath, tables->bossTank, errors);
  Read(BossStats::kPath, tables->bossStats, errors);
  Read(BossRewardTable::kPath, tables->bossRewards, errors);
  Read(RewardDataSO::kPath, tables->rewards, errors);
  Read(ItemData::kPath, tables->items, errors);
  Read(AvatarData::kPath, tables->avatars, errors);
  Read(Chapter::kPath, tables->chapters, errors);
  Read(UnlockData::kPath, tables->unlocks, errors);
  Read(QuestManager::Definitions::kPath, tables->quests, errors);
  Read(LoginGifts::kPath, tables->loginGifts, errors);
  Read(PurchaseLevelBattlePassSO::kPath, tables->tankPassLevels, errors);
  Read(ShopPackData::kPath, tables->shopPacks, errors);
  return tables;
}

GameTables& GameTables::Get() {
  std::unique_ptr<GameTables>& installed = InstalledSet();
  if (!installed) {
    std::vector<std::string> errors;
    // Errors do not stop the installation. The set is installed with the failed tables left empty,
    // so later calls do not retry the files.
    std::unique_ptr<GameTables> loaded = Load(errors);
    for (const std::string& error : errors) engine::Log::Error("{}", error);
    Use(std::move(loaded));
  }
  return *installed;
}

void GameTables::Use(std::unique_ptr<GameTables> tables) {
  // The old set is destroyed here, which ends any reference obtained from an earlier Get(). The
  // raw pointer below is taken from the owner because the parameter is empty after the move.
  InstalledSet() = std::move(tables);
  HubTables::Install(InstalledSet().get());
}

void GameTables::SetupTables() { rewards.Setup(); }

void GameTables::UpdateTankData() { PlayerTank::UpdateTankData(); }

// Builds a fresh copy on each call, in table order, so a position in the result is the index that
// the tank setters expect. Later changes to a tank do not show in a list already returned.
std::vector<HubTank> GameTables::Tanks() const {
  std::vector<HubTank> out;
  for (const Tank& tank : tanks.playerTank) {
    HubTank hub;
    hub.rewardType = tank.rewardType;
    hub.keyData = tank.keyData;
    hub.isUnlock = tank.isUnlock();
    hub.level = tank.level();
    hub.evolveLevel = tank.evolveLevel();
    hub.prefabTankDir = tank.prefabTankDir;
    // The suffix must match the one DataManager::GetTank appends, as this flag is what allows it
    // to load that prefab.
    hub.hasSecondForm = engine::Assets::Exists<engine::Template>(tank.prefabTankDir + "_v2");
    hub.avatars = tank.avatars;
    hub.leftDrone = DroneIndexOn(drones.playerDrone, &tank, tank.GetLeftDrone());
    hub.rightDrone = DroneIndexOn(drones.playerDrone, &tank, tank.GetRightDrone());
    out.push_back(std::move(hub));
  }
  return out;
}

void GameTables::UnLockTank(int index) {
  if (index >= 0 && index < static_cast<int>(tanks.playerTank.size()))
    tanks.playerTank[static_cast<size_t>(index)].UnLock();
}

void GameTables::DefaultTank(int index) {
  if (index >= 0 && index < static_cast<int>(tanks.playerTank.size()))
    tanks.playerTank[static_cast<size_t>(index)].DefaultValue();
}

// An index outside the roster is ignored, as in the other setters by position.
void GameTables::SetTankLevel(int index, int32_t level, int32_t evolveLevel) {
  if (index < 0 || index >= static_cast<int>(tanks.playerTank.size())) return;
  Tank& tank = tanks.playerTank[static_cast<size_t>(index)];
  tank.SetLevel(level);
  tank.SetEvolveLevel(evolveLevel);
}

std::vector<HubDrone> GameTables::Drones() const {
  std::vector<HubDrone> out;
  for (const Drone& drone : drones.playerDrone) {
    out.push_back({drone.rewardType, drone.isUnlock(), drone.level(), drone.EquipPosition()});
  }
  return out;
}

void GameTables::DefaultDrone(int index) {
  if (index >= 0 && index < static_cast<int>(drones.playerDrone.size()))
    drones.playerDrone[static_cast<size_t>(index)].DefaultValue();
}

void GameTables::SetDrone(int index, int32_t level, const std::string& equipInTank) {
  if (index < 0 || index >= static_cast<int>(drones.playerDrone.size())) return;
  Drone& drone = drones.playerDrone[static_cast<size_t>(index)];
  // Setting a drone also unlocks it, unlike SetTankLevel, which leaves unlocking to UnLockTank.
  drone.UnLock();
  drone.SetLevel(level);
  drone.SetEquipPosition(equipInTank);
}

std::optional<GiftData> GameTables::GetLoopGiftDataRandom(RewardType type, int loopLimit) {
  // The two arguments change places between this interface and the reward table.
  return rewards.GetLoopGiftDataRandom(loopLimit, type);
}

void GameTables::AddAchievement(int achievementType, int32_t value) {
  QuestManager::AddAchievementProgress(static_cast<AchievementType>(achievementType), value, true);
}

bool GameTables::IsMonthlyGiftClaimed(int dayIndex) const {
  // The flag is inverted: a true claim state in the quest manager means not claimed here.
  return !QuestManager::GetMonlyMilestoneClaimState(dayIndex);
}

int32_t GameTables::cfMaxCountX4WinInDay() const { return ConfigStats::cfMaxCountX4WinInDay(); }
int64_t GameTables::cfTimeSpanSaveLogin() const { return ConfigStats::cfTimeSpanSaveLogin(); }
bool GameTables::cfResetMonthGiftByTime() const { return ConfigStats::cfResetMonthGiftByTime(); }
int32_t GameTables::cfBonusGoldCM() const { return ConfigStats::cfBonusGoldCM(); }
int32_t GameTables::cfMaxChooseCardTank() const { return ConfigStats::cfMaxChooseCardTank(); }
int32_t GameTables::cfTurnWatchAdsAttackCMInDay() const { return ConfigStats::cfTurnWatchAdsAttackCMInDay(); }
int32_t GameTables::cfTurnFreeAttackCMInDay() const { return ConfigStats::cfTurnFreeAttackCMInDay(); }
int64_t GameTables::cfTimeSpanPostDataUser() const { return ConfigStats::cfTimeSpanPostDataUser(); }

int32_t GameTables::LastActiveTech() const { return TechData::lastActiveTechIndex(); }

void GameTables::SetLastActiveTech(int32_t index) {
  TechData::SetLastActiveTechIndex(index);
  // Every entry is rewritten, so moving the index back also switches later ones off. With five
  // entries, index 2 activates 0 to 2 and clears 3 and 4; index -1 clears them all.
  for (size_t i = 0; i < tech.allDataInfos.size(); ++i) {
    tech.allDataInfos[i].SetIsActive(static_cast<int32_t>(i) <= index ? 1 : 0);
  }
}

std::string GameTables::ItemIcon(RewardType type) const { return items.GetIcon(type); }
std::string GameTables::ItemName(RewardType type) const { return items.GetItemName(type); }
int32_t GameTables::AdventureStarTotal() const { return LevelDiffGroup::AdventureStarTotal(); }

}  // namespace data::tables
