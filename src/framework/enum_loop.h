#pragma once
// Loops over the members of an enumeration. C++ cannot list an enumeration's members, so each one
// that is looped over names them once in a specialisation of EnumMembers:
//
//   template <> struct Master::Enum::EnumMembers<EBoosterType> {
//     static constexpr EBoosterType values[] = {EBoosterType::NONE, EBoosterType::HP, ...};
//   };
//
// ForEnum visits them in ascending order of their values read as unsigned 64-bit numbers after sign
// extension, so negative members come last (RewardType NONE, -10, after every other kind).

#include <algorithm>
#include <cstdint>
#include <functional>
#include <iterator>
#include <type_traits>
#include <vector>

namespace Master::Enum {

template <class T>
struct EnumMembers;

template <class T>
class S_LoopU {
 public:
  /// The members in visiting order.
  static std::vector<T> Ordered() {
    std::vector<T> members(std::begin(EnumMembers<T>::values), std::end(EnumMembers<T>::values));
    std::stable_sort(members.begin(), members.end(), [](T a, T b) { return Unsigned(a) < Unsigned(b); });
    return members;
  }

  static void ForEnum(const std::function<void(T)>& cb) {
    if (!cb) return;
    for (T member : Ordered()) cb(member);
  }

  static void ForIntEnum(const std::function<void(int)>& cb) {
    if (!cb) return;
    for (T member : Ordered()) cb(static_cast<int>(member));
  }

 private:
  static uint64_t Unsigned(T member) {
    return static_cast<uint64_t>(static_cast<int64_t>(static_cast<std::underlying_type_t<T>>(member)));
  }
};

}  // namespace Master::Enum
