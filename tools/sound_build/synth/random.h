#pragma once
// The synthesiser's seeded generator: noise must come out the same on every build.

#include <cstdint>

namespace soundbuild {

/// A small 64-bit xorshift-multiply generator; a recipe seed plus a voice index picks the stream.
class Random {
 public:
  explicit Random(std::uint64_t seed) : state(Mix(seed + 0x9e3779b97f4a7c15ull)) {
    if (state == 0) state = 1;
  }

  std::uint64_t Next() {
    state ^= state >> 12;
    state ^= state << 25;
    state ^= state >> 27;
    return state * 0x2545f4914f6cdd1dull;
  }

  /// Uniform in [-1, 1).
  float Bipolar() { return static_cast<float>(Next() >> 40) * (2.0f / 16777216.0f) - 1.0f; }

 private:
  static std::uint64_t Mix(std::uint64_t x) {
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ull;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebull;
    return x ^ (x >> 31);
  }

  std::uint64_t state;
};

}  // namespace soundbuild
