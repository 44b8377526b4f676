#include "battle_plan.h"

#include <fmt/format.h>

#include <algorithm>

namespace soak {
namespace {

// A small generator of our own (64-bit mix), so that a plan depends on nothing but its numbers.
class PlanRandom {
 public:
  PlanRandom(uint32_t seed, int number) : state_((uint64_t{seed} << 32) ^ static_cast<uint64_t>(number) ^ kGolden) {}
  uint64_t Next() {
    uint64_t z = (state_ += kGolden);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  /// A whole number in [low, high], both included.
  int Between(int low, int high) { return low + static_cast<int>(Next() % static_cast<uint64_t>(high - low + 1)); }

 private:
  static constexpr uint64_t kGolden = 0x9E3779B97F4A7C15ull;
  uint64_t state_;
};

constexpr int kTankLevelCap = 100;
constexpr int kLevelsPerEvolution = 20;  // leaving evolution e needs tank level 20 e
constexpr int kBossLevels = 16;          // boss mode's bosses are drawn from the first sixteen

}  // namespace

BattlePlan DrawBattle(uint32_t seed, int number, const PlanLimits& limits) {
  PlanRandom random(seed, number);
  BattlePlan plan;
  plan.number = number;
  plan.seed = static_cast<uint32_t>(random.Next());
  const int roll = random.Between(1, 10);
  plan.mode = roll <= 6 ? "adventure" : roll <= 8 ? "survival" : "boss";
  const int adventureLevel = random.Between(1, limits.highestLevel);
  plan.level = plan.mode == "boss" ? random.Between(1, kBossLevels) : plan.mode == "survival" ? 1 : adventureLevel;

  // A player who has come this far has upgraded the tank about one level for every six battles.
  const int reached = std::min(kTankLevelCap, 1 + adventureLevel / 6);
  plan.tankLevel = random.Between(std::max(1, reached / 2), std::max(1, reached));
  const int pick = random.Between(0, static_cast<int>(limits.tanks.size()) - 1);
  plan.tank = limits.tanks[static_cast<size_t>(pick)];
  const int allowed = std::min(limits.evolutions[static_cast<size_t>(pick)], 1 + plan.tankLevel / kLevelsPerEvolution);
  plan.evolution = random.Between(1, std::max(1, allowed));

  const int droneCount = limits.drones.empty() ? 0 : random.Between(0, 2);
  for (int slot = 0; slot < droneCount; ++slot) {
    const int drone = limits.drones[static_cast<size_t>(random.Between(0, static_cast<int>(limits.drones.size()) - 1))];
    if (std::find(plan.drones.begin(), plan.drones.end(), drone) == plan.drones.end()) plan.drones.push_back(drone);
  }
  return plan;
}

std::vector<std::string> SetupLines(const BattlePlan& plan) {
  std::vector<std::string> lines = {"home", "set int tutorial_control 1",
                                    fmt::format("tank {} {} {}", plan.tank, plan.tankLevel, plan.evolution)};
  for (size_t slot = 0; slot < plan.drones.size(); ++slot)
    lines.push_back(fmt::format("drone {} {}", plan.drones[slot], slot));
  lines.push_back(fmt::format("battle {} {}", plan.mode, plan.level));
  lines.push_back("autoplay on");
  return lines;
}

}  // namespace soak
