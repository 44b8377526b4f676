#pragma once
// The drop plan of a battle: which enemy leaves the one planned item behind. A level draws one item
// from a drop set (a chest on every few levels, nothing otherwise), and the item falls on the first
// enemy whose roll succeeds, at the latest on the enemy at step `maxStepEnemyDrop` (counted from 0).
// The last enemy slot of a level never drops it.
//
// Every draw goes through the battle's generator, in the order the plan is made.

#include <cstdint>
#include <vector>

#include "data/reward_type.h"
#include "engine/core/fields.h"

struct Level;

namespace data::item::drop {

ENGINE_ENUM(EDropSetItem, int32_t, SET_DROP_ITEM_NONE = -1, SET_DROP_ITEM_NORMAL = 0, SET_DROP_ITEM_RARE = 1,
            SET_DROP_ITEM_EPIC = 2)

/// One item an enemy may leave; a kind of NONE or an amount of 0 is empty and spawns nothing.
class DropItem {
 public:
  DropItem() = default;
  DropItem(RewardType _type, int32_t _amount) : rewardType(_type), amount(_amount) {}

  RewardType Itemtype() const { return rewardType; }
  int32_t Amount() const { return amount; }
  float Chance() const { return chance; }
  bool IsEmpty() const { return rewardType == RewardType::NONE || amount == 0; }

  void Describe(engine::Fields& fields);

  RewardType rewardType = RewardType::NONE;
  int32_t amount = 0;
  float chance = 100.0f;  // percent
};

/// A set of items of one kind of luck; a level draws one item of the set it is given.
class SetDropItem {
 public:
  EDropSetItem SetItemType() const { return setItemType; }
  float Change() const { return change; }
  /// A uniformly drawn item of the set; an empty item when the set holds none.
  DropItem GetDropItem() const;

  void Describe(engine::Fields& fields);

  EDropSetItem setItemType = EDropSetItem::SET_DROP_ITEM_NONE;
  float change = 0.0f;  // threshold of the weighted choice, 0..100
  std::vector<DropItem> dropItems;
};

class DropItemEnemyCtrl {
 public:
  /// One entry per enemy slot of every wave, in spawn order. `levelIndex` is the level being
  /// played; below 0 the set is chosen by weight. Redraws the stored chest step when a chest
  /// level comes.
  std::vector<DropItem> GetListDropItemOfEnemy(const Level& _currentLevel, int levelIndex);

  /// The set for the level (see GetListDropItemOfEnemy).
  SetDropItem getDropItemSet(int levelIndex);
  /// The first set of that kind, else the first set.
  SetDropItem GetSetDropItemWithType(EDropSetItem type) const;
  /// Sorts the sets by threshold and takes the first above a roll of 0..100, else the first.
  SetDropItem getSetDropItemInChange();
  /// Takes the pool's item for this enemy or leaves an empty one (see the class comment).
  DropItem getDropItem(std::vector<DropItem>& pool);

  void Describe(engine::Fields& fields);

  std::vector<SetDropItem> setDropItem;
  int32_t maxStepEnemyDrop = 3;
  bool hasDropOneItem = false;
  int32_t stepDropItem = 0;
};

/// The number of enemy slots of all waves together.
int EnemySlotCount(const Level& level);

}  // namespace data::item::drop
