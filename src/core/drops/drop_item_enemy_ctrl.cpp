/*
 * Decides before a battle which enemy slots carry a drop. The level index selects a set, one item
 * is drawn from it into a pool, and the slots then roll for that item in turn until it is taken.
 * stepDropItem and hasDropOneItem carry the run of misses from one roll to the next.
 */
#include "core/drops/drop_item_enemy_ctrl.h"

#include "data/config/config_stats.h"
#include "data/hub/data_manager.h"
#include "data/level/level.h"
#include "framework/random_utils.h"
#include "framework/sort.h"

namespace data::item::drop {

namespace {

constexpr float kRollMax = 100.0f;  // rolls are percents

engine::Random& Rng() { return Master::Random::S_RandomU::Generator(); }

}  // namespace

void DropItem::Describe(engine::Fields& fields) {
  fields("rewardType", rewardType)("amount", amount)("chance", chance);
}

DropItem SetDropItem::GetDropItem() const {
  if (dropItems.empty()) return DropItem();
  return dropItems[static_cast<size_t>(Rng().Range(0, static_cast<int>(dropItems.size())))];
}

void SetDropItem::Describe(engine::Fields& fields) {
  fields("setItemType", setItemType)("change", change)("dropItems", dropItems);
}

int EnemySlotCount(const Level& level) {
  int n = 0;
  for (const Level::WaveData& wave : level.listWave) n += static_cast<int>(wave.listTank.size());
  return n;
}

std::vector<DropItem> DropItemEnemyCtrl::GetListDropItemOfEnemy(const Level& _currentLevel, int levelIndex) {
  // Misses counted for an earlier level must not bring this level's drop forward.
  hasDropOneItem = false;
  stepDropItem = 0;
  std::vector<DropItem> pool;
  const SetDropItem set = getDropItemSet(levelIndex);
  pool.push_back(set.GetDropItem());

  const int n = EnemySlotCount(_currentLevel);
  std::vector<DropItem> result;
  result.reserve(static_cast<size_t>(n));
  // The last slot stays empty whatever the rolls were, so a level with a single slot drops
  // nothing.
  for (int k = 0; k < n; ++k) result.push_back(k == n - 1 ? DropItem() : getDropItem(pool));
  return result;
}

SetDropItem DropItemEnemyCtrl::getDropItemSet(int levelIndex) {
  if (levelIndex < 0) return getSetDropItemInChange();
  const int step = DataManager::stepLevelDropChest();
  // A step of 0 would divide by zero.
  const int remainder = step == 0 ? levelIndex : levelIndex % step;
  // With a step of 5 and a threshold of 10, level 15 gets the rare set but level 10 does not.
  if (remainder == 0 && levelIndex > ConfigStats::cfLevelDropChest() && ConfigStats::cfCanDropChest()) {
    // Hitting a chest level draws the next step, so asking again for the same level may give
    // another answer. The + 1 makes the maximum itself reachable, as the integer Range leaves out
    // its upper end.
    DataManager::SetStepLevelDropChest(
        Rng().Range(ConfigStats::cfStepLevelDropChestMin(), ConfigStats::cfStepLevelDropChestMax() + 1));
    return GetSetDropItemWithType(EDropSetItem::SET_DROP_ITEM_RARE);
  }
  return GetSetDropItemWithType(EDropSetItem::SET_DROP_ITEM_NONE);
}

SetDropItem DropItemEnemyCtrl::GetSetDropItemWithType(EDropSetItem type) const {
  if (setDropItem.empty()) return SetDropItem();
  for (const SetDropItem& set : setDropItem) {
    if (set.setItemType == type) return set;
  }
  // A type without a set falls back to the first one, which depends on the list's current order.
  return setDropItem.front();
}

SetDropItem DropItemEnemyCtrl::getSetDropItemInChange() {
  const float r = Rng().Range(0.0f, kRollMax);
  // The search below needs rising values, as each one is an upper bound: with 20, 60 and 100, a
  // roll of 35 picks the second set, whose share is 40. The list stays sorted afterwards.
  master::sort::SortCtrl::Sort<SetDropItem>(
      setDropItem, [](const SetDropItem& a, const SetDropItem& pivot) { return a.change < pivot.change; },
      master::sort::SortCtrl::ESortType::QuickSort);
  if (setDropItem.empty()) return SetDropItem();
  for (const SetDropItem& set : setDropItem) {
    if (set.change > r) return set;
  }
  return setDropItem.front();
}

DropItem DropItemEnemyCtrl::getDropItem(std::vector<DropItem>& pool) {
  if (pool.empty()) return DropItem();
  const float r = Rng().Range(0.0f, kRollMax);
  if (r <= pool.front().chance) {
    DropItem item = pool.front();
    pool.erase(pool.begin());
    if (stepDropItem == maxStepEnemyDrop) {
      stepDropItem = 0;
      hasDropOneItem = false;
    } else {
      ++stepDropItem;
      hasDropOneItem = true;
    }
    return item;
  }
  // With maxStepEnemyDrop 3, three misses in a row bring the count to 3 and the fourth roll yields
  // the item even if it fails.
  if (stepDropItem == maxStepEnemyDrop && !hasDropOneItem) {
    DropItem item = pool.front();
    pool.erase(pool.begin());
    stepDropItem = 0;
    hasDropOneItem = false;
    return item;
  }
  hasDropOneItem = false;
  ++stepDropItem;
  return DropItem();
}

void DropItemEnemyCtrl::Describe(engine::Fields& fields) {
  fields("setDropItem", setDropItem)("maxStepEnemyDrop", maxStepEnemyDrop);
}

}  // namespace data::item::drop
