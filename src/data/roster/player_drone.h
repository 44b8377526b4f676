#pragma once
// The roster of support-drone models, in display order.

#include <string_view>
#include <vector>

#include "data/roster/drone.h"

class PlayerDrone {
 public:
  static constexpr std::string_view kPath = "tables/drones.json";

  /// The roster of the game's tables.
  static PlayerDrone& Hub();

  void Describe(engine::Fields& fields) { fields("playerDrone", playerDrone); }

  std::vector<Drone> playerDrone;
};

/// Drone unit templates; nothing reads it.
class DroneData {
 public:
  std::vector<std::string> Drone;
};
