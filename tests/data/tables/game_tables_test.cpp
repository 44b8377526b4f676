// The game's tables as the save-data hub sees them.

#include "data/tables/game_tables.h"

#include <gtest/gtest.h>

#include "data/config/config_stats.h"
#include "data/roster/player_drone.h"
#include "data/roster/player_tank.h"
#include "data/sync/data_user_infor.h"
#include "game_data_fixture.h"

namespace {

using mygame::sdk::GameRes;
using mygame::sdk::RES_type;

class GameTablesTest : public GameDataTest {};

TEST_F(GameTablesTest, TheHubReadsTheRostersAndTheirDrones) {
  // The second argument is the side: 0 is the left place and 1 the right one. The hub shows a
  // place as the position of its drone, or -1 when it is empty.
  Tables().drones.playerDrone[2].EquipOn(TankAt(0), 0);
  const std::vector<HubTank> tanks = HubTables::Installed().Tanks();
  ASSERT_EQ(tanks.size(), 17u);
  EXPECT_EQ(tanks[0].rewardType, RewardType::TANK_1);
  EXPECT_TRUE(tanks[0].isUnlock);
  EXPECT_EQ(tanks[0].leftDrone, 2);
  EXPECT_EQ(tanks[0].rightDrone, -1);
  EXPECT_EQ(tanks[3].avatars.size(), 4u);

  // Drone position 5 goes to level 9 and onto "Tank_2,1", which is the tank at position 1, right
  // side. The call also unlocks the drone.
  HubTables::Installed().SetDrone(5, 9, "Tank_2,1");
  EXPECT_TRUE(Tables().drones.playerDrone[5].isUnlock());
  EXPECT_EQ(Tables().drones.playerDrone[5].level(), 9);
  EXPECT_EQ(TankAt(1).GetRightDrone(), &Tables().drones.playerDrone[5]);
  HubTables::Installed().SetTankLevel(4, 30, 3);
  EXPECT_EQ(TankAt(4).level(), 30);
  EXPECT_EQ(TankAt(4).evolveLevel(), 3);
  EXPECT_EQ(HubTables::Installed().ItemIcon(RewardType::GEM), "ui_icons/gem");
}

TEST_F(GameTablesTest, AGrantedTankIsUnlockedAndMadeCurrent) {
  hub->ReceiveGift(false, false, "test", nullptr, {GiftData("", RewardType::TANK_3, 1)});
  EXPECT_TRUE(TankAt(2).isUnlock());
  EXPECT_EQ(PlayerTank::GetCurrentTank(), &TankAt(2));
  hub->ReceiveGift(false, false, "test", nullptr, {GiftData("", RewardType::CHEST_EPIC, 2)});
  EXPECT_EQ(DataManager::GetChestData(RewardType::CHEST_EPIC), 2);
}

TEST_F(GameTablesTest, AProfilePackedForSyncRestoresTheRostersOnAnEmptyStore) {
  TankAt(7).UnLock();
  TankAt(7).SetLevel(12);
  TankAt(7).SetEvolveLevel(2);
  TankAt(0).SetLevel(25);
  // The reference stays good through the whole test, as the tables are not loaded again; only the
  // stored values behind it change.
  Drone& halo = Tables().drones.playerDrone[5];
  halo.UnLock();
  halo.SetLevel(6);
  halo.EquipOn(TankAt(7), 1);
  hub->AddCoin(1234, 0, "test", false);
  Tables().SetLastActiveTech(3);

  DataUserInfor packed = hub->GetDataUserInfor();
  // The resources and the settings are fetched separately and have to be put into the record
  // before it becomes text.
  packed.SetDataResources(hub->GetDataResources());
  packed.SetDataPlayerPref(hub->GetDataPlayerPrefs());
  const std::string text = packed.ToJsonText();

  engine::Prefs().DeleteAll();
  // This static value is not part of the store, so deleting the settings leaves it as it was.
  GameRes::lvCommon = -1;
  // Shows that the store is really empty. What is found after the synchronization can then only
  // come from the text.
  EXPECT_FALSE(TankAt(7).isUnlock());
  DataUserInfor received;
  ASSERT_TRUE(received.FromJsonText(text));
  received.Init();
  hub->DataSynchronization(received);

  EXPECT_TRUE(TankAt(7).isUnlock());
  EXPECT_EQ(TankAt(7).level(), 12);
  EXPECT_EQ(TankAt(7).evolveLevel(), 2);
  EXPECT_EQ(TankAt(0).level(), 25);
  EXPECT_FALSE(TankAt(8).isUnlock());
  EXPECT_TRUE(halo.isUnlock());
  EXPECT_EQ(halo.level(), 6);
  // The tank at position 7 has the key Tank_8, and 1 is the right side.
  EXPECT_EQ(halo.EquipPosition(), "Tank_8,1");
  EXPECT_EQ(GameRes::getRes(RES_type::GOLD, 0), 1234);
  EXPECT_EQ(TechData::lastActiveTechIndex(), 3);
  // Index 3 marks the techs from 0 to 3 as bought and leaves 4 alone.
  EXPECT_TRUE(Tables().tech.allDataInfos[3].isActive());
  EXPECT_FALSE(Tables().tech.allDataInfos[4].isActive());
  // Packing the restored state must give the same tanks and drones as the first time.
  DataUserInfor again = hub->GetDataUserInfor();
  EXPECT_EQ(again.userTanks, packed.userTanks);
  EXPECT_EQ(again.userDrones, packed.userDrones);
}

TEST_F(GameTablesTest, RemoteConfigurationAppliesItsTankTableAtOnce) {
  // The list is matched to the roster by position, so its single row changes the first tank. Enum
  // values come as numbers here.
  ConfigStats::SetTankDataConfig(R"([{"unlockType": 1, "rality": 0, "price": 99}])");
  hub->OnStart();  // the next start applies the cached table again
  EXPECT_EQ(TankAt(0).unlockType, UnlockType::COIN);
  EXPECT_EQ(TankAt(0).price, 99);
}

}  // namespace
