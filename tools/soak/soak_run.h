#pragma once
// Plays one soak battle through the driver and says how it went.

#include <filesystem>
#include <string>
#include <vector>

#include "battle_plan.h"

namespace soak {

struct BattleResult {
  BattlePlan plan;
  bool ended = false;     // an end screen showed
  std::string endScreen;  // WIN, LOSE, BOSSMODE or ENDSURVIVAl
  double seconds = 0.0;   // battle time until the end screen
  int errors = 0;         // error lines logged
  std::string firstError;
  int underGround = 0;  // looks at a unit that had sunk below the terrain
  int notANumber = 0;   // looks at a unit whose position was not a number
  std::string fault;    // the first thing that went wrong, empty when nothing did
  double wallSeconds = 0.0;
};

struct RunSettings {
  std::vector<std::filesystem::path> assetRoots;
  double survivalBotSeconds = 240.0;  // then the bot lets go and the tank stands still
  // Seconds after that before the idle tank drives into the enemies: foes that keep out of reach of a
  // tank that stands still come to it then.
  double survivalStandSeconds = 300.0;
  // Seconds of battle time before the battle counts as stuck. A tank far below the level's enemies
  // wears them down slowly from beyond their reach, so an hour is allowed.
  double longestBattle = 3600.0;
  double lookEvery = 2.0;  // seconds of battle time between two looks at the units
};

BattleResult PlayBattle(const BattlePlan& plan, const RunSettings& settings);

/// The tanks that have a battle template, with their evolution counts, and the drones.
PlanLimits ReadLimits(const RunSettings& settings);

}  // namespace soak
