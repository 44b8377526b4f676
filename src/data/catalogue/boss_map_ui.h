#pragma once
// The boss-mode screen's state, as far as the battle's end reads it: the index of today's boss. The screen
// itself comes later; until then the index stays at the first boss.

#include <cstdint>

class BossMapUI {
 public:
  static inline int32_t curBoss = 0;
};
