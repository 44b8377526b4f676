#pragma once
// The keyed data tables that the game's editor-made tables derive from: a row carries a key and a
// weight; a group holds rows of one kind, looks a row up by key and falls back to a random row; a
// controller holds groups, looks a group up by its key and falls back to a random group. The
// weight is named `change` throughout: a chance in percent, used as a cumulative threshold once
// the rows are sorted by it.
//
// Set-up indexes the rows (the first row of a key wins) and then sorts them by weight with the
// framework's quicksort, which is not stable: rows of equal weight may change places, and that is
// part of what a weighted pick returns. The index follows the rows through the sort, so a key
// still names the row that was first in the table.
//
//   RewardDataCtrl rewards = ...;        // read from a table
//   rewards.Setup();                     // once, before any look-up
//   RewardData* row = rewards.GetDataGroup(RewardType::ITEM_BOOSTER_RANDOM)->GetDataRandom();

#include <cstddef>
#include <map>
#include <numeric>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/fields.h"
#include "engine/core/lifetime.h"
#include "framework/random_utils.h"
#include "framework/sort.h"

namespace master::generic::data::basedata {

namespace detail {

/// Sorts `items` by weight ascending with the framework quicksort (condition a ≤ b) and moves
/// every position held in `index` along with its item.
template <class Item, class Key, class WeightOf>
void SortByWeight(std::vector<Item>& items, std::map<Key, size_t>& index, WeightOf weight) {
  std::vector<size_t> order(items.size());
  std::iota(order.begin(), order.end(), size_t{0});
  master::sort::SortCtrl::Sort<size_t>(
      order, [&](const size_t& a, const size_t& b) { return weight(items[a]) <= weight(items[b]); },
      master::sort::SortCtrl::ESortType::QuickSort);
  std::vector<Item> sorted;
  sorted.reserve(items.size());
  std::vector<size_t> newPlace(items.size());
  for (size_t k = 0; k < order.size(); ++k) {
    newPlace[order[k]] = k;
    sorted.push_back(std::move(items[order[k]]));
  }
  items = std::move(sorted);
  for (auto& [key, place] : index) place = newPlace[place];
}

/// A uniformly random position in [0, count); count must be above 0.
inline size_t RandomPosition(size_t count) {
  return static_cast<size_t>(Master::Random::S_RandomU::Generator().Range(0, static_cast<int>(count)));
}

/// A roll in [0, 100] for a weighted pick.
inline float RollPercent() { return Master::Random::S_RandomU::Generator().Range(0.0f, 100.0f); }

}  // namespace detail

/// A row of a table: its key and its weight in percent.
template <class Ttype>
class BData {
 public:
  virtual ~BData() = default;

  Ttype DataType() const { return dataType; }
  float Change() const { return change; }

  void Describe(engine::Fields& fields) { fields("dataType", dataType)("change", change); }

  Ttype dataType{};
  float change = 0.0f;
};

/// A row that is a component on a scene object (a screen's button, an event's view).
template <class Ttype>
class BDataMono : public engine::Component {
 public:
  Ttype DataType() const { return dataType; }
  float Change() const { return change; }

  void Describe(engine::Fields& fields) override { fields("dataType", dataType)("change", change); }

  Ttype dataType{};
  float change = 0.0f;
};

/// The rows of one kind, with their key. Look-ups on an empty group give nullptr.
template <class T, class Ttype, class TtypeGroup>
class BDataGroup {
 public:
  virtual ~BDataGroup() = default;

