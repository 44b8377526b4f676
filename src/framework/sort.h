#pragma once
// The framework's in-place sort by a caller's comparison: true when the first goes before the second.
// Leaderboards pass a greater-or-equal test so that the highest comes first. The quicksort is not
// stable, and the comparison is called exactly as the algorithm below does (current element first,
// pivot second): both are part of how the game orders its lists.

#include <functional>
#include <span>
#include <vector>

#include "framework/master_helper.h"

namespace master::sort {

template <class T>
using DelegateBool = std::function<bool(const T& _t1, const T& _t2)>;

template <class T>
class ISort {
 public:
  virtual ~ISort() = default;
  virtual void Sort(std::span<T> _sortData, const DelegateBool<T>& _condition) = 0;
  virtual void Sort(std::vector<T>& _sortData, const DelegateBool<T>& _condition) = 0;
};

/// Lomuto partition on the last element, left part first.
template <class T>
class QuickSort : public ISort<T> {
 public:
  void Sort(std::span<T> _sortData, const DelegateBool<T>& _condition) override {
    Run(_sortData, 0, static_cast<int>(_sortData.size()) - 1, _condition);
  }
  void Sort(std::vector<T>& _sortData, const DelegateBool<T>& _condition) override {
    Sort(std::span<T>(_sortData), _condition);
  }

 private:
  static void Run(std::span<T> data, int low, int high, const DelegateBool<T>& condition) {
    if (low >= high) return;
    int p = Partition(data, low, high, condition);
    Run(data, low, p - 1, condition);
    Run(data, p + 1, high, condition);
  }
  static int Partition(std::span<T> data, int low, int high, const DelegateBool<T>& condition) {
    const T& pivot = data[static_cast<size_t>(high)];
    int i = low - 1;
    for (int j = low; j < high; ++j) {
      if (condition(data[static_cast<size_t>(j)], pivot)) {
        ++i;
        helper::MasterHelper::Swap(data, i, j);
      }
    }
    helper::MasterHelper::Swap(data, i + 1, high);
    return i + 1;
  }
};

class SortCtrl {
 public:
  enum class ESortType { QuickSort = 0 };

  template <class M>
  static void Sort(std::vector<M>& _sortData, const DelegateBool<M>& _condition, ESortType _typeSort) {
    if (_typeSort == ESortType::QuickSort) QuickSort<M>().Sort(_sortData, _condition);
  }
  template <class M>
  static void Sort(std::span<M> _sortData, const DelegateBool<M>& _condition, ESortType _typeSort) {
    if (_typeSort == ESortType::QuickSort) QuickSort<M>().Sort(_sortData, _condition);
  }
};

}  // namespace master::sort

namespace Master {

/// Kept with the sort; it has no members.
class SortUtils {};

}  // namespace Master

namespace Master::ex {

/// Textbook ascending sorts of integer lists, for comparison with the quicksort.
class ExampleSort {
 public:
  static void BubbleSort(std::vector<int>& arr);
  static void ShakerSort(std::vector<int>& arr);
  static void SelectionSort(std::vector<int>& arr);
  static void InsertionSort(std::vector<int>& arr);

 private:
  static void swap(std::vector<int>& arr, size_t index_1, size_t index_2);
};

}  // namespace Master::ex
