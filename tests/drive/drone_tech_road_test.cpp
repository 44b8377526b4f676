// As a player taps: a tech bought on the tech tree raises the tank's damage in the next battle by the
// tech's bonus, and a drone unlocked and equipped in the garage's slot flies beside the tank.

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <string>

#include "drive/driver.h"
#include "run_command.h"
#include "test_assets.h"

namespace {

constexpr int kGold = 100'000;
constexpr int kDamageTechBonus = 50;  // the first damage tech: level 0, 10 x 0 + 50

class DroneTechRoad : public ::testing::Test {
 protected:
  void Start() {
    drive::DriverOptions options;
    options.assetRoots = test_assets::GameRoots();
    options.seed = 5;
    std::string error;
    driver = drive::Driver::Start(options, error);
    ASSERT_TRUE(driver) << error;
    Do("home");
    Do("set int tutorial_control 1");
    Do(fmt::format("set int game_res_gold {}", kGold));
  }
  drive::Json Do(const std::string& line) { return drive_test::Run(*driver, line); }
  /// Starts the next level with the home screen's Play, as the player does.
  void PlayFromHome() {
    Do("tap playBtn");
    Do("wait 2");
  }
  /// The player's tank's damage two seconds into the battle that Play starts.
  int DamageInBattle() {
    PlayFromHome();
    const drive::Json state = Do("state");
    for (const drive::Json& unit : state["units"])
      if (unit["side"] == "player") return unit["damage"].get<int>();
    ADD_FAILURE() << "no player tank in the battle";
    return 0;
  }

  std::unique_ptr<drive::Driver> driver;
};

TEST_F(DroneTechRoad, ABoughtDamageTechRaisesTheDamageInBattle) {
  Start();
  const int before = DamageInBattle();
  driver.reset();

  Start();
  Do("tap techButton");
  Do("until TECH 2");
  // The tree is bought in order: the health tech first, then the damage tech.
  for (int tech : {0, 1}) {
    Do(fmt::format("tap Content/{}", tech));
    Do("tap techInfo/unlockButton");
    Do("wait 0.6");
    Do("tap hideInf");
  }
  EXPECT_LT(Do("get int game_res_gold")["value"].get<int>(), kGold);
  Do("tap Tech/Panel/closeBtn");
  Do("wait 0.5");
  EXPECT_EQ(DamageInBattle(), before + kDamageTechBonus);
}

TEST_F(DroneTechRoad, ADroneEquippedInTheGaragesSlotFliesInBattle) {
  Start();
  Do("tap upgradeBtn");
  Do("until UPGRADE 2");
  Do("tap Slot0");
  Do("wait 0.5");
  Do("tap Cells/Drone_1");
  Do("tap unlockBtn");
  Do("tap selectBtn");
  Do("tap closeButton");
  Do("tap Garage/Garage/closeBtn");
  Do("wait 0.5");
  PlayFromHome();
  const drive::Json drones = Do("state")["drones"];
  ASSERT_EQ(drones.size(), 1u) << drones.dump();
  EXPECT_EQ(drones[0]["template"].get<std::string>().rfind("Drone_1", 0), 0u) << drones.dump();
  EXPECT_TRUE(drones[0]["active"].get<bool>());
}

}  // namespace
