#include "core/drops/drop_item_enemy_ctrl.h"

#include <gtest/gtest.h>

#include "data/config/config_stats.h"
#include "data/hub/data_manager.h"
#include "data/level/level.h"
#include "engine/core/scene.h"
#include "engine/storage/prefs.h"

namespace {

using data::item::drop::DropItem;
using data::item::drop::DropItemEnemyCtrl;
using data::item::drop::EDropSetItem;
using data::item::drop::SetDropItem;

Level LevelWithSlots(std::initializer_list<int> waves) {
  Level level;
  for (int slots : waves) level.listWave.push_back({std::vector<TankStats>(static_cast<size_t>(slots)), {}});
  return level;
}

class DropPlanTest : public ::testing::Test {
 protected:
  DropPlanTest() {
    engine::Prefs().DeleteAll();
    scene.MakeCurrent();
    scene.Rng().Seed(7);
  }
  ~DropPlanTest() override { engine::Prefs().DeleteAll(); }

  /// A controller whose NONE set holds one chest of the given chance.
  static DropItemEnemyCtrl WithChest(float chance, int maxStep) {
    DropItemEnemyCtrl ctrl;
    SetDropItem none;
    none.setItemType = EDropSetItem::SET_DROP_ITEM_NONE;
    DropItem chest(RewardType::CHEST_DROP, 1);
    chest.chance = chance;
    none.dropItems = {chest};
    ctrl.setDropItem = {none};
    ctrl.maxStepEnemyDrop = maxStep;
    return ctrl;
  }

  static int DropIndex(const std::vector<DropItem>& plan) {
    for (size_t i = 0; i < plan.size(); ++i) {
      if (!plan[i].IsEmpty()) return static_cast<int>(i);
    }
    return -1;
  }

  engine::Scene scene;
};

TEST_F(DropPlanTest, ItemFallsOnTheFirstLuckyEnemyOrAtTheForcedStep) {
  struct Case {
    float chance;
    int maxStep;
    int slots;
    int expected;  // index of the dropping enemy, -1 none
  };
  const Case cases[] = {
      {100.0f, 3, 10, 0},   // the first roll always succeeds
      {-1.0f, 0, 10, 0},    // every roll fails; step 0 forces the first enemy
      {-1.0f, 3, 10, 3},    // forced on the fourth enemy
      {-1.0f, 3, 4, -1},    // the fourth is the last slot, which never drops
      {-1.0f, 50, 10, -1},  // a step the enemies never reach forces nothing
      {100.0f, 3, 1, -1},   // one slot: only the last-slot empty item
  };
  for (const Case& c : cases) {
    DropItemEnemyCtrl ctrl = WithChest(c.chance, c.maxStep);
    const std::vector<DropItem> plan = ctrl.GetListDropItemOfEnemy(LevelWithSlots({c.slots}), 1);
    ASSERT_EQ(plan.size(), static_cast<size_t>(c.slots));
    EXPECT_EQ(DropIndex(plan), c.expected) << "chance " << c.chance << " step " << c.maxStep;
  }
}

TEST_F(DropPlanTest, SlotsOfAllWavesCountAndTheItemDropsOnce) {
  DropItemEnemyCtrl ctrl = WithChest(100.0f, 3);
  const std::vector<DropItem> plan = ctrl.GetListDropItemOfEnemy(LevelWithSlots({3, 4, 5}), 2);
  EXPECT_EQ(plan.size(), 12u);
  int drops = 0;
  for (const DropItem& item : plan) drops += item.IsEmpty() ? 0 : 1;
  EXPECT_EQ(drops, 1);
}

TEST_F(DropPlanTest, ChestLevelsNeedTheSwitchAndRedrawTheStep) {
  DropItemEnemyCtrl ctrl;
  SetDropItem none;
  none.setItemType = EDropSetItem::SET_DROP_ITEM_NONE;
  SetDropItem rare;
  rare.setItemType = EDropSetItem::SET_DROP_ITEM_RARE;
  rare.dropItems = {DropItem(RewardType::CHEST_DROP, 1)};
  ctrl.setDropItem = {none, rare};

  // Off by default: level 6 is a multiple of the stored step 3 but takes the NONE set.
  EXPECT_EQ(DataManager::stepLevelDropChest(), 3);
  EXPECT_EQ(ctrl.getDropItemSet(6).setItemType, EDropSetItem::SET_DROP_ITEM_NONE);
  EXPECT_EQ(DataManager::stepLevelDropChest(), 3);

  ConfigStats::SetCfCanDropChest(true);
  EXPECT_EQ(ctrl.getDropItemSet(3).setItemType, EDropSetItem::SET_DROP_ITEM_NONE);  // not above level 3
  EXPECT_EQ(ctrl.getDropItemSet(7).setItemType, EDropSetItem::SET_DROP_ITEM_NONE);  // not a multiple
  EXPECT_EQ(ctrl.getDropItemSet(6).setItemType, EDropSetItem::SET_DROP_ITEM_RARE);
  EXPECT_GE(DataManager::stepLevelDropChest(), 2);
  EXPECT_LE(DataManager::stepLevelDropChest(), 3);

  // A missing kind takes the first set.
  ctrl.setDropItem = {rare};
  EXPECT_EQ(ctrl.GetSetDropItemWithType(EDropSetItem::SET_DROP_ITEM_NONE).setItemType,
            EDropSetItem::SET_DROP_ITEM_RARE);
}

TEST_F(DropPlanTest, WeightedChoiceSortsTheSetsByThreshold) {
  DropItemEnemyCtrl ctrl;
  SetDropItem a, b, c;
  a.setItemType = EDropSetItem::SET_DROP_ITEM_EPIC;
  a.change = 100.0f;
  b.setItemType = EDropSetItem::SET_DROP_ITEM_NORMAL;
  b.change = 30.0f;
  c.setItemType = EDropSetItem::SET_DROP_ITEM_RARE;
  c.change = 70.0f;
  ctrl.setDropItem = {a, b, c};
  int seen[3] = {0, 0, 0};
  for (int i = 0; i < 300; ++i) {
    switch (ctrl.getDropItemSet(-1).setItemType) {
      case EDropSetItem::SET_DROP_ITEM_NORMAL: ++seen[0]; break;
      case EDropSetItem::SET_DROP_ITEM_RARE: ++seen[1]; break;
      default: ++seen[2]; break;
    }
  }
  EXPECT_EQ(ctrl.setDropItem[0].change, 30.0f);
  EXPECT_EQ(ctrl.setDropItem[2].change, 100.0f);
  for (int count : seen) EXPECT_GT(count, 50);
}

}  // namespace
