/*
 * Exercises the hub's currency paths: spending gold, adding gems, granting gift lists, setting a
 * resource to an absolute value, and the chest and chip counters. Each test starts on the emptied
 * store and in-memory tables of HubTest, acts through the hub or DataManager, then reads the
 * balance back through GameRes, DataManager or the raw prefs key. The signals are static and
 * outlive a test, so listeners connected with a null owner are cleared by hand.
 */
#include <gtest/gtest.h>

#include "data/hub/hub_screen_requests.h"
#include "data/store/player_prefs_base.h"
#include "hub_fixture.h"

namespace {

using mygame::sdk::GameRes;
using mygame::sdk::PlayerPrefsBase;
using mygame::sdk::RES_type;

class CurrencyTest : public HubTest {
 protected:
  CurrencyTest() {
    // The lambda captures this and has no owner, so the destructor must clear the signal; a later
    // popup would otherwise write into a destroyed fixture.
    UIGiftPopup::onShowGift.Connect(nullptr, [this](std::function<void()>, bool, const GiftList& gifts) {
      shown = gifts;
      ++popups;
    });
  }
  ~CurrencyTest() override { UIGiftPopup::onShowGift.Clear(); }
  GiftList shown;
  int popups = 0;
};

TEST_F(CurrencyTest, SpendingGoldCountsTowardTheAchievementAndAnnouncesBeforeTheChange) {
  GameRes::AddRes(RES_type::GOLD, 300, "seed");
  std::vector<std::array<int32_t, 3>> seen;
  DataManager::OnAddCoin.Connect(hub, [&](int32_t before, int32_t after, float, bool) {
    // Reading the balance inside the listener shows the order: with 300 seeded and -100 added it
    // sees 300, 200 and a stored 300, so the signal goes out before the write.
    seen.push_back({before, after, GameRes::getRes(RES_type::GOLD, 0)});
  });
  hub->AddCoin(-100, 0.0f, "shop", true);
  // Spending counts as a positive amount, so -100 adds 100 to type 13. The 300 seeded through
  // GameRes is not counted.
  EXPECT_EQ(tables.achievements[13], 100);
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0], (std::array<int32_t, 3>{300, 200, 300}));
  EXPECT_EQ(GameRes::getRes(RES_type::GOLD, 0), 200);

  // The listener belongs to the hub: once the hub is gone it is not called.
  scene.Destroy(&hub->Obj());
  scene.Tick();
  DataManager::OnAddCoin.Emit(0, 1, 0.0f, false);
  EXPECT_EQ(seen.size(), 1u);
}

TEST_F(CurrencyTest, GemsAreTheCrystalCounter) {
  hub->AddGem(7, 0.0f, "test", true);
  // The balance is stored under the crystal name, and no second key for gems may appear beside it.
  EXPECT_EQ(PlayerPrefsBase::Instance().getInt("game_res_crystal", 0), 7);
  EXPECT_FALSE(PlayerPrefsBase::Instance().HasKey("game_res_gem"));
}

TEST_F(CurrencyTest, ReceiveGiftGrantsEveryKindAndShowsTheResolvedCards) {
  // The TYPE_A card names a group, which FakeTables::cardGroups resolves to the tank 3 card. That
  // table answers with amount 1, yet 3 cards are granted and shown: the gift's own amount counts.
  const GiftList gifts = {{"", RewardType::GOLD, 100},     {"", RewardType::EVOLUTION_CARD_TYPE_A, 3},
                          {"", RewardType::CHEST_EPIC, 2}, {"", RewardType::CHIP_SLOTMACHINE_2, 4},
                          {"", RewardType::ITEM_HP, 1},    {"", RewardType::SpinTicket, 2}};
  hub->ReceiveGift(true, false, "test", nullptr, gifts);
  EXPECT_EQ(GameRes::getRes(RES_type::GOLD, 0), 100);
  EXPECT_EQ(GameRes::getRes(RewardType::EVOLUTION_CARD_TANK_3, 0), 3);
  EXPECT_EQ(DataManager::GetChestData(RewardType::CHEST_EPIC), 2);
  EXPECT_EQ(DataManager::GetChip(ESlotMachineChip::CHIP_2), 4);
  EXPECT_EQ(GameRes::getRes(RewardType::ITEM_HP, 0), 1);
  EXPECT_EQ(GameRes::getRes(RES_type::SPINTICKET, 0), 2);
  ASSERT_EQ(popups, 1);
  EXPECT_EQ(shown[1].rewardType, RewardType::EVOLUTION_CARD_TANK_3);
  EXPECT_EQ(shown[1].amount, 3);
  EXPECT_EQ(gifts[1].rewardType, RewardType::EVOLUTION_CARD_TYPE_A);  // the caller's list is untouched

  // With the first argument false the gift is still a grant, but no popup follows, so the count
  // stays at 1.
  hub->ReceiveGift(false, false, "test", nullptr, {{"", RewardType::GOLD, 1}});
  EXPECT_EQ(popups, 1);
}

