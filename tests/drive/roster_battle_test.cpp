// Every tank of the roster fights adventure level 7 at tank level 15,
// at its first and at its last evolution, with the bot at the controls: each must win, and none may
// log an error on the way (the test runner fails a test that logs one). In the fight, its special
// skill fires its own weapon.

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "core/player/player_controller.h"
#include "drive/driver.h"
#include "engine/core/assets.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/template.h"
#include "run_command.h"
#include "test_assets.h"
#include "weapons/base_attack.h"

namespace {

constexpr int kTankLevel = 15;
constexpr int kAdventureLevel = 7;
constexpr double kLongestBattle = 900.0;  // seconds of battle time
constexpr double kIntoTheFight = 8.0;     // seconds of battle until the gun is at work
constexpr double kSkillReaction = 2.0;    // seconds that a special skill may take to fire

struct RosterCase {
  int number;      // the roster's tank number, as the driver's `tank` takes it
  int evolutions;  // how many evolution levels the tank has
};

// All seventeen tanks of the roster, with their evolution counts from the tank table.
constexpr RosterCase kRoster[] = {{1, 3},  {2, 3},  {3, 4},  {4, 4},  {5, 4},  {6, 5},  {7, 5},  {8, 3}, {9, 4},
                                  {10, 6}, {11, 3}, {12, 4}, {13, 4}, {14, 4}, {15, 5}, {16, 6}, {17, 3}};

class RosterBattle : public ::testing::TestWithParam<RosterCase> {
 protected:
  /// A driver in adventure level 7 with this tank at level 15 and the bot at the controls.
  void StartBattle(int evolution) {
    const RosterCase tank = GetParam();
    const std::string unit = fmt::format("Units/Tanks/Tank_{}", tank.number);
    drive::DriverOptions options;
    options.assetRoots = test_assets::GameRoots();
    options.seed = 7;
    std::string error;
    driver.reset();  // one game at a time: the last battle's ends before the next one starts
    driver = drive::Driver::Start(options, error);
    ASSERT_TRUE(driver) << error;
    ASSERT_TRUE(engine::Assets::Exists<engine::Template>(unit)) << "no template " << unit;
    Run("home");
    Run("set int tutorial_control 1");
    Run(fmt::format("tank {} {} {}", tank.number, kTankLevel, evolution));
    Run(fmt::format("battle adventure {}", kAdventureLevel));
    Run("autoplay on");
  }

  drive::Json Run(const std::string& line) { return drive_test::Run(*driver, line); }

  std::unique_ptr<drive::Driver> driver;
};

TEST_P(RosterBattle, WinsAdventureSevenAtFirstAndLastEvolution) {
  const RosterCase tank = GetParam();
  for (int evolution : {1, tank.evolutions}) {
    StartBattle(evolution);
    if (HasFatalFailure()) return;
    const drive::Json end = Run(fmt::format("until WIN,LOSE,SECOND_CHANCE {}", kLongestBattle));
    EXPECT_EQ(end.value("screen", std::string()), "WIN") << "Tank_" << tank.number << " at evolution " << evolution;
  }
}

// The special skill pressed in the thick of the fight fires its own weapon, not the gun again, and
// the gun's next clip does not cut it off before it fires.
TEST_P(RosterBattle, TheSpecialSkillFiresItsOwnWeaponWhileTheGunFires) {
  StartBattle(1);
  if (HasFatalFailure()) return;
  Run(fmt::format("wait {}", kIntoTheFight));
  engine::Scene& scene = driver->GetScene();
  const PlayerController* player = scene.FindComponent<PlayerController>();
  ASSERT_TRUE(player);
  if (player->specialSkillConfig.empty()) GTEST_SKIP() << "no special skill";
  const BaseAttack* special = player->specialSkillConfig.front().attackType.Get();
  ASSERT_TRUE(special);
  const engine::Object* bullet = special->bullet.Get();
  if (!bullet) GTEST_SKIP() << "a special skill that fires no bullet";
  const std::string name(bullet->Name());
  ASSERT_EQ(scene.FindObject(name), nullptr) << name << " before the skill";
  Run("tap buttonSpecialSkill");
  EXPECT_TRUE(driver->RunUntil([&] { return scene.FindObject(name) != nullptr; }, kSkillReaction))
      << "no " << name << " from the special skill";
}

INSTANTIATE_TEST_SUITE_P(Roster, RosterBattle, ::testing::ValuesIn(kRoster),
                         [](const ::testing::TestParamInfo<RosterCase>& param) {
                           return fmt::format("Tank_{}", param.param.number);
                         });

}  // namespace
