#pragma once
// Copies of a part of a list; the elements themselves are shared when they are pointers.

#include <algorithm>
#include <vector>

namespace Master::extentions {

class ExtensionUtils {
 public:
  /// The elements from index _start up to, not including, _end.
  template <class M>
  static std::vector<M> GetClone(const std::vector<M>& source, int _start, int _end) {
    std::vector<M> copy;
    for (int i = std::max(_start, 0); i < _end && i < static_cast<int>(source.size()); ++i)
      copy.push_back(source[static_cast<size_t>(i)]);
    return copy;
  }
};

}  // namespace Master::extentions

namespace Master::list {

class T_ListUtils {
 public:
  template <class M>
  static std::vector<M> GetClone(const std::vector<M>& _source, int _start, int _end) {
    return extentions::ExtensionUtils::GetClone(_source, _start, _end);
  }
};

}  // namespace Master::list