  /// Indexes the rows by key (the first row of a key wins), then sorts them by weight ascending.
  virtual void Setup() {
    for (size_t i = 0; i < initDataGroup.size(); ++i) dataDic.emplace(initDataGroup[i].dataType, i);
    detail::SortByWeight(initDataGroup, dataDic, [](const T& row) { return row.change; });
  }
  /// The row of that key; a random row when no row has it.
  virtual T* GetData(Ttype typeData) {
    auto found = dataDic.find(typeData);
    return found == dataDic.end() ? GetDataRandom() : &initDataGroup[found->second];
  }
  /// The number of distinct keys.
  virtual int GetLength() { return static_cast<int>(dataDic.size()); }
  /// A uniformly random row.
  virtual T* GetDataRandom() {
    if (initDataGroup.empty()) return nullptr;
    return &initDataGroup[detail::RandomPosition(initDataGroup.size())];
  }
  /// The weighted pick: a roll r in [0, 100), then the first row (in weight order) whose weight is
  /// above r; the first row when none is. The argument is not used.
  virtual T* GetDataChange(float /*change*/) {
    if (initDataGroup.empty()) return nullptr;
    return PickByRoll(detail::RollPercent());
  }
  /// The first row: after Setup, the one with the smallest weight.
  virtual T* GetDataDefault() { return initDataGroup.empty() ? nullptr : &initDataGroup.front(); }

  /// The weighted pick for a given roll.
  T* PickByRoll(float roll) {
    if (initDataGroup.empty()) return nullptr;
    for (T& row : initDataGroup) {
      if (row.change > roll) return &row;
    }
    return &initDataGroup.front();
  }

  /// Key → position in InitDataGroup() of the row that the key names.
  const std::map<Ttype, size_t>& DataDic() const { return dataDic; }
  std::vector<T>& InitDataGroup() { return initDataGroup; }
  TtypeGroup GroupType() const { return groupType; }
  float Change() const { return change; }

  void Describe(engine::Fields& fields) {
    fields("groupType", groupType)("change", change)("initDataGroup", initDataGroup);
  }

  TtypeGroup groupType{};
  float change = 0.0f;
  std::vector<T> initDataGroup;

 protected:
  std::map<Ttype, size_t> dataDic;  // built by Setup, not saved
};

/// The groups of a table. Look-ups on an empty controller give nullptr.
template <class TGroup, class TData, class Ttype, class TtypeGroup>
class BDataCtrl {
 public:
  virtual ~BDataCtrl() = default;

  /// Indexes the groups by key (the first group of a key wins) and sets each group up in the same
  /// pass, then sorts the groups by weight ascending.
  virtual void Setup() {
    for (size_t i = 0; i < initListGroup.size(); ++i) {
      groupDic.emplace(initListGroup[i].groupType, i);
      initListGroup[i].Setup();
    }
    detail::SortByWeight(initListGroup, groupDic, [](const TGroup& group) { return group.change; });
  }
  /// A uniformly random group.
  virtual TGroup* GetDataGroupRanddom() {
    if (initListGroup.empty()) return nullptr;
    return &initListGroup[detail::RandomPosition(initListGroup.size())];
  }
  /// A weighted pick of a group, as the rows' pick: the first group (in weight order) whose weight
  /// is above a roll in [0, 100), else the first group. The argument is not used.
  virtual TGroup* GetDataGroupChange(float /*changeGroup*/) {
    if (initListGroup.empty()) return nullptr;
    const float roll = detail::RollPercent();
    for (TGroup& group : initListGroup) {
      if (group.change > roll) return &group;
    }
    return &initListGroup.front();
  }
  /// The group of that key; a random group when none has it.
  virtual TGroup* GetDataGroup(TtypeGroup typeGroup) {
    auto found = groupDic.find(typeGroup);
    return found == groupDic.end() ? GetDataGroupRanddom() : &initListGroup[found->second];
  }
  /// The first group.
  virtual TGroup* GetDataDefault() { return initListGroup.empty() ? nullptr : &initListGroup.front(); }

  /// Whether a group has that key (no random fallback).
  bool HasGroup(TtypeGroup typeGroup) const { return groupDic.count(typeGroup) > 0; }
  std::vector<TGroup>& InitListGroup() { return initListGroup; }
  /// Key → position in InitListGroup().
  const std::map<TtypeGroup, size_t>& GroupDic() const { return groupDic; }

  void Describe(engine::Fields& fields) { fields("initListGroup", initListGroup); }

