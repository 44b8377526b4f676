#pragma once
// BaseEnemy: what the wave spawner knows of any enemy it releases. Ground tanks, bosses, aircraft,
// summoned units and drones implement it; the spawner hands each new enemy its health and damage
// through it, already scaled by the battle's difficulty.

#include <cstdint>

class BaseEnemy {
 public:
  virtual ~BaseEnemy() = default;

  /// Sets the enemy's maximum and current health and its damage. Most kinds take the numbers as
  /// they are; a few scale them by rates of their own.
  virtual void InitializedStarts(int32_t hp, int32_t dmg) = 0;
};
