#include "data/config/config_stats.h"

#include <gtest/gtest.h>

#include <map>

#include "data/store/player_prefs_base.h"
#include "engine/storage/prefs.h"
#include "platform/fir_parser_other_config.h"

namespace {

class ConfigStatsTest : public ::testing::Test {
 protected:
  ConfigStatsTest() { engine::Prefs().DeleteAll(); }
  ~ConfigStatsTest() override { engine::Prefs().DeleteAll(); }

  void Feed(const std::map<std::string, std::string, std::less<>>& values) {
    FIRParserOtherConfig::parserInGameConfig([&](std::string_view key) {
      auto found = values.find(key);
      return found == values.end() ? std::string() : found->second;
    });
  }
};

TEST_F(ConfigStatsTest, AFreshInstallReadsTheDefaults) {
  EXPECT_TRUE(ConfigStats::cfUnlimitBackward());
  EXPECT_FALSE(ConfigStats::cfLoginFb());
  EXPECT_TRUE(ConfigStats::cfSelectTankMain());
  EXPECT_EQ(ConfigStats::cfTypeBarrel(), 2);
  EXPECT_EQ(ConfigStats::cfAdsFreeChest(), 40);
  EXPECT_EQ(ConfigStats::enemyBaseHp(), 1000);
  EXPECT_EQ(ConfigStats::levelAddEvolveCard(), 20);
  EXPECT_FLOAT_EQ(ConfigStats::enemyHpLevelMultiple(), 0.075f);
  EXPECT_EQ(ConfigStats::cfTimeSpanPostDataUser(), 180000);
  EXPECT_EQ(ConfigStats::goldInMileStone(), "20");
  EXPECT_EQ(ConfigStats::GetTankStatsRateInUpLevel(Rality::D), "25");
  EXPECT_EQ(ConfigStats::GetTankStatsRateInUpLevel(Rality::SSS), "60");
  EXPECT_EQ(ConfigStats::GetDefaultGoldUpgrade(Rality::A), 175);
  EXPECT_EQ(ConfigStats::GetGemUpgradeMilestone(Rality::SSS), 25);
  EXPECT_EQ(ConfigStats::cfMaxChooseCardTank(), 5);
}

TEST_F(ConfigStatsTest, TheTankStarFlagIsInverted) {
  EXPECT_FALSE(ConfigStats::isClaimTankStar());
  mygame::sdk::PlayerPrefsBase::Instance().setInt("is_claim_tank_star", 0);
  EXPECT_TRUE(ConfigStats::isClaimTankStar());
}

TEST_F(ConfigStatsTest, ARarityOutsideTheSixReadsFixedValues) {
  const auto outside = static_cast<Rality>(6);
  ConfigStats::SetDefaultGoldUpgrade(outside, 999);
  EXPECT_EQ(ConfigStats::GetDefaultGoldUpgrade(outside), 100);
  EXPECT_EQ(ConfigStats::GetTankStatsRateInUpLevel(outside), "3");
  EXPECT_EQ(ConfigStats::GetMaxLevelUpgrade(outside), 100);
  EXPECT_EQ(ConfigStats::GetMaxLevelDroneUpgrade(static_cast<Rality>(-1)), 50);
  EXPECT_EQ(ConfigStats::GetMaxLevelUpgrade(Rality::S), 85);
  EXPECT_EQ(ConfigStats::GetMaxLevelDroneUpgrade(Rality::A), 40);
}

TEST_F(ConfigStatsTest, RemoteValuesAreStoredByTheirKindsRules) {
  Feed({{"cf_enemy_hp_wave_multiple", "1500"},
        {"cf_enable_booster", "2"},
        {"cf_auto_attack", "0"},
        {"cf_boss_hp_rate_30", "2500"},
        {"cf_boss_hp_rate_31", "2500"},
        {"cf_enemy_base_hp", "4294968296"},
        {"cf_enemy_dmg_level_multiple", "-500"}});
  EXPECT_FLOAT_EQ(ConfigStats::enemyHpWaveMultiple(), 1.5f);
  EXPECT_FALSE(ConfigStats::cfEnableBooster());
  EXPECT_EQ(ConfigStats::cfTypeAttack(), 0);
  EXPECT_FLOAT_EQ(ConfigStats::GetBossHpRate(30), 2.5f);
  EXPECT_FLOAT_EQ(ConfigStats::GetBossHpRate(31), 1.0f);
  // Past the 32-bit range only the low 32 bits count: 2^32 + 1000.
  EXPECT_EQ(ConfigStats::enemyBaseHp(), 1000);
  EXPECT_FLOAT_EQ(ConfigStats::enemyDmgLevelMultiple(), -0.5f);
}

TEST_F(ConfigStatsTest, ANumberThatIsNotOneStopsTheRestOfTheKeys) {
  const auto feed = [](const std::map<std::string, std::string, std::less<>>& values) {
    FIRParserOtherConfig::parserInGameConfig([&](std::string_view key) {
      auto found = values.find(key);
      return found == values.end() ? std::string() : found->second;
    });
  };
  EXPECT_THROW(feed({{"cf_enemy_base_hp", "900"}, {"cf_type_move", "fast"}, {"cf_type_barrel", "1"}}),
               FIRParserOtherConfig::BadValue);
  EXPECT_EQ(ConfigStats::enemyBaseHp(), 900);
  EXPECT_EQ(ConfigStats::cfTypeBarrel(), 2);
  EXPECT_THROW(feed({{"cf_data_promo", R"({"promoType": 1})"}, {"cf_type_barrel", "1"}}),
               FIRParserOtherConfig::BadValue);
  EXPECT_EQ(ConfigStats::cfTypeBarrel(), 2);
  feed({{"cf_data_promo", R"([{"promoType": 1, "valueCheck": 20, "typeCf": 0}])"}, {"cf_type_barrel", "1"}});
  EXPECT_EQ(ConfigStats::cfTypeBarrel(), 1);
}

TEST_F(ConfigStatsTest, RemotePerRarityKeysReachTheirRarity) {
  Feed({{"cf_tank_b_rate_in_up_level", "35,40"},
        {"cf_tank_b_rate_in_up_milestone", "1000,1100"},
        {"cf_tankd_default_gem_upgrade", "12"},
        {"cf_tankd_default_gold_upgrade", "130"},
        {"cf_tankd_milestone_gold_upgrade", "14"},
        {"cf_tank_sss_rate_in_up_level", "99"}});
  EXPECT_EQ(ConfigStats::GetTankStatsRateInUpLevel(Rality::B), "35,40");
  EXPECT_EQ(ConfigStats::GetTankStatsRateInUpMileStone(Rality::B), "1000,1100");
  EXPECT_EQ(ConfigStats::GetDefaultGemUpgrade(Rality::D), 12);
  EXPECT_EQ(ConfigStats::GetDefaultGoldUpgrade(Rality::D), 130);
  EXPECT_EQ(ConfigStats::GetGemUpgradeMilestone(Rality::D), 14);
  EXPECT_EQ(ConfigStats::GetTankStatsRateInUpLevel(Rality::SSS), "60");
}

TEST_F(ConfigStatsTest, AnEmptyRemoteTextLeavesTheStoredValue) {
  Feed({{"cf_gold_in_milestone", "30,40"}, {"cf_enemy_base_dmg", "70"}});
  Feed({{"cf_gold_in_milestone", ""}, {"cf_enemy_base_dmg", ""}});
  EXPECT_EQ(ConfigStats::goldInMileStone(), "30,40");
  EXPECT_EQ(ConfigStats::enemyBaseDmg(), 70);
}

TEST_F(ConfigStatsTest, AnUnreadableTimeSpanReadsAsItsDefault) {
  engine::Prefs().SetString("cf_time_span_save_login", "soon");
  EXPECT_EQ(ConfigStats::cfTimeSpanSaveLogin(), 60000);
  engine::Prefs().SetString("cf_time_span_save_login", "90000");
  EXPECT_EQ(ConfigStats::cfTimeSpanSaveLogin(), 90000);
}

}  // namespace