  std::vector<TGroup> initListGroup;

 protected:
  std::map<TtypeGroup, size_t> groupDic;  // built by Setup
};

/// Rows that are components, gathered by a component (a screen's difficulty buttons).
template <class T, class Ttype, class TtypeGroup>
class BDataGroupMono : public engine::Component {
 public:
  /// Indexes the live rows by key (the first wins), then sorts them by weight ascending.
  virtual void Setup() {
    for (size_t i = 0; i < initDataGroup.size(); ++i) {
      if (T* row = initDataGroup[i].Get()) dataDic.emplace(row->dataType, i);
    }
    detail::SortByWeight(initDataGroup, dataDic,
                         [](const engine::Ref<T>& row) { return row.Get() ? row.Get()->change : 0.0f; });
  }
  virtual T* GetData(Ttype typeData) {
    auto found = dataDic.find(typeData);
    return found == dataDic.end() ? GetDataRandom() : initDataGroup[found->second].Get();
  }
  virtual T* GetDataRandom() {
    if (initDataGroup.empty()) return nullptr;
    return initDataGroup[detail::RandomPosition(initDataGroup.size())].Get();
  }
  virtual T* GetDataChange(float /*change*/) {
    if (initDataGroup.empty()) return nullptr;
    const float roll = detail::RollPercent();
    for (engine::Ref<T>& row : initDataGroup) {
      if (row.Get() && row.Get()->change > roll) return row.Get();
    }
    return initDataGroup.front().Get();
  }

  std::vector<engine::Ref<T>>& InitDataGroup() { return initDataGroup; }
  TtypeGroup GroupType() const { return groupType; }
  float Change() const { return change; }

  void Describe(engine::Fields& fields) override {
    fields("groupType", groupType)("change", change)("initDataGroup", initDataGroup);
  }

  TtypeGroup groupType{};
  float change = 0.0f;
  std::vector<engine::Ref<T>> initDataGroup;

 protected:
  std::map<Ttype, size_t> dataDic;  // built by Setup
};

/// Groups that are components. Its Setup indexes and sorts the groups but leaves each group's own
/// Setup to the group.
template <class TGroup, class TData, class Ttype, class TtypeGroup>
class BDataCtrlMono {
 public:
  virtual ~BDataCtrlMono() = default;

  virtual void Setup() {
    for (size_t i = 0; i < initListGroup.size(); ++i) {
      if (TGroup* group = initListGroup[i].Get()) groupDic.emplace(group->groupType, i);
    }
    detail::SortByWeight(initListGroup, groupDic,
                         [](const engine::Ref<TGroup>& group) { return group.Get() ? group.Get()->change : 0.0f; });
  }
  virtual TGroup* GetDataGroupRanddom() {
    if (initListGroup.empty()) return nullptr;
    return initListGroup[detail::RandomPosition(initListGroup.size())].Get();
  }
  virtual TGroup* GetDataGroupChange(float /*changeGroup*/) {
    if (initListGroup.empty()) return nullptr;
    const float roll = detail::RollPercent();
    for (engine::Ref<TGroup>& group : initListGroup) {
      if (group.Get() && group.Get()->change > roll) return group.Get();
    }
    return initListGroup.front().Get();
  }
  virtual TGroup* GetDataGroup(TtypeGroup typeGroup) {
    auto found = groupDic.find(typeGroup);
    return found == groupDic.end() ? GetDataGroupRanddom() : initListGroup[found->second].Get();
  }
  virtual TGroup* GetDataDefault() { return initListGroup.empty() ? nullptr : initListGroup.front().Get(); }

  std::vector<engine::Ref<TGroup>>& InitListGroup() { return initListGroup; }

  void Describe(engine::Fields& fields) { fields("initListGroup", initListGroup); }

  std::vector<engine::Ref<TGroup>> initListGroup;

 protected:
  std::map<TtypeGroup, size_t> groupDic;  // built by Setup
};

}  // namespace master::generic::data::basedata
