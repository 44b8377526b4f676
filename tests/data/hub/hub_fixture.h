/*
 * Gives hub tests a started DataManager whose tables, clock and stored prefs are under the test's
 * control. FakeTables answers the HubTables interface from public containers, so a test can change
 * a field and the hub meets it on its next call, while the hub's writes can be read from the same
 * fields. HubTest wipes the prefs, installs tables, asset root and clock, and only then creates
 * the hub and ticks the scene. Prefs, installed tables and asset roots are shared by the whole
 * process, so the destructor empties them again.
 */
#pragma once
// A save-data hub on a fresh store, with small tables of its own and a clock the test sets.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>

#include "../../framework/save/temp_data_folder.h"
#include "data/hub/data_manager.h"
#include "data/hub/hub_tables.h"
#include "engine/core/assets.h"
#include "engine/core/scene.h"
#include "engine/storage/files.h"
#include "engine/storage/prefs.h"

/// Tables that keep their state in memory.
class FakeTables : public HubTables {
 public:
  FakeTables() {
    for (int n = 1; n <= 4; ++n) {
      HubTank tank;
      // TANK_1 lies outside the run of small values (the deck test reads it as 66); tanks 2 to 4
      // use their own number as reward type.
      tank.rewardType = n == 1 ? RewardType::TANK_1 : static_cast<RewardType>(n);
      tank.keyData = "Tank_" + std::to_string(n);
      tank.isUnlock = n == 1;
      tank.prefabTankDir = "Tanks/T" + std::to_string(n);
      tank.hasSecondForm = n == 1;
      tanks.push_back(tank);
    }
    // Index 2 is the tank with reward type 3, the one tank here that has avatars.
    tanks[2].avatars = {"a1", "a2", "a3"};
    // The two drones get reward types 75 and 76 and start locked at level 1 with an empty equip
    // list, written as a lone comma.
    for (int n = 1; n <= 2; ++n) drones.push_back({static_cast<RewardType>(74 + n), false, 1, ","});
  }
  void SetupTables() override { ++setups; }
  void UpdateTankData() override {}
  std::vector<HubTank> Tanks() const override { return tanks; }
  // Tank and drone indices are zero-based positions in the vectors and are not range-checked, so
  // callers must pass an existing one.
  void UnLockTank(int i) override { tanks[static_cast<size_t>(i)].isUnlock = true; }
  // Locks the tank again and resets both levels to 1; its avatars, drones and template path stay.
  void DefaultTank(int i) override {
    auto& t = tanks[static_cast<size_t>(i)];
    t.isUnlock = false;
    t.level = t.evolveLevel = 1;
  }
  void SetTankLevel(int i, int32_t level, int32_t evolve) override {
    tanks[static_cast<size_t>(i)].level = level;
    tanks[static_cast<size_t>(i)].evolveLevel = evolve;
  }
  std::vector<HubDrone> Drones() const override { return drones; }
  // Rebuilds the entry from its type alone, so lock state, level and equipment all return to their
  // starting values.
  void DefaultDrone(int i) override {
    drones[static_cast<size_t>(i)] = {drones[static_cast<size_t>(i)].droneType, false, 1, ","};
  }
  // Setting a drone also unlocks it, through the true in the second field.
  void SetDrone(int i, int32_t level, const std::string& equip) override {
    drones[static_cast<size_t>(i)] = {drones[static_cast<size_t>(i)].droneType, true, level, equip};
  }
  // Nothing is random here: a type listed in cardGroups gives its fixed card with amount 1, any
  // other gives no gift, which keeps results repeatable.
  std::optional<GiftData> GetLoopGiftDataRandom(RewardType type, int) override {
    auto it = cardGroups.find(type);
    if (it == cardGroups.end()) return std::nullopt;
    return GiftData("", it->second, 1);
  }
  void AddAchievement(int type, int32_t value) override { achievements[type] += value; }
  bool IsMonthlyGiftClaimed(int day) const override { return claimedMonthly.contains(day); }
  int32_t cfMaxCountX4WinInDay() const override { return 5; }
  int64_t cfTimeSpanSaveLogin() const override { return 60000; }
  bool cfResetMonthGiftByTime() const override { return monthByTime; }
  int32_t cfBonusGoldCM() const override { return 5; }
  int32_t cfMaxChooseCardTank() const override { return 5; }
  int32_t cfTurnWatchAdsAttackCMInDay() const override { return 3; }
  int32_t cfTurnFreeAttackCMInDay() const override { return 5; }
  int64_t cfTimeSpanPostDataUser() const override { return 180000; }
  int32_t LastActiveTech() const override { return lastTech; }
  void SetLastActiveTech(int32_t index) override { lastTech = index; }
  std::string ItemIcon(RewardType) const override { return "icon"; }
  std::string ItemName(RewardType) const override { return "name"; }
  int32_t AdventureStarTotal() const override { return 42; }
  int32_t AvatarCount() const override { return 12; }
  int32_t FrameCount() const override { return 8; }

  std::vector<HubTank> tanks;
  std::vector<HubDrone> drones;
  std::map<RewardType, RewardType> cardGroups{{RewardType::EVOLUTION_CARD_TYPE_A, RewardType::EVOLUTION_CARD_TANK_3}};
  std::map<int, int32_t> achievements;
  std::set<int> claimedMonthly;
  bool monthByTime = false;
  int32_t lastTech = -1;
  int setups = 0;
};

class HubTest : public ::testing::Test {
 protected:
  static constexpr int64_t kDay = 86'400'000;
  static constexpr int64_t kHour = 3'600'000;
  // Monday 2026-03-02 00:00 UTC.
  static constexpr int64_t kMonday = 1772409600000;

  HubTest() {
    engine::Prefs().DeleteAll();
    HubTables::Install(&tables);
    engine::Assets::SetRoots({folder.path});
    scene.MakeCurrent();
    scene.SetClock(clock);
    // 08:00 on that Monday, set before the hub exists so that times read during its start come
    // from this clock.
    clock->Set(kMonday + 8 * kHour);
    hub = scene.CreateObject("DataManager")->AddComponent<DataManager>();
    scene.Tick();  // the hub starts
  }
  // Runs while the members are still alive, so the tables are uninstalled before they are
  // destroyed.
  ~HubTest() override {
    HubTables::Install(nullptr);
    engine::Assets::SetRoots({});
    engine::Assets::ClearCache();
    engine::Prefs().DeleteAll();
  }
  void WriteAsset(const std::string& relative, std::string_view text) {
    std::filesystem::create_directories((folder.path / relative).parent_path());
    // A failed ASSERT here leaves only this helper; the calling test runs on, though it is marked
    // as failed.
    ASSERT_TRUE(engine::WriteFileAtomic(folder.path / relative, text));
  }

  // Members are destroyed in reverse order, so the scene goes before the tables and the folder.
  // Keep it declared after them.
  TempDataFolder folder;
  FakeTables tables;
  std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>();
  engine::Scene scene;
  DataManager* hub = nullptr;
};