TEST_F(CurrencyTest, TankGiftUnlocksItAndMakesItCurrent) {
  int refreshes = 0;
  UISpin::onChangeState.Connect(nullptr, [&] { ++refreshes; });
  MainUITank::onChangeCurrentTank.Connect(nullptr, [&] { ++refreshes; });
  hub->ReceiveGift(false, false, "spin", nullptr, {{"", RewardType::TANK_2, 1}});
  EXPECT_TRUE(tables.tanks[1].isUnlock);
  EXPECT_EQ(hub->CurrentTank(), "Tank_2");
  EXPECT_EQ(DataManager::spinSpecialGiftIndex(), 1);
  // One refresh comes from the spin screen's signal and one from the tank view's.
  EXPECT_EQ(refreshes, 2);
  // Both listeners hold a reference to the local counter, so they have to go before the test
  // returns.
  UISpin::onChangeState.Clear();
  MainUITank::onChangeCurrentTank.Clear();
}

TEST_F(CurrencyTest, SetResourceAddsTheDifferenceThroughTheNormalPaths) {
  GameRes::AddRes(RES_type::GOLD, 800, "seed");
  std::pair<int32_t, int32_t> event;
  DataManager::OnAddCoin.Connect(hub, [&](int32_t before, int32_t after, float, bool) { event = {before, after}; });
  // Going from 800 to 500 is a change of -300, and it raises the same OnAddCoin event as ordinary
  // spending.
  DataManager::SetResource(RewardType::GOLD, 500, "syn_data");
  EXPECT_EQ(event, (std::pair<int32_t, int32_t>{800, 500}));
  EXPECT_EQ(GameRes::getRes(RES_type::GOLD, 0), 500);
  DataManager::SetResource(RewardType::CHEST_COMMON, 3, "syn_data");
  EXPECT_EQ(DataManager::GetChestData(RewardType::CHEST_COMMON), 3);
  DataManager::SetResource(RewardType::CHIP_SLOTMACHINE_1, 6, "syn_data");
  EXPECT_EQ(DataManager::GetChip(ESlotMachineChip::CHIP_1), 6);
}

TEST_F(CurrencyTest, ChestsAndChips) {
  EXPECT_EQ(DataManager::GetChestData(RewardType::CHEST_SUPPER), 0);
  // Taking a chest from an empty counter leaves it at 0, not at -1.
  DataManager::MinusChestData(RewardType::CHEST_SUPPER, 1);
  EXPECT_EQ(DataManager::GetChestData(RewardType::CHEST_SUPPER), 0);
  DataManager::AddChestData(RewardType::CHEST_EPIC, 2);
  DataManager::MinusChestData(RewardType::CHEST_EPIC, 1);
  EXPECT_EQ(DataManager::GetChestData(RewardType::CHEST_EPIC), 1);
  // The enumerator's name is part of the saved key, so a different spelling would lose the stored
  // count.
  EXPECT_TRUE(PlayerPrefsBase::Instance().HasKey("player_chest_data_CHEST_EPIC"));
  EXPECT_FALSE(DataManager::HasChipSlotMachine());
  DataManager::SetChip(ESlotMachineChip::CHIP_3, 1);
  EXPECT_TRUE(DataManager::HasChipSlotMachine());
  EXPECT_EQ(DataManager::stepLevelDropChest(), 3);
}

}  // namespace
