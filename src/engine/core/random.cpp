/*
 * Turns a 32-bit seed into a repeatable stream of numbers. Seed fills the four state words,
 * NextUint advances them, and the ranged draws build on it, so equal seeds with an equal order of
 * calls give equal results.
 */
#include "engine/core/random.h"

namespace engine {
namespace {

uint32_t Rotl(uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

// Spreads a 32-bit seed over the state so that neighbouring seeds give unrelated streams.
uint32_t SplitMix32(uint32_t& x) {
  uint32_t z = (x += 0x9E3779B9u);
  z = (z ^ (z >> 16)) * 0x85EBCA6Bu;
  z = (z ^ (z >> 13)) * 0xC2B2AE35u;
  return z ^ (z >> 16);
}

}  // namespace

void Random::Seed(uint32_t seed) {
  uint32_t x = seed;
  for (uint32_t& word : state_.s) word = SplitMix32(x);
  // An all-zero state would stay zero through every later step.
  if ((state_.s[0] | state_.s[1] | state_.s[2] | state_.s[3]) == 0) state_.s[0] = 1;
}

// xoshiro128** step.
uint32_t Random::NextUint() {
  uint32_t* s = state_.s;
  const uint32_t result = Rotl(s[1] * 5u, 7) * 9u;
  const uint32_t t = s[1] << 9;
  s[2] ^= s[0];
  s[3] ^= s[1];
  s[1] ^= s[2];
  s[0] ^= s[3];
  s[2] ^= t;
  s[3] = Rotl(s[3], 11);
  return result;
}

int Random::Range(int low, int high) {
  // Returns without drawing, so the stream does not move.
  if (high == low) return low;
  // Range(5, 2) becomes 3 + Range(0, 3), which gives 3 to 5.
  if (high < low) return high + 1 + Range(0, low - high);
  const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(high) - low);
  // The high half of the product scales the draw: 0x80000000 with span 10 picks 5.
  const uint64_t pick = (static_cast<uint64_t>(NextUint()) * span) >> 32;
  return static_cast<int>(low + static_cast<int64_t>(pick));
}

float Random::Value() {
  constexpr float kTop = 16777215.0f;  // 2^24 - 1: every step exact in a float, 1 included
  return static_cast<float>(NextUint() >> 8) / kTop;
}

float Random::Range(float low, float high) { return low + (high - low) * Value(); }

}  // namespace engine
