#include "soak_run.h"

#include <fmt/format.h>

#include <chrono>
#include <cmath>
#include <nlohmann/json.hpp>

#include "data/roster/player_drone.h"
#include "data/roster/player_tank.h"
#include "drive/driver.h"
#include "engine/base/log.h"
#include "engine/core/assets.h"
#include "engine/core/template.h"

namespace soak {
namespace {

constexpr const char* kEndScreens = "WIN,LOSE,BOSSMODE,ENDSURVIVAl";
// A unit this far below the terrain under it has fallen through.
constexpr double kSunkDepth = 1.5;

std::unique_ptr<drive::Driver> StartDriver(const RunSettings& settings, uint32_t seed, std::string& error) {
  drive::DriverOptions options;
  options.assetRoots = settings.assetRoots;
  options.seed = seed;
  return drive::Driver::Start(options, error);
}

// Looks at every unit: a position must be a number, and a unit over terrain must not be under it.
void LookAtUnits(const drive::Json& state, BattleResult& result) {
  for (const drive::Json& unit : state.value("units", drive::Json::array())) {
    const auto number = [&](const char* key) {
      const drive::Json& value = unit.contains(key) ? unit.at(key) : drive::Json();
      return value.is_number() ? value.get<double>() : std::nan("");
    };
    const double x = number("x"), y = number("y");
    const std::string name = unit.value("template", std::string());
    if (!std::isfinite(x) || !std::isfinite(y)) {
      if (result.notANumber++ == 0 && result.fault.empty()) result.fault = fmt::format("{} is not at a number", name);
      continue;
    }
    if (unit.contains("ground") && unit["ground"].is_number() && y < unit["ground"].get<double>() - kSunkDepth) {
      if (result.underGround++ == 0 && result.fault.empty())
        result.fault = fmt::format("{} sank under the ground at x {:.1f} (y {:.1f}, ground {:.1f})", name, x, y,
                                   unit["ground"].get<double>());
    }
  }
}

}  // namespace

PlanLimits ReadLimits(const RunSettings& settings) {
  PlanLimits limits;
  std::string error;
  auto driver = StartDriver(settings, 1, error);
  if (!driver) throw std::runtime_error(error);
  const auto& tanks = PlayerTank::Hub().playerTank;
  for (size_t i = 0; i < tanks.size(); ++i) {
    if (!engine::Assets::Exists<engine::Template>(fmt::format("Units/Tanks/Tank_{}", i + 1))) continue;
    limits.tanks.push_back(static_cast<int>(i + 1));
    limits.evolutions.push_back(std::max(1, tanks[i].EvolutionLevels()));
  }
  for (size_t i = 0; i < PlayerDrone::Hub().playerDrone.size(); ++i) limits.drones.push_back(static_cast<int>(i + 1));
  return limits;
}

BattleResult PlayBattle(const BattlePlan& plan, const RunSettings& settings) {
  const auto started = std::chrono::steady_clock::now();
  BattleResult result;
  result.plan = plan;
  engine::Log::ResetCounts();
  std::string error;
  auto driver = StartDriver(settings, plan.seed, error);
  if (!driver) {
    result.fault = "the driver did not start: " + error;
    return result;
  }
  const auto run = [&](const std::string& line) -> drive::Json {
    auto answer = driver->Execute(line);
    if (!answer) return drive::Json::object();
    if (!answer->value("ok", false) && result.fault.empty() && line.rfind("until", 0) != 0)
      result.fault = fmt::format("{}: {}", line, answer->value("error", std::string()));
    return *answer;
  };
  for (const std::string& line : SetupLines(plan)) run(line);

  bool botOn = true;
  bool drivingIn = false;
  while (result.fault.empty() && result.seconds < settings.longestBattle) {
    const drive::Json end = run(fmt::format("until {} {}", kEndScreens, settings.lookEvery));
    if (end.value("ok", false)) {
      result.ended = true;
      result.endScreen = end.value("screen", std::string());
      result.seconds += end.value("seconds", 0.0);
      break;
    }
    result.seconds += settings.lookEvery;
    LookAtUnits(run("state"), result);
    if (plan.mode != "survival") continue;
    if (botOn && result.seconds >= settings.survivalBotSeconds) {
      // Let go, so that the run ends with the tank: the enemies wear down one that neither moves nor
      // fires. A tank that drives into them instead can push them along the road for ever, their guns
      // aimed over it.
      run("autoplay off");
      botOn = false;
    } else if (!botOn && !drivingIn && result.seconds >= settings.survivalBotSeconds + settings.survivalStandSeconds) {
      // The bot's keys came up long ago; the key drives the tank whatever covers the on-screen arrows.
      run("key down d");
      drivingIn = true;
    }
  }
  if (!result.ended && result.fault.empty())
    result.fault = fmt::format("no end screen after {:.0f} s of battle", result.seconds);
  result.errors = engine::Log::ErrorCount();
  if (result.errors > 0) result.firstError = engine::Log::FirstError();
  if (result.errors > 0 && result.fault.empty()) result.fault = "an error was logged: " + result.firstError;
  driver.reset();
  result.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  return result;
}

}  // namespace soak
