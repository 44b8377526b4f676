/*
 * Four in-place ascending sorts of int vectors, all quadratic at worst. Three of them exchange
 * elements through the shared swap, which does not check its indices, while insertion sort shifts
 * values instead.
 */
#include "framework/sort.h"

namespace Master::ex {

void ExampleSort::swap(std::vector<int>& arr, size_t index_1, size_t index_2) { std::swap(arr[index_1], arr[index_2]); }

void ExampleSort::BubbleSort(std::vector<int>& arr) {
  // Each pass carries the largest remaining value to end - 1: {3,1,2} becomes {1,2,3}, and the
  // next pass swaps nothing and stops.
  for (size_t end = arr.size(); end > 1; --end) {
    bool swapped = false;
    for (size_t i = 1; i < end; ++i) {
      if (arr[i - 1] > arr[i]) {
        swap(arr, i - 1, i);
        swapped = true;
      }
    }
    if (!swapped) return;
  }
}

void ExampleSort::ShakerSort(std::vector<int>& arr) {
  // On an empty vector size() - 1 would wrap around to a huge index.
  if (arr.size() < 2) return;
  size_t left = 0, right = arr.size() - 1;
  while (left < right) {
    bool swapped = false;
    for (size_t i = left; i < right; ++i) {
      if (arr[i] > arr[i + 1]) {
        swap(arr, i, i + 1);
        swapped = true;
      }
    }
    if (!swapped) return;
    --right;
    swapped = false;
    for (size_t i = right; i > left; --i) {
      if (arr[i - 1] > arr[i]) {
        swap(arr, i - 1, i);
        swapped = true;
      }
    }
    if (!swapped) return;
    ++left;
  }
}

void ExampleSort::SelectionSort(std::vector<int>& arr) {
  for (size_t i = 0; i + 1 < arr.size(); ++i) {
    size_t smallest = i;
    for (size_t j = i + 1; j < arr.size(); ++j) {
      if (arr[j] < arr[smallest]) smallest = j;
    }
    if (smallest != i) swap(arr, i, smallest);
  }
}

void ExampleSort::InsertionSort(std::vector<int>& arr) {
  for (size_t i = 1; i < arr.size(); ++i) {
    int value = arr[i];
    size_t j = i;
    // Testing j first keeps arr[j - 1] in range; the strict comparison leaves equal values in
    // their order.
    while (j > 0 && arr[j - 1] > value) {
      arr[j] = arr[j - 1];
      --j;
    }
    arr[j] = value;
  }
}

}  // namespace Master::ex
