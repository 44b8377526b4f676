#pragma once
// Random picks and shuffles over the battle's generator. Their order and number of draws are part of
// the game: battles are seeded, and commander replays repeat a match from its seed.

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "engine/core/random.h"

namespace Master::Random {

class S_RandomU {
 public:
  /// The generator the helpers draw from: the current scene's battle generator.
  static engine::Random& Generator();

  /// For each position p from startIndex to endIndex - 1, draws q in [startIndex, endIndex] and swaps
  /// p and q. Every position draws from the whole range, so this is not the unbiased shuffle; keep it.
  /// endIndex below startIndex or past the end means the last index. An index out of range (a negative
  /// start) ends it quietly after the swaps made so far.
  template <class M>
  static void Shuffle(std::vector<M>& rangeToRandom, int startIndex = 0, int endIndex = -1) {
    const int count = static_cast<int>(rangeToRandom.size());
    if (count == 0) return;
    if (endIndex < startIndex || endIndex >= count) endIndex = count - 1;
    engine::Random& random = Generator();
    for (int p = startIndex; p < endIndex; ++p) {
      int q = random.Range(startIndex, endIndex + 1);
      if (p < 0 || q < 0 || p >= count || q >= count) return;
      std::swap(rangeToRandom[static_cast<size_t>(p)], rangeToRandom[static_cast<size_t>(q)]);
    }
  }

  /// A random element of the range after removing the first occurrence of each ignored value in turn.
  /// Throws std::out_of_range when nothing is left.
  template <class M>
  static M RandomIgno(const std::vector<M>& rangeToRandom, const std::vector<M>& ignoIndex) {
    std::vector<M> left = rangeToRandom;
    for (const M& ignored : ignoIndex) {
      auto found = std::find(left.begin(), left.end(), ignored);
      if (found != left.end()) left.erase(found);
    }
    return Pick(left);
  }
  /// A random element of those not equal to the ignored value.
  template <class M>
  static M RandomIgno(const std::vector<M>& rangeToRandom, const M& ignoIndex) {
    std::vector<M> left;
    for (const M& value : rangeToRandom) {
      if (!(value == ignoIndex)) left.push_back(value);
    }
    return Pick(left);
  }

 private:
  template <class M>
  static M Pick(const std::vector<M>& candidates) {
    int index = Generator().Range(0, static_cast<int>(candidates.size()));
    if (candidates.empty()) throw std::out_of_range("RandomIgno: no candidate left");
    return candidates[static_cast<size_t>(index)];
  }
};

}  // namespace Master::Random
