/*
 * Checks that remote tables and lists reach the running game, and that damaged ones do no harm.
 * Feed passes texts to the parser, which stores them; the tests then look at the tank table
 * through TankAt and at prices and rewards through ConfigStats.
 */
#include <gtest/gtest.h>

#include <map>

#include "../tables/game_data_fixture.h"
#include "data/config/config_stats.h"
#include "data/roster/player_tank.h"
#include "platform/fir_parser_other_config.h"

namespace {

class RemoteConfigTest : public GameDataTest {
 protected:
  void Feed(const std::map<std::string, std::string, std::less<>>& values) {
    FIRParserOtherConfig::parserInGameConfig([&](std::string_view key) {
      auto found = values.find(key);
      return found == values.end() ? std::string() : found->second;
    });
  }
};

TEST_F(RemoteConfigTest, ATankTableIsStoredAndAppliedAtOnce) {
  // The row changes tank 0 without a restart, and the text is kept character for character.
  Feed({{"cf_tank_data_v1.0", R"([{"unlockType": 6, "rality": 1, "price": 2, "levelStart": 0}])"}});
  EXPECT_EQ(TankAt(0).unlockType, UnlockType::WATCH_ADS);
  EXPECT_EQ(TankAt(0).price, 2);
  EXPECT_EQ(ConfigStats::tankDataConfig(), R"([{"unlockType": 6, "rality": 1, "price": 2, "levelStart": 0}])");
}

TEST_F(RemoteConfigTest, DamagedListsAndTablesAreStoredButReadAsDefaults) {
  // Baselines are taken while the defaults are in force. The levels lie past the first band, where
  // both the gains and the steps count; at level 1 a bad list could go unnoticed.
  const int gold = ConfigStats::GetGoldPassLevel(20, ELevelDiff::HARD);
  const int stats = BandFormula(1000, 35, Rality::C);
  const int price = ConfigStats::GetTankUpgradeGold(25, Rality::D);
  Feed({{"cf_tank_data_v1.0", "[{oops"},
        {"cf_gold_in_milestone", "20,,x"},
        {"cf_gold_rate_in_milestone", "1000;"},
        {"cf_gold_upgrade_in_milestone", "25,abc"},
        {"cf_tank_c_rate_in_up_level", "3O"},
        {"cf_tank_c_rate_in_up_milestone", ","}});
  EXPECT_EQ(ConfigStats::goldInMileStone(), "20,,x");
  EXPECT_EQ(ConfigStats::GetGoldPassLevel(20, ELevelDiff::HARD), gold);
  EXPECT_EQ(BandFormula(1000, 35, Rality::C), stats);
  EXPECT_EQ(ConfigStats::GetTankUpgradeGold(25, Rality::D), price);
  EXPECT_EQ(TankAt(0).unlockType, UnlockType::NONE);
  // A later run starts from the stored values and is just as sound.
  hub->OnStart();
  EXPECT_EQ(TankAt(0).unlockType, UnlockType::NONE);
  EXPECT_EQ(ConfigStats::GetGoldPassLevel(20, ELevelDiff::HARD), gold);
}

}  // namespace
