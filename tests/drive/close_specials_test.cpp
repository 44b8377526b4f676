// The tanks whose weapons strike at close quarters, in a real battle: driven up to the first foe,
// Ironclad's bow ram and Vanguard's plasma lance hurt it, and Vanguard's ram spike hurts what the
// tank drives into, 200 at a time, with no skill pressed at all.

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "drive/driver.h"
#include "run_command.h"
#include "test_assets.h"

namespace {

constexpr int kTankLevel = 15;
constexpr int kAdventureLevel = 7;
constexpr double kFoesArrive = 4.0;  // seconds until the first wave stands in reach
constexpr double kLongestDrive = 10.0;
constexpr double kInReach = 5.0;    // from the tank's middle to the foe's: in reach of the prow and the spike
constexpr double kSkillTime = 1.4;  // seconds for the skill to strike: the lance burns 1.3
constexpr double kPushing = 2.0;    // seconds of driving into the foe
constexpr int kRamDamage = 200;

struct Foe {
  double x = 0.0;
  int hp = 0;
};

class CloseSpecials : public ::testing::Test {
 protected:
  void StartBattle(int tank, int evolution) {
    drive::DriverOptions options;
    options.assetRoots = test_assets::GameRoots();
    options.seed = 3;
    std::string error;
    driver.reset();  // one game at a time: the last battle ends before the next one starts
    driver = drive::Driver::Start(options, error);
    ASSERT_TRUE(driver) << error;
    Run("home");
    Run("set int tutorial_control 1");
    Run(fmt::format("tank {} {} {}", tank, kTankLevel, evolution));
    Run(fmt::format("battle adventure {}", kAdventureLevel));
    Run(fmt::format("wait {}", kFoesArrive));
  }

  drive::Json Run(const std::string& line) { return drive_test::Run(*driver, line); }

  /// The player's tank's x and the foe nearest ahead of it.
  std::optional<std::pair<double, Foe>> Ahead() {
    const drive::Json state = Run("state");
    std::optional<double> tankX;
    for (const auto& unit : state["units"]) {
      if (unit["side"] == "player") tankX = unit["x"].get<double>();
    }
    if (!tankX) return std::nullopt;
    std::optional<Foe> nearest;
    for (const auto& unit : state["units"]) {
      const double x = unit["x"].get<double>();
      if (unit["side"] == "player" || x < *tankX || (nearest && x > nearest->x)) continue;
      nearest = Foe{x, unit["hp"].get<int>()};
    }
    if (!nearest) return std::nullopt;
    return std::pair{*tankX, *nearest};
  }

  /// Drives right until the nearest foe's middle is `gap` ahead of the tank's middle.
  void DriveUpTo(double gap) {
    Run("key down D");
    for (double driven = 0.0; driven < kLongestDrive; driven += 0.1) {
      const auto ahead = Ahead();
      ASSERT_TRUE(ahead) << "no foe ahead";
      if (ahead->second.x - ahead->first <= gap) break;
      Run("wait 0.1");
    }
    Run("key up D");
  }

  /// A battle with this tank, driven up to the first foe: that foe's health there, or none when
  /// the battle could not be set up.
  std::optional<int> HealthInReach(int tank) {
    StartBattle(tank, 1);
    if (HasFatalFailure()) return std::nullopt;
    DriveUpTo(kInReach);
    const auto ahead = Ahead();
    if (!ahead) return std::nullopt;
    return ahead->second.hp;
  }

  /// The health of the foe nearest ahead now.
  int HealthAhead() {
    const auto ahead = Ahead();
    EXPECT_TRUE(ahead) << "no foe ahead";
    return ahead ? ahead->second.hp : 0;
  }

  std::unique_ptr<drive::Driver> driver;
};

TEST_F(CloseSpecials, TheBowRamAndThePlasmaLanceHurtTheFoeAhead) {
  for (int tank : {13, 15}) {
    SCOPED_TRACE(fmt::format("Tank_{}", tank));
    const std::optional<int> before = HealthInReach(tank);
    ASSERT_TRUE(before);
    Run("tap buttonSpecialSkill");
    Run(fmt::format("wait {}", kSkillTime));
    EXPECT_LT(HealthAhead(), *before);
  }
}

TEST_F(CloseSpecials, TheRamSpikeHurtsWhatTheVanguardDrivesInto) {
  const std::optional<int> before = HealthInReach(15);
  ASSERT_TRUE(before);
  Run("key down D");
  Run(fmt::format("wait {}", kPushing));
  Run("key up D");
  const int lost = *before - HealthAhead();
  EXPECT_GE(lost, kRamDamage);
  EXPECT_EQ(lost % kRamDamage, 0) << "only the spike struck: " << lost;
}

}  // namespace
