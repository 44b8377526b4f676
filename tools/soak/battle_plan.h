#pragma once
// What one soak battle plays: drawn from the run's seed and the battle's number alone, so that any
// battle of a run can be played again by itself.

#include <cstdint>
#include <string>
#include <vector>

namespace soak {

struct BattlePlan {
  int number = 0;           // the battle's place in the run, from 0
  std::string mode;         // "adventure", "survival" or "boss", as the driver's `battle` takes it
  int level = 1;            // the mode's level
  int tank = 1;             // roster number 1 to 17
  int tankLevel = 1;        // a level a player could have by then
  int evolution = 1;        // 1 to the highest the tank level allows
  std::vector<int> drones;  // drone numbers, at most two, for slots 0 and 1
  uint32_t seed = 1;        // the battle's own seed for the game's generator
};

struct PlanLimits {
  int highestLevel = 600;
  std::vector<int> tanks;       // the tanks that may be drawn, with their evolution counts
  std::vector<int> evolutions;  // same order as tanks
  std::vector<int> drones;      // the drones that may be drawn
};

/// Draws battle `number` of the run with `seed`.
BattlePlan DrawBattle(uint32_t seed, int number, const PlanLimits& limits);

/// The driver lines that set the battle up and start it.
std::vector<std::string> SetupLines(const BattlePlan& plan);

}  // namespace soak
