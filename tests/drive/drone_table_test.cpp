// Each of the eight drones fights beside a tank that does not fire: an enemy put in its reach loses
// health, so the drone's own weapon hits.

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "drive/driver.h"
#include "run_command.h"
#include "test_assets.h"

namespace {

constexpr int kDrones = 8;
constexpr double kFightSeconds = 5.0;

class DroneTable : public ::testing::TestWithParam<int> {
 protected:
  drive::Json Run(const std::string& line) { return drive_test::Run(*driver, line); }

  std::unique_ptr<drive::Driver> driver;
};

TEST_P(DroneTable, ItsHitsLowerAnEnemysHealth) {
  drive::DriverOptions options;
  options.assetRoots = test_assets::GameRoots();
  options.seed = 3;
  std::string error;
  driver = drive::Driver::Start(options, error);
  ASSERT_TRUE(driver) << error;
  Run("home");
  Run("set int tutorial_control 1");
  Run("tank 1 10 1");
  Run(fmt::format("drone {} 0", GetParam()));
  Run("battle adventure 3");
  Run("wait 1");
  // Ahead of the tank, within the drone's reach, before the wave comes near.
  Run("spawn Units/Enemies/Enemy_S1 9 2");
  Run(fmt::format("wait {}", kFightSeconds));
  const drive::Json state = Run("state");
  bool found = false;
  for (const drive::Json& unit : state["units"]) {
    if (unit["template"] != "Enemy_S1") continue;
    found = true;
    EXPECT_LT(unit["hp"].get<int>(), unit["maxHp"].get<int>()) << "drone " << GetParam();
  }
  EXPECT_TRUE(found) << "the enemy is gone before the drone had a go";
}

INSTANTIATE_TEST_SUITE_P(AllDrones, DroneTable, ::testing::Range(1, kDrones + 1));

}  // namespace
