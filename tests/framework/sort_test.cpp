/*
 * Checks SortCtrl, which orders a vector or span in place by a caller's condition, and four plain
 * textbook sorts, which are compared with std::sort.
 */
#include "framework/sort.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using master::sort::SortCtrl;

// The name takes no part in the ordering but does count in the equality, so the order of rows with
// equal ratings can be tested.
struct Row {
  int rating;
  char name;
  bool operator==(const Row&) const = default;
};

TEST(Sort, EmptyAndSingleListsNeverCallTheCondition) {
  int calls = 0;
  master::sort::DelegateBool<int> counting = [&](const int& a, const int& b) {
    ++calls;
    return a < b;
  };
  std::vector<int> none, one = {3};
  SortCtrl::Sort(none, counting, SortCtrl::ESortType::QuickSort);
  SortCtrl::Sort(one, counting, SortCtrl::ESortType::QuickSort);
  EXPECT_EQ(calls, 0);
}

TEST(Sort, GreaterOrEqualPutsTheHighestFirstAndIsNotStable) {
  // Neither a nor b passes against the pivot c, so c changes places with a, giving c, b, a. Then b
  // passes against a and stays ahead.
  std::vector<Row> rows = {{1, 'a'}, {1, 'b'}, {2, 'c'}};
  SortCtrl::Sort<Row>(
      rows, [](const Row& a, const Row& b) { return a.rating >= b.rating; }, SortCtrl::ESortType::QuickSort);
  // The partition on the last element swaps the two equal ratings; a stable sort would keep a before b.
  EXPECT_EQ(rows, (std::vector<Row>{{2, 'c'}, {1, 'b'}, {1, 'a'}}));

  // Conditions such as <= and >= hold for equal values, which this sort accepts; std::sort needs a
  // strict order, so they must not be handed to it.
  std::vector<int> many = {5, 3, 9, 3, 1, 9, 0, 7};
  SortCtrl::Sort<int>(
      many, [](const int& a, const int& b) { return a <= b; }, SortCtrl::ESortType::QuickSort);
  EXPECT_EQ(many, (std::vector<int>{0, 1, 3, 3, 5, 7, 9, 9}));
}

TEST(Sort, ArraysSortInPlaceAndAnUnknownTypeChangesNothing) {
  int array[] = {3, 1, 2};
  SortCtrl::Sort<int>(
      std::span<int>(array), [](const int& a, const int& b) { return a < b; }, SortCtrl::ESortType::QuickSort);
  EXPECT_EQ(std::vector<int>(std::begin(array), std::end(array)), (std::vector<int>{1, 2, 3}));
  std::vector<int> list = {3, 1, 2};
  // The value 1 stands for no known sort type, and the list must come back untouched.
  SortCtrl::Sort<int>(
      list, [](const int& a, const int& b) { return a < b; }, static_cast<SortCtrl::ESortType>(1));
  EXPECT_EQ(list, (std::vector<int>{3, 1, 2}));
}

TEST(Sort, TextbookSortsAscend) {
  using Master::ex::ExampleSort;
  const std::vector<std::vector<int>> inputs = {{}, {1}, {2, 1}, {5, -1, 3, 3, 0, 9, -7}, {1, 2, 3, 4}, {4, 3, 2, 1}};
  for (auto sort :
       {&ExampleSort::BubbleSort, &ExampleSort::ShakerSort, &ExampleSort::SelectionSort, &ExampleSort::InsertionSort}) {
    // The loop copies each input, so one sort cannot pass its sorted result on to the next.
    for (std::vector<int> data : inputs) {
      std::vector<int> expected = data;
      std::sort(expected.begin(), expected.end());
      sort(data);
      EXPECT_EQ(data, expected);
    }
  }
}

}  // namespace
