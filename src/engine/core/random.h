#pragma once
// The seeded generator of a battle. Our own, so a seed means the same battle on every machine.
//
// Integer ranges exclude the top (Range(a, b) is in [a, b), and Range(a, a) is a); real ranges
// include both ends. The scene has two: one for everything that decides the battle, and one for
// what only looks or sounds different (particles, sound picks, camera shake), so switching sound
// or drawing off changes no battle.

#include <cstdint>

namespace engine {

class Random {
 public:
  explicit Random(uint32_t seed = 1) { Seed(seed); }

  void Seed(uint32_t seed);
  uint32_t NextUint();

  /// An integer in [low, high); low when high == low; in (high, low] when high < low.
  int Range(int low, int high);
  /// A real in [low, high], both ends included.
  float Range(float low, float high);
  /// A real in [0, 1], both ends included.
  float Value();
  /// True with the given chance in [0, 1].
  bool Chance(float probability) { return Value() < probability; }

  struct State {
    uint32_t s[4];
  };
  State GetState() const { return state_; }
  void SetState(const State& state) { state_ = state; }

 private:
  State state_{};
};

}  // namespace engine
