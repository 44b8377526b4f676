#pragma once
// ConfigStats: the game's balancing values and the formulas built on them. Nearly every value is a
// static property that reads the settings store on each access and falls back to a built-in
// default; remote configuration writes the values it receives through the setters, so a value
// fetched once stays in force on later runs until the next fetch overwrites it. Nothing is cached.
//
// Flags are stored as integers and read true exactly when the stored number is 1 (isClaimTankStar
// is the one exception: it reads true when 0 is stored). Multipliers are floats; time spans are
// 64-bit numbers stored as decimal text; the band lists are comma-separated numbers in plain text.
//
// The level and wave builders, the battle rewards, the upgrade prices and the tech bonuses live in
// config_levels.cpp, config_rewards.cpp and config_tech.cpp.

#include <cstdint>
#include <string>
#include <string_view>

#include <vector>

#include "data/config/rality.h"
#include "data/level/level.h"
#include "data/level/level_diff.h"
#include "framework/singleton.h"

enum class TypeTech : int32_t;

namespace data::config {
class BandList;
}

class ConfigStats : public Singleton<ConfigStats> {
 public:
  /// The highest adventure level: stored levels are clamped to 0..600, stars summed over 1..600.
  static constexpr int MaxLevel = 600;
  static constexpr const char* keymaxChooseCardTank = "cf_key_max_choose_card_tank";
  static constexpr const char* keyminChooseCardTank = "cf_key_min_choose_card_tank";
  /// Bosses whose HP and damage factors remote configuration can set.
  static constexpr int kRemoteBossCount = 30;

  // Flags.
  static bool cfUnlimitBackward();
  static void SetCfUnlimitBackward(bool on);
  static bool cfLoginFb();
  static void SetCfLoginFb(bool on);
  static bool cfAutoMode();
  static void SetCfAutoMode(bool on);
  static bool cfMapLevelUIInMain();
  static void SetCfMapLevelUIInMain(bool on);
  static bool cfMapLevelUIInWin();
  static void SetCfMapLevelUIInWin(bool on);
  static bool cfEnableBooster();
  static void SetCfEnableBooster(bool on);
  static bool cfEnableSlotMachine();
  static void SetCfEnableSlotMachine(bool on);
  static bool cfEnableEvent();
  static void SetCfEnableEvent(bool on);
  static bool cfSelectTankMain();
  static bool cfDefaultDisableMusic();
  static void SetCfDefaultDisableMusic(bool on);
  static bool cfResetMonthGiftByTime();
  static void SetCfResetMonthGiftByTime(bool on);
  static bool cfCanDropChest();
  static void SetCfCanDropChest(bool on);
  /// True only when 0 is stored, so false on a fresh install.
  static bool isClaimTankStar();

  // Whole numbers.
  static int cfMaxCountX4WinInDay();
  static void SetCfMaxCountX4WinInDay(int value);
  static int cfTypeAttack();
  static void SetCfTypeAttack(int value);
  static int cfTypeMove();
  static void SetCfTypeMove(int value);
  static int cfTypeBarrel();
  static void SetCfTypeBarrel(int value);
  static int cfAdsFreeChest();
  static void SetCfAdsFreeChest(int value);
  static int cfAdsFreeChestInDay();
  static void SetCfAdsFreeChestInDay(int value);
  static int cfRemoveAdsInterval();
  static void SetCfRemoveAdsInterval(int value);
  static int cfTimeRemoveAdsInterval();
  static void SetCfTimeRemoveAdsInterval(int value);
  static int cfStepLevelDropChestMin();
  static void SetCfStepLevelDropChestMin(int value);
  static int cfStepLevelDropChestMax();
  static void SetCfStepLevelDropChestMax(int value);
  static int cfLevelDropChest();
  static void SetCfLevelDropChest(int value);
  static int cfTimeRequestServer();
  static int cfMinusEloCM();
  static int cfAddEloCM();
  static int cfBonusGoldCM();
  static int cfInitEloCM();
  static int cfTurnWatchAdsAttackCMInDay();
  static void SetCfTurnWatchAdsAttackCMInDay(int value);
  static int cfTurnFreeAttackCMInDay();
  static void SetCfTurnFreeAttackCMInDay(int value);
  static int cfTimeOutSocialLogin();
  static void SetCfTimeOutSocialLogin(int value);
  static int enemyBaseDmg();
  static void SetEnemyBaseDmg(int value);
  static int enemyBaseHp();
  static void SetEnemyBaseHp(int value);
  static int defaultEvolveCard();
  /// Built in; nothing stores it.
  static int levelAddEvolveCard() { return 20; }
  static int defaultGoldPass();
  static void SetDefaultGoldPass(int value);
  static int goldUpgradeLevel();
  static void SetGoldUpgradeLevel(int value);
  static int cfMaxChooseCardTank();
  static int cfMinChooseCardTank();

