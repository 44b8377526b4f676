#pragma once
// The wave plan of a battle: the waves in release order, each with the stats of its enemy slots
// and its enemy mix. ConfigStats builds it; the wave spawner releases it.

#include <cstdint>
#include <vector>

#include "data/roster/tank_stats.h"
#include "engine/core/fields.h"

/// The kind of a released enemy; the numbers are used in template rows and enemy mixes.
ENGINE_ENUM(TypeEnemy, int32_t, SMALL = 0, MEDIUM = 1, BIG = 2, BOSS = 3, PLANE = 4, AIRENEMY = 5)

struct Level {
  /// One row of a wave's enemy mix. The rates of a wave rise to 100 and are cumulative
  /// percentages: a roll r in 0..99 takes the first row with r < rate.
  struct TypeSpawn {
    int32_t rate = 0;
    TypeEnemy type = TypeEnemy::SMALL;
  };

  struct WaveData {
    std::vector<TankStats> listTank;  // one entry per enemy slot, in release order
    std::vector<TypeSpawn> typeSpawns;
  };

  std::vector<WaveData> listWave;
};
