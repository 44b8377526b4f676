// How hard the first twenty levels are for a new player who spends what they win as a player
// would: the bot plays each level until it wins, and after every battle the gold and gems go on
// the current tank's level, through the same prices and cap as the garage's upgrade. Each level
// must fall within a few tries; the tries are written out (docs/content.md keeps the last count).

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <iostream>
#include <nlohmann/json.hpp>
#include <string>

#include "data/config/config_stats.h"
#include "data/hub/data_manager.h"
#include "data/player/game_res.h"
#include "data/roster/player_tank.h"
#include "data/roster/tank.h"
#include "drive/driver.h"
#include "run_command.h"
#include "test_assets.h"

namespace {

using mygame::sdk::GameRes;
using mygame::sdk::RES_type;

constexpr int kLevels = 20;
constexpr int kMostTries = 5;           // a level that takes more is a wall for a new player
constexpr double kLongestBattle = 900;  // seconds of battle time

/// The garage's level upgrade, as often as the balances allow: gold, gems on every fifth level, up
/// to the rarity's cap. Answers how many levels were bought.
int SpendOnUpgrades() {
  Tank* tank = PlayerTank::GetCurrentTank();
  DataManager* hub = DataManager::Instance();
  if (!tank || !hub) return 0;
  int bought = 0;
  while (tank->level() < ConfigStats::GetMaxLevelUpgrade(tank->rality)) {
    const int level = tank->level();
    if (level % 5 == 4) {
      const int price = ConfigStats::GetTankUpgradeGem(level + 1, tank->rality);
      if (GameRes::getRes(RES_type::CRYSTAL, 0) < price) break;
      hub->AddGem(-price, 0.0f, "unlock_tank", true);
    } else {
      const int price = ConfigStats::GetTankUpgradeGold(level, tank->rality);
      if (GameRes::getRes(RES_type::GOLD, 0) < price) break;
      hub->AddCoin(-price, 0.0f, "unlock_tank", true);
    }
    tank->Upgrade();
    ++bought;
  }
  return bought;
}

TEST(UpgradeTries, ANewPlayerWhoSpendsOnUpgradesClearsEachOfTheFirstTwentyLevelsInAFewTries) {
  drive::DriverOptions options;
  options.assetRoots = test_assets::GameRoots();
  options.seed = 17;
  std::string error;
  auto driver = drive::Driver::Start(options, error);
  ASSERT_TRUE(driver) << error;
  const auto run = [&](const std::string& line) { return drive_test::Run(*driver, line); };
  run("home");
  run("ad network fail");  // a player who watches no ads
  std::string table = "level tries tank-level\n";
  for (int level = 1; level <= kLevels; ++level) {
    int tries = 0;
    bool won = false;
    while (!won && tries < kMostTries + 3) {
      ++tries;
      run(fmt::format("battle adventure {}", level));
      run("autoplay on");
      const drive::Json end = run(fmt::format("until WIN,LOSE {}", kLongestBattle));
      won = end.value("screen", std::string()) == "WIN";
      run("autoplay off");
      run("wait 3");  // the end screen pays out
      SpendOnUpgrades();
      run("tap home");  // back to the home screen, where the next battle starts
      run("wait 1.5");
    }
    const Tank* tank = PlayerTank::GetCurrentTank();
    table += fmt::format("{} {} {}\n", level, tries, tank ? tank->level() : 0);
    EXPECT_TRUE(won) << "level " << level << " not won in " << tries << " tries";
    EXPECT_LE(tries, kMostTries) << "level " << level;
    if (!won) break;
  }
  std::cout << table;
  RecordProperty("tries", table);
}

}  // namespace