  // Multipliers.
  static float enemyHpWaveMultiple();
  static void SetEnemyHpWaveMultiple(float value);
  static float enemyHpLevelMultiple();
  static void SetEnemyHpLevelMultiple(float value);
  static float ememyDmgWaveMultiple();
  static void SetEmemyDmgWaveMultiple(float value);
  static float enemyDmgLevelMultiple();
  static void SetEnemyDmgLevelMultiple(float value);

  // Time spans. The getters parse the stored decimal text; text that does not parse reads as the
  // default.
  /// Milliseconds between two login saves.
  static int64_t cfTimeSpanSaveLogin();
  /// Seconds between two rotating server notices.
  static int64_t cfTimeSpanShowNotiServer();
  /// Least milliseconds between two profile uploads.
  static int64_t cfTimeSpanPostDataUser();

  // Texts.
  /// JSON array of tank records that PlayerTank::UpdateTankData applies.
  static std::string tankDataConfig();
  static void SetTankDataConfig(std::string_view json);
  /// JSON of the promotion packs.
  static std::string promoData();
  static void SetPromoData(std::string_view json);
  /// Level gold per 10-level band.
  static std::string goldInMileStone();
  static void SetGoldInMileStone(std::string_view list);
  /// Level gold rates per band, in thousandths.
  static std::string goldRateInMileStone();
  static void SetGoldRateInMileStone(std::string_view list);
  /// Upgrade gold per band.
  static std::string goldUpgradeInMileStone();
  static void SetGoldUpgradeInMileStone(std::string_view list);

  // Per rarity. Outside D..SSS the getters answer a fixed value and the setters do nothing.
  static std::string GetTankStatsRateInUpLevel(Rality rality);
  static void SetTankStatsRateInUpLevel(Rality rality, std::string_view list);
  static std::string GetTankStatsRateInUpMileStone(Rality rality);
  static void SetTankStatsRateInUpMileStone(Rality rality, std::string_view list);
  static int GetDefaultGoldUpgrade(Rality rality);
  static void SetDefaultGoldUpgrade(Rality rality, int value);
  static int GetDefaultGemUpgrade(Rality rality);
  static void SetDefaultGemUpgrade(Rality rality, int value);
  static int GetGemUpgradeMilestone(Rality rality);
  static void SetGemUpgradeMilestone(Rality rality, int value);

  /// The two stat band lists of a rarity, already parsed; an unreadable stored list gives the
  /// rarity's default.
  static data::config::BandList LevelRates(Rality rality);
  static data::config::BandList MilestoneRates(Rality rality);

  // Per boss (n from 1).
  static float GetBossHpRate(int n);
  static void SetBossHpRate(int n, float value);
  static float GetBossDamageRate(int n);
  static void SetBossDamageRate(int n, float value);

  // Level caps.
  /// The highest tank level: D 50, C 50, B 60, A 70, S 85, SSS 100; 100 outside 0..5.
  static int GetMaxLevelUpgrade(Rality rality);
  /// The highest drone level, 25 + 5 × rarity; 50 outside 0..5.
  static int GetMaxLevelDroneUpgrade(Rality rality);

  /// Starts the timed ad removal after a pack purchase; a failed start is tried again by name
  /// 60 seconds later, until one succeeds.
  void SetRemoveAdsInterval();

  // The formulas read no state of the instance, so they are static; Instance()->F(...) reads as
  // the rest of the game calls them.

  // Level and wave builders (config_levels.cpp).
  static Level currentLevel(int level, ELevelDiff diff);
  static Level GetLevel_1_2(int level);
  static std::vector<TankStats> tankStatsInWave(int wave, int level);
  static int EnemyInWave(int wave, int level);
  static void GenEnemyRate(int level, Level::WaveData& wave);
  static Level survivalLevel();
  static Level bossLevel(int level);
  static TankStats CalculatorBossStats(int levelBoss);
  static TankStats CalculatorStatsBossMode(int turn);
  static int CalculatorHpCastle(int level, Rality rality);

  // Battle rewards and upgrade prices (config_rewards.cpp).
  static int GetGoldPassLevel(int level, ELevelDiff diff);
  static int GetGemPassLevel(int level);
  static int GetEvolveCardLevel(int level);
  static int GetGoldPassBossLevel(int chestCount);
  static int GetGemPassBossLevel(int chestCount);
  static int GetGoldPassSurvival(int wave);
  static int GetGemPassSurvival(int wave);
  static int GetTankUpgradeGold(int level, Rality rality);
  static int GetTankUpgradeGem(int level, Rality rality);
  static int GetDroneUpgradeGold(int level, Rality rality);
  static int GetDroneUpgradeGem(int level, Rality rality);
  static int GetNewGoldPassLevel(int level);

  // Tech bonuses (config_tech.cpp).
  static int GetHpTech(int lv);
  static int GetDamageTech(int lv);
  static float GetBossDameTech(int lv);
  static int GetDefendTech(int lv);
  static float GetTechInf(int lv, TypeTech typeTech);

  /// Seconds before a failed timed ad removal is started again.
  static constexpr float kRemoveAdsRetrySeconds = 60.0f;
};
