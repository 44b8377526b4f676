/*
 * Checks how ConfigStats settings are read and how remote values get into them. Remote text goes
 * through parserInGameConfig, which asks for its keys, checks numbers against the table of
 * RemoteRanges and stores what passes; the ConfigStats getters then read the stored value or a
 * default. Because that storage is shared by the whole program, the fixture wipes it before and
 * after a test.
 */
#include "data/config/config_stats.h"

#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <set>

#include "data/config/remote_ranges.h"
#include "data/store/player_prefs_base.h"
#include "engine/base/log.h"
#include "engine/storage/prefs.h"
#include "platform/fir_parser_other_config.h"

namespace {

class ConfigStatsTest : public ::testing::Test {
 protected:
  ConfigStatsTest() { engine::Prefs().DeleteAll(); }
  ~ConfigStatsTest() override { engine::Prefs().DeleteAll(); }

  // Stands in for the remote service: the parser asks for a key and gets its text, or an empty
  // string when the test did not list it. Empty counts as not sent, so a test names just the keys
  // it cares about. The transparent std::less<> lets find take the string_view without building a
  // string.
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

// With nothing stored the getter says false, and a stored 0 makes it true.
TEST_F(ConfigStatsTest, TheTankStarFlagIsInverted) {
  EXPECT_FALSE(ConfigStats::isClaimTankStar());
  mygame::sdk::PlayerPrefsBase::Instance().setInt("is_claim_tank_star", 0);
  EXPECT_TRUE(ConfigStats::isClaimTankStar());
}

TEST_F(ConfigStatsTest, ARarityOutsideTheSixReadsFixedValues) {
  // One past the last rarity. The 999 written for it must not show up in the read that follows,
  // and −1 below covers the other side of the range.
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
  // Multiples travel as whole thousandths, so 1500 reads as 1.5. A switch is on for exactly 1,
  // which makes the 2 sent for the booster read as off. Boss rates exist for bosses 1 to 30; the
  // value sent for 31 has no effect and its getter answers 1.0.
  Feed({{"cf_enemy_hp_wave_multiple", "1500"},
        {"cf_enable_booster", "2"},
        {"cf_auto_attack", "0"},
        {"cf_boss_hp_rate_30", "2500"},
        {"cf_boss_hp_rate_31", "2500"},
        {"cf_enemy_base_hp", "1.2e3"}});
  EXPECT_FLOAT_EQ(ConfigStats::enemyHpWaveMultiple(), 1.5f);
  EXPECT_FALSE(ConfigStats::cfEnableBooster());
  EXPECT_EQ(ConfigStats::cfTypeAttack(), 0);
  EXPECT_FLOAT_EQ(ConfigStats::GetBossHpRate(30), 2.5f);
  EXPECT_FLOAT_EQ(ConfigStats::GetBossHpRate(31), 1.0f);
  // A real number without a fraction counts as that whole number.
  EXPECT_EQ(ConfigStats::enemyBaseHp(), 1200);
}

TEST_F(ConfigStatsTest, ARemoteValuePastItsRangeIsClampedOrRefusedWithOneWarning) {
  struct Case {
    const char* key;
    const char* text;
    // A plain function pointer, so the lambdas below must capture nothing. They widen their
    // results to double to let one table hold whole numbers, fractions and switches.
    double (*stored)();
    double expected;
    bool warns;
  };
  const auto goldPass = [] { return static_cast<double>(ConfigStats::defaultGoldPass()); };
  const auto enemyHp = [] { return static_cast<double>(ConfigStats::enemyBaseHp()); };
  const auto hpLevel = [] { return static_cast<double>(ConfigStats::enemyHpLevelMultiple()); };
  const auto bossHp = [] { return static_cast<double>(ConfigStats::GetBossHpRate(3)); };
  const auto typeMove = [] { return static_cast<double>(ConfigStats::cfTypeMove()); };
  const auto booster = [] { return ConfigStats::cfEnableBooster() ? 1.0 : 0.0; };
  const Case cases[] = {
      // A win that costs gold is refused; the reward stays as it was.
      {"cf_default_gold_pass", "-100000", goldPass, 500, true},
      {"cf_default_gold_pass", "700", goldPass, 700, false},
      // An enemy that cannot die is brought back to the most the table allows; one that is dead
      // at once is refused.
      {"cf_enemy_base_hp", "2147483647", enemyHp, 10'000, true},
      {"cf_enemy_base_hp", "0", enemyHp, 1000, true},
      {"cf_enemy_base_hp", "-5", enemyHp, 1000, true},
      // Never cut to 32 bits (2^40 + 5 is not 5), and past 64 bits still a number past the end.
      {"cf_enemy_base_hp", "1099511627781", enemyHp, 10'000, true},
      {"cf_enemy_base_hp", "99999999999999999999999", enemyHp, 10'000, true},
      {"cf_enemy_base_hp", "1e300", enemyHp, 10'000, true},
      {"cf_enemy_base_hp", "-1e999", enemyHp, 1000, true},
      {"cf_enemy_base_hp", "1200.5", enemyHp, 1000, true},
      {"cf_enemy_base_hp", " +2500 ", enemyHp, 2500, false},
      {"cf_enemy_hp_level_multiple", "-500", hpLevel, 0.075, true},
      {"cf_enemy_hp_level_multiple", "5000", hpLevel, 1.0, true},
      {"cf_boss_hp_rate_3", "0", bossHp, 1.0, true},
      {"cf_type_move", "7", typeMove, 1, true},
      {"cf_enable_booster", "1e300", booster, 0, false},
      {"cf_enable_booster", "1.0", booster, 1, false},
  };
  for (const Case& item : cases) {
    SCOPED_TRACE(std::string(item.key) + " = " + item.text);
    // Starting each case from empty storage makes a refused value show up as the built-in default,
    // not as what the previous case left behind.
    engine::Prefs().DeleteAll();
    // The warning count runs on through the whole program, so only the difference says what this
    // case logged.
    const int warnings = engine::Log::WarnCount();
    Feed({{item.key, item.text}});
    // The getters return single precision for the multiples, and 0.075f widened to double is not
    // exactly 0.075, hence the tolerance.
    EXPECT_NEAR(item.stored(), item.expected, 1e-6);
    EXPECT_EQ(engine::Log::WarnCount() - warnings, item.warns ? 1 : 0);
  }
  // A band list with one entry past its range is refused whole; one that is no list at all is kept
  // for its reader, which falls back to the built-in list.
  engine::Prefs().DeleteAll();
  const int warnings = engine::Log::WarnCount();
  // Of the three, only the gold list causes a warning: -100000 is a readable number out of range,
  // and the valid 20 beside it is not saved on its own. The word "many" passes without one.
  Feed({{"cf_gold_in_milestone", "20,-100000"},
        {"cf_tank_b_rate_in_up_level", "35,40"},
        {"cf_gold_upgrade_in_milestone", "many"}});
  EXPECT_EQ(ConfigStats::goldInMileStone(), "20");
  EXPECT_EQ(ConfigStats::GetTankStatsRateInUpLevel(Rality::B), "35,40");
  EXPECT_EQ(ConfigStats::goldUpgradeInMileStone(), "many");
  EXPECT_EQ(engine::Log::WarnCount() - warnings, 1);
}

TEST_F(ConfigStatsTest, EveryKeyHasOneRowAndEveryDefaultLiesInItsRange) {
  std::set<std::string_view> keys;
  for (const data::config::RemoteRange& row : data::config::RemoteRanges()) {
    SCOPED_TRACE(row.key);
    EXPECT_TRUE(keys.insert(row.key).second);
    // Text rows have no number to compare. For the others, bounds within 32 bits mean that a value
    // which passed its check also fits an int.
    if (row.kind == data::config::RemoteKind::Text) continue;
    EXPECT_LE(row.least, row.most);
    EXPECT_TRUE(data::config::InRange(row, row.fallback));
    EXPECT_GE(row.least, std::numeric_limits<int32_t>::min());
    EXPECT_LE(row.most, std::numeric_limits<int32_t>::max());
  }
  // Comparing addresses shows that the numbered boss keys share a single row instead of having
  // thirty equal ones.
  EXPECT_EQ(&data::config::RangeOf("cf_boss_hp_rate_30"), &data::config::RangeOf("cf_boss_hp_rate_1"));
  // A key without a row is a fault of the game, logged as an error.
  engine::Log::ExpectErrors(true);
  const int errors = engine::Log::ErrorCount();
  // The numbers 31 and 0 lie just outside 1 to 30, and "07" shows that a leading zero is not
  // another spelling of 7. Each lookup logs one error, which gives the 4 below.
  for (const char* unknown : {"cf_boss_hp_rate_31", "cf_boss_hp_rate_0", "cf_boss_hp_rate_07", "cf_no_such_key"}) {
    EXPECT_FALSE(data::config::CheckedValue(unknown, data::config::RemoteNumber::Whole(1000))) << unknown;
  }
  EXPECT_EQ(engine::Log::ErrorCount() - errors, 4);
}

TEST_F(ConfigStatsTest, ANumberThatIsNotOneStopsTheRestOfTheKeys) {
  const auto feed = [](const std::map<std::string, std::string, std::less<>>& values) {
    FIRParserOtherConfig::parserInGameConfig([&](std::string_view key) {
      auto found = values.find(key);
      return found == values.end() ? std::string() : found->second;
    });
  };
  // The parser sets the order of the keys, not the map, which would sort the barrel before the
  // move. Enemy HP comes before the bad value and stays stored, so there is no rollback; the
  // barrel comes after it and keeps its default of 2. Text that is no number throws, unlike a
  // number out of range, which only warns.
  EXPECT_THROW(feed({{"cf_enemy_base_hp", "900"}, {"cf_type_move", "fast"}, {"cf_type_barrel", "1"}}),
               FIRParserOtherConfig::BadValue);
  EXPECT_EQ(ConfigStats::enemyBaseHp(), 900);
  EXPECT_EQ(ConfigStats::cfTypeBarrel(), 2);
  const std::string table = R"([{"promoType": 1, "valueCheck": 20, "typeCf": 0}])";
  // A sound table stored first gives the failed one below something to overwrite, so its survival
  // can be seen.
  feed({{"cf_data_promo", table}});
  // A broken offer table is not kept, so the next start does not meet it again.
  EXPECT_THROW(feed({{"cf_data_promo", R"({"promoType": 1})"}, {"cf_type_barrel", "1"}}),
               FIRParserOtherConfig::BadValue);
  EXPECT_EQ(ConfigStats::cfTypeBarrel(), 2);
  EXPECT_EQ(ConfigStats::promoData(), table);
  // An entry of unknown type inside a sound array does not throw: parsing goes on and reaches the
  // barrel key, which is now stored as 1.
  feed({{"cf_data_promo", R"([{"promoType": 1, "valueCheck": 20, "typeCf": 0}, {"promoType": 99}])"},
        {"cf_type_barrel", "1"}});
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
  // The 14 sent under the gold milestone key is the value this getter returns.
  EXPECT_EQ(ConfigStats::GetGemUpgradeMilestone(Rality::D), 14);
  // The 99 sent for SSS changes nothing; its list stays at the default.
  EXPECT_EQ(ConfigStats::GetTankStatsRateInUpLevel(Rality::SSS), "60");
}

TEST_F(ConfigStatsTest, AnEmptyRemoteTextLeavesTheStoredValue) {
  Feed({{"cf_gold_in_milestone", "30,40"}, {"cf_enemy_base_dmg", "70"}});
  // An empty text is treated like a key that was not sent, so a stored setting cannot be cleared
  // this way, only replaced.
  Feed({{"cf_gold_in_milestone", ""}, {"cf_enemy_base_dmg", ""}});
  EXPECT_EQ(ConfigStats::goldInMileStone(), "30,40");
  EXPECT_EQ(ConfigStats::enemyBaseDmg(), 70);
}

TEST_F(ConfigStatsTest, AnUnreadableTimeSpanReadsAsItsDefault) {
  // Time spans are stored as text and turned into a number when read. Writing to the preferences
  // directly skips the remote checks, so this exercises the fallback in the getter itself.
  engine::Prefs().SetString("cf_time_span_save_login", "soon");
  EXPECT_EQ(ConfigStats::cfTimeSpanSaveLogin(), 60000);
  engine::Prefs().SetString("cf_time_span_save_login", "90000");
  EXPECT_EQ(ConfigStats::cfTimeSpanSaveLogin(), 90000);
}

}  // namespace
