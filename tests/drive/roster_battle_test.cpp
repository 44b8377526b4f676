// Every tank of the roster fights adventure level 7 at tank level 15,
// at its first and at its last evolution, with the bot at the controls: each must win, and none may
// log an error on the way (the test runner fails a test that logs one). In the fight, its special
// skill sets off what the roster table says it does.

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/player/player_controller.h"
#include "data/roster/tank.h"
#include "drive/driver.h"
#include "engine/core/assets.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/template.h"
#include "run_command.h"
#include "test_assets.h"
#include "weapons/base_attack.h"
#include "weapons/spikes_and_poison.h"
#include "weapons/strike_attacks.h"

namespace {

constexpr int kTankLevel = 15;
constexpr int kAdventureLevel = 7;
constexpr double kLongestBattle = 900.0;  // seconds of battle time
constexpr double kIntoTheFight = 8.0;     // seconds of battle until the gun is at work
constexpr double kSkillReaction = 2.0;    // seconds that a special skill may take to fire

struct RosterCase {
  int number;           // the roster's tank number, as the driver's `tank` takes it
  int evolutions;       // how many evolution levels the tank has
  SpecialKind special;  // what its special-skill button sets off
  std::string unit;     // its unit template
};

// Test names and failures name the template, not the case's bytes.
void PrintTo(const RosterCase& tank, std::ostream* out) { *out << tank.unit; }

// The roster as its table lists it.
std::vector<RosterCase> Roster() {
  std::ifstream file(std::string(TREADLINE_ASSETS) + "/tables/tanks.json");
  const nlohmann::json table = nlohmann::json::parse(file);
  std::vector<RosterCase> roster;
  for (const auto& tank : table["playerTank"]) {
    int64_t special = 0;  // an unknown kind fails the content test's strict read of the table
    DescribeEnum(SpecialKind{}).ValueOf(tank.value("special", "NONE"), special);
    roster.push_back({static_cast<int>(roster.size()) + 1, static_cast<int>(tank["evolveResource"].size()),
                      static_cast<SpecialKind>(special), tank["prefabTankDir"].get<std::string>()});
  }
  return roster;
}

class RosterBattle : public ::testing::TestWithParam<RosterCase> {
 protected:
  /// A driver in adventure level 7 with this tank at level 15 and the bot at the controls.
  void StartBattle(int evolution) {
    const RosterCase tank = GetParam();
    drive::DriverOptions options;
    options.assetRoots = test_assets::GameRoots();
    options.seed = 7;
    std::string error;
    driver.reset();  // one game at a time: the last battle's ends before the next one starts
    driver = drive::Driver::Start(options, error);
    ASSERT_TRUE(driver) << error;
    ASSERT_TRUE(engine::Assets::Exists<engine::Template>(tank.unit)) << "no template " << tank.unit;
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

// The special skill pressed in the thick of the fight sets off its own weapon, not the gun again,
// and the gun's next clip does not cut it off before it fires. A tank that the table gives no
// special has none; the close strikes' harm is the close-quarters test's.
TEST_P(RosterBattle, TheSpecialSkillFiresItsOwnWeaponWhileTheGunFires) {
  const RosterCase tank = GetParam();
  StartBattle(1);
  if (HasFatalFailure()) return;
  Run(fmt::format("wait {}", kIntoTheFight));
  engine::Scene& scene = driver->GetScene();
  const PlayerController* player = scene.FindComponent<PlayerController>();
  ASSERT_TRUE(player);
  if (tank.special == SpecialKind::NONE) {
    EXPECT_TRUE(player->specialSkillConfig.empty()) << "the table gives Tank_" << tank.number << " no special";
    return;
  }
  ASSERT_FALSE(player->specialSkillConfig.empty()) << "no special skill";
  const BaseAttack* special = BaseAttack::Of(player->specialSkillConfig.front().attackType.Get());
  ASSERT_TRUE(special);
  const engine::Object* shot = nullptr;
  switch (tank.special) {
    case SpecialKind::SHOT:
      shot = special->bullet.Get();
      ASSERT_TRUE(shot) << "a special shot with no bullet";
      break;
    case SpecialKind::PULSE: {
      const auto* pulse = dynamic_cast<const Electrical_ImpulsesAttack*>(special);
      ASSERT_TRUE(pulse && pulse->prefImpulse.Get()) << "a special pulse with no pulse";
      shot = &pulse->prefImpulse.Get()->Obj();
      break;
    }
    default: EXPECT_FALSE(special->bullet.Get()) << "a close strike that fires a bullet"; return;
  }
  const std::string name(shot->Name());
  ASSERT_EQ(scene.FindObject(name), nullptr) << name << " before the skill";
  Run("tap buttonSpecialSkill");
  EXPECT_TRUE(driver->RunUntil([&] { return scene.FindObject(name) != nullptr; }, kSkillReaction))
      << "no " << name << " from the special skill";
}

INSTANTIATE_TEST_SUITE_P(Roster, RosterBattle, ::testing::ValuesIn(Roster()),
                         [](const ::testing::TestParamInfo<RosterCase>& param) {
                           return fmt::format("Tank_{}", param.param.number);
                         });

}  // namespace
