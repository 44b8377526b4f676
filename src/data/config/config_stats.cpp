/*
 * Reads and writes the balancing values and feature switches in the settings store, each under a
 * fixed text key with its built-in default beside it. The getters ask the store on each call and
 * keep no copy here, so a new value counts from the next read. Setters store what they get without
 * a range check, but the per-rarity ones drop a write for an unknown rarity. The level, castle and
 * reward formulas take their numbers from here; the rarity rate lists reach them parsed, through
 * LevelRates and MilestoneRates. SetRemoveAdsInterval stands apart, as it drives a hook.
 */
#include "data/config/config_stats.h"

#include <array>
#include <charconv>

#include "data/config/band_list.h"
#include "data/data_hooks.h"
#include "data/store/player_prefs_base.h"
#include "engine/core/component_types.h"
#include "engine/storage/prefs.h"

ENGINE_COMPONENT(ConfigStats);

namespace {

using mygame::sdk::PlayerPrefsBase;

// Only a stored 1 counts as on; any other number reads as off, whatever the default.
bool Flag(const char* key, int defaultValue) { return PlayerPrefsBase::Instance().getInt(key, defaultValue) == 1; }
void SetFlag(const char* key, bool on) { PlayerPrefsBase::Instance().setInt(key, on ? 1 : 0); }
int Int(const char* key, int defaultValue) { return PlayerPrefsBase::Instance().getInt(key, defaultValue); }
void SetInt(const char* key, int value) { PlayerPrefsBase::Instance().setInt(key, value); }
float Float(const std::string& key, float defaultValue) {
  return PlayerPrefsBase::Instance().getFloat(key, defaultValue);
}
void SetFloat(const std::string& key, float value) { PlayerPrefsBase::Instance().setFloat(key, value); }

// List texts go straight to engine::Prefs, while numbers and the two JSON texts pass through
// PlayerPrefsBase. A getter and its setter must stay on the same path.
std::string PlainText(const std::string& key, std::string_view defaultText) {
  return engine::Prefs().GetString(key, defaultText);
}
void SetPlainText(const std::string& key, std::string_view text) { engine::Prefs().SetString(key, text); }

// A 64-bit number kept as text. The whole text must be digits, with at most a leading minus: "60x"
// or " 60" gives the default, as does a number too large for 64 bits.
int64_t TimeSpan(const char* key, int64_t defaultValue) {
  const std::string text = engine::Prefs().GetString(key, std::to_string(defaultValue));
  int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size() ? value : defaultValue;
}

// Per-rarity defaults, in the order D, C, B, A, S, SSS.
constexpr std::array<const char*, 6> kLevelRateDefaults = {"25", "30", "35", "40", "45", "60"};
constexpr const char* kMilestoneRateDefault = "1000";
constexpr std::array<int, 6> kGoldUpgradeDefaults = {100, 125, 150, 175, 200, 225};
constexpr int kGemUpgradeDefault = 10;
constexpr std::array<int, 6> kGemMilestoneDefaults = {10, 10, 15, 15, 20, 25};
// The last three must agree with LastLevelGemBonus, which pays its extra gems at level 70 for A,
// 85 for S and 100 for SSS.
constexpr std::array<int, 6> kMaxTankLevels = {50, 50, 60, 70, 85, 100};
constexpr int kMaxTankLevelOutside = 100;
constexpr int kMaxDroneLevelOutside = 50;
// What the per-rarity getters answer for a number outside D..SSS.
constexpr const char* kRateListOutside = "3";
constexpr int kGoldUpgradeOutside = 100;
constexpr int kGemUpgradeOutside = 10;

// Does no range check; callers ask IsRality before they index an array with it.
int Index(Rality rality) { return static_cast<int>(rality); }

// "tank_" + rarity name + suffix, e.g. tank_D_stats_rate_in_up_level.
std::string RalityKey(Rality rality, const char* suffix) { return std::string("tank_") + RalityName(rality) + suffix; }

std::string BossKey(const char* pattern, int n) {
  std::string key(pattern);
  // The pattern must contain {0}: without it find() returns npos and replace() throws. With n = 3,
  // boss_hp_rate_{0} becomes boss_hp_rate_3.
  key.replace(key.find("{0}"), 3, std::to_string(n));
  return key;
}

}  // namespace

// Flags (default in the second argument).
bool ConfigStats::cfUnlimitBackward() { return Flag("cf_unlimited_backward", 1); }
void ConfigStats::SetCfUnlimitBackward(bool on) { SetFlag("cf_unlimited_backward", on); }
bool ConfigStats::cfLoginFb() { return Flag("cf_login_fb", 0); }
void ConfigStats::SetCfLoginFb(bool on) { SetFlag("cf_login_fb", on); }
bool ConfigStats::cfAutoMode() { return Flag("cf_auto_mode", 0); }
void ConfigStats::SetCfAutoMode(bool on) { SetFlag("cf_auto_mode", on); }
bool ConfigStats::cfMapLevelUIInMain() { return Flag("cf_map_Level_ui_in_main", 1); }
void ConfigStats::SetCfMapLevelUIInMain(bool on) { SetFlag("cf_map_Level_ui_in_main", on); }
bool ConfigStats::cfMapLevelUIInWin() { return Flag("cf_map_Level_ui_in_win", 1); }
void ConfigStats::SetCfMapLevelUIInWin(bool on) { SetFlag("cf_map_Level_ui_in_win", on); }
bool ConfigStats::cfEnableBooster() { return Flag("cf_enable_booster", 1); }
void ConfigStats::SetCfEnableBooster(bool on) { SetFlag("cf_enable_booster", on); }
bool ConfigStats::cfEnableSlotMachine() { return Flag("cf_enable_slot_machine", 1); }
void ConfigStats::SetCfEnableSlotMachine(bool on) { SetFlag("cf_enable_slot_machine", on); }
bool ConfigStats::cfEnableEvent() { return Flag("cf_enable_event", 1); }
void ConfigStats::SetCfEnableEvent(bool on) { SetFlag("cf_enable_event", on); }
bool ConfigStats::cfSelectTankMain() { return Flag("cf_select_tank_main", 1); }
bool ConfigStats::cfDefaultDisableMusic() { return Flag("cf_default_disable_music", 0); }
void ConfigStats::SetCfDefaultDisableMusic(bool on) { SetFlag("cf_default_disable_music", on); }
bool ConfigStats::cfResetMonthGiftByTime() { return Flag("cf_reset_month_gift", 0); }
void ConfigStats::SetCfResetMonthGiftByTime(bool on) { SetFlag("cf_reset_month_gift", on); }
// The key says item, not chest, and the setter below uses the same one; renaming it would lose the
// stored choice.
bool ConfigStats::cfCanDropChest() { return Flag("cf_can_drop_item", 0); }
void ConfigStats::SetCfCanDropChest(bool on) { SetFlag("cf_can_drop_item", on); }
// Reversed against the other flags: a stored 0 means claimed, and an unset key reads as 1, not
// claimed.
bool ConfigStats::isClaimTankStar() { return Int("is_claim_tank_star", 1) == 0; }

// Whole numbers.
int ConfigStats::cfMaxCountX4WinInDay() { return Int("max_count_x4_win_in_day", 5); }
void ConfigStats::SetCfMaxCountX4WinInDay(int value) { SetInt("max_count_x4_win_in_day", value); }
int ConfigStats::cfTypeAttack() { return Int("cf_type_attack", 1); }
void ConfigStats::SetCfTypeAttack(int value) { SetInt("cf_type_attack", value); }
int ConfigStats::cfTypeMove() { return Int("cf_type_move", 1); }
void ConfigStats::SetCfTypeMove(int value) { SetInt("cf_type_move", value); }
int ConfigStats::cfTypeBarrel() { return Int("cf_type_barrel", 2); }
void ConfigStats::SetCfTypeBarrel(int value) { SetInt("cf_type_barrel", value); }
int ConfigStats::cfAdsFreeChest() { return Int("cf_ads_free_chest", 40); }
void ConfigStats::SetCfAdsFreeChest(int value) { SetInt("cf_ads_free_chest", value); }
int ConfigStats::cfAdsFreeChestInDay() { return Int("cf_ads_free_chest_in_day", 5); }
void ConfigStats::SetCfAdsFreeChestInDay(int value) { SetInt("cf_ads_free_chest_in_day", value); }
int ConfigStats::cfRemoveAdsInterval() { return Int("cf_remove_ads_interval", 1); }
void ConfigStats::SetCfRemoveAdsInterval(int value) { SetInt("cf_remove_ads_interval", value); }
int ConfigStats::cfTimeRemoveAdsInterval() { return Int("cf_time_remove_ads_interval", 72); }
void ConfigStats::SetCfTimeRemoveAdsInterval(int value) { SetInt("cf_time_remove_ads_interval", value); }
int ConfigStats::cfStepLevelDropChestMin() { return Int("cf_step_level_drop_chest_min", 2); }
void ConfigStats::SetCfStepLevelDropChestMin(int value) { SetInt("cf_step_level_drop_chest_min", value); }
int ConfigStats::cfStepLevelDropChestMax() { return Int("cf_step_level_drop_chest_max", 3); }
void ConfigStats::SetCfStepLevelDropChestMax(int value) { SetInt("cf_step_level_drop_chest_max", value); }
int ConfigStats::cfLevelDropChest() { return Int("cf_level_drop_chest", 3); }
void ConfigStats::SetCfLevelDropChest(int value) { SetInt("cf_level_drop_chest", value); }
int ConfigStats::cfTimeRequestServer() { return Int("cf_time_request_server", 10); }
int ConfigStats::cfMinusEloCM() { return Int("cf_minus_elo_cm", 8); }
int ConfigStats::cfAddEloCM() { return Int("cf_add_elo_cm", 10); }
int ConfigStats::cfBonusGoldCM() { return Int("cf_bonus_gold_cm", 5); }
int ConfigStats::cfInitEloCM() { return Int("cf_init_elo_cm", 1000); }
int ConfigStats::cfTurnWatchAdsAttackCMInDay() { return Int("cf_turn_watch_ads_attack_cm_in_day", 3); }
void ConfigStats::SetCfTurnWatchAdsAttackCMInDay(int value) { SetInt("cf_turn_watch_ads_attack_cm_in_day", value); }
int ConfigStats::cfTurnFreeAttackCMInDay() { return Int("cf_turn_free_attack_cm_in_day", 5); }
void ConfigStats::SetCfTurnFreeAttackCMInDay(int value) { SetInt("cf_turn_free_attack_cm_in_day", value); }
int ConfigStats::cfTimeOutSocialLogin() { return Int("cf_time_out_social_login", 10); }
void ConfigStats::SetCfTimeOutSocialLogin(int value) { SetInt("cf_time_out_social_login", value); }
// Damage of wave 1 at level 1 before scaling; tankStatsInWave takes its level and wave growth as
// shares of this base.
int ConfigStats::enemyBaseDmg() { return Int("enemy_base_dmg", 60); }
void ConfigStats::SetEnemyBaseDmg(int value) { SetInt("enemy_base_dmg", value); }
int ConfigStats::enemyBaseHp() { return Int("enemy_base_hp", 1000); }
void ConfigStats::SetEnemyBaseHp(int value) { SetInt("enemy_base_hp", value); }
// GetEvolveCardLevel takes 3 off this, so the default 5 starts at 2 cards before the level share.
int ConfigStats::defaultEvolveCard() { return Int("default_evolve_card", 5); }
// The base of both gold formulas. With all defaults, level 1 of GetGoldPassLevel gives 500 on
// HARD, 375 on NORMAL and 250 otherwise.
int ConfigStats::defaultGoldPass() { return Int("default_gold_pass", 500); }
void ConfigStats::SetDefaultGoldPass(int value) { SetInt("default_gold_pass", value); }
// Added for each level past the first in GetTankUpgradeGold: a D tank at level 5 costs 100 + 4 ×
// 100 = 500 with the defaults, as the band list joins in only from level 10.
int ConfigStats::goldUpgradeLevel() { return Int("gold_upgrade_level", 100); }
void ConfigStats::SetGoldUpgradeLevel(int value) { SetInt("gold_upgrade_level", value); }
int ConfigStats::cfMaxChooseCardTank() { return Int(keymaxChooseCardTank, 5); }
int ConfigStats::cfMinChooseCardTank() { return Int(keyminChooseCardTank, 1); }

// Multipliers.
float ConfigStats::enemyHpWaveMultiple() { return Float("enemy_hp_wave_multiple", 0.15f); }
void ConfigStats::SetEnemyHpWaveMultiple(float value) { SetFloat("enemy_hp_wave_multiple", value); }
// A share of the base HP per level past the first: level 11 gains 0.075 × 10 × 1000 = 750 by
// default.
float ConfigStats::enemyHpLevelMultiple() { return Float("enemy_hp_level_multiple", 0.075f); }
void ConfigStats::SetEnemyHpLevelMultiple(float value) { SetFloat("enemy_hp_level_multiple", value); }
// The key starts with enemy_, unlike the method; both accessors rely on that spelling.
float ConfigStats::ememyDmgWaveMultiple() { return Float("enemy_dmg_wave_multiple", 0.15f); }
void ConfigStats::SetEmemyDmgWaveMultiple(float value) { SetFloat("enemy_dmg_wave_multiple", value); }
float ConfigStats::enemyDmgLevelMultiple() { return Float("enemy_dmg_level_multiple", 0.04f); }
void ConfigStats::SetEnemyDmgLevelMultiple(float value) { SetFloat("enemy_dmg_level_multiple", value); }

// Time spans.
int64_t ConfigStats::cfTimeSpanSaveLogin() { return TimeSpan("cf_time_span_save_login", 60000); }
int64_t ConfigStats::cfTimeSpanShowNotiServer() { return TimeSpan("cf_time_span_show_noti_server", 60); }
int64_t ConfigStats::cfTimeSpanPostDataUser() { return TimeSpan("cf_time_span_post_user_infor", 180000); }

// Texts.
std::string ConfigStats::tankDataConfig() { return PlayerPrefsBase::Instance().getString("cf_tank_data_v1", ""); }
void ConfigStats::SetTankDataConfig(std::string_view json) {
  PlayerPrefsBase::Instance().setString("cf_tank_data_v1", json);
}
std::string ConfigStats::promoData() { return PlayerPrefsBase::Instance().getString("cf_data_promo", ""); }
void ConfigStats::SetPromoData(std::string_view json) { PlayerPrefsBase::Instance().setString("cf_data_promo", json); }
// This default serves an unset key; GoldPerLevel holds the same "20" for a stored text that fails
// to parse. Change both together.
std::string ConfigStats::goldInMileStone() { return PlainText("gold_in_milestone", "20"); }
void ConfigStats::SetGoldInMileStone(std::string_view list) { SetPlainText("gold_in_milestone", list); }
std::string ConfigStats::goldRateInMileStone() { return PlainText("gold_rate_in_milestone", "1000"); }
void ConfigStats::SetGoldRateInMileStone(std::string_view list) { SetPlainText("gold_rate_in_milestone", list); }
// GetTankUpgradeGold reads this list from entry 1 on, so entry 0 matters only when it is the sole
// entry and answers for every band.
std::string ConfigStats::goldUpgradeInMileStone() { return PlainText("gold_upgrade_in_milestone", "25"); }
void ConfigStats::SetGoldUpgradeInMileStone(std::string_view list) { SetPlainText("gold_upgrade_in_milestone", list); }

// Per rarity.
std::string ConfigStats::GetTankStatsRateInUpLevel(Rality rality) {
  if (!IsRality(Index(rality))) return kRateListOutside;
  return PlainText(RalityKey(rality, "_stats_rate_in_up_level"), kLevelRateDefaults[Index(rality)]);
}
void ConfigStats::SetTankStatsRateInUpLevel(Rality rality, std::string_view list) {
  if (IsRality(Index(rality))) SetPlainText(RalityKey(rality, "_stats_rate_in_up_level"), list);
}
std::string ConfigStats::GetTankStatsRateInUpMileStone(Rality rality) {
  if (!IsRality(Index(rality))) return kRateListOutside;
  return PlainText(RalityKey(rality, "_stats_rate_in_up_milestone"), kMilestoneRateDefault);
}
void ConfigStats::SetTankStatsRateInUpMileStone(Rality rality, std::string_view list) {
  if (IsRality(Index(rality))) SetPlainText(RalityKey(rality, "_stats_rate_in_up_milestone"), list);
}
int ConfigStats::GetDefaultGoldUpgrade(Rality rality) {
  if (!IsRality(Index(rality))) return kGoldUpgradeOutside;
  return Int(RalityKey(rality, "_default_gold_upgrade").c_str(), kGoldUpgradeDefaults[Index(rality)]);
}
void ConfigStats::SetDefaultGoldUpgrade(Rality rality, int value) {
  if (IsRality(Index(rality))) SetInt(RalityKey(rality, "_default_gold_upgrade").c_str(), value);
}
int ConfigStats::GetDefaultGemUpgrade(Rality rality) {
  if (!IsRality(Index(rality))) return kGemUpgradeOutside;
  return Int(RalityKey(rality, "_default_gem_upgrade").c_str(), kGemUpgradeDefault);
}
void ConfigStats::SetDefaultGemUpgrade(Rality rality, int value) {
  if (IsRality(Index(rality))) SetInt(RalityKey(rality, "_default_gem_upgrade").c_str(), value);
}
// Gems added per five levels. With the defaults a D tank at level 15 costs 10 + 10 × (3 − 1) = 30,
// while GetDroneUpgradeGem counts all three steps and doubles: 2 × (10 + 30) = 80.
int ConfigStats::GetGemUpgradeMilestone(Rality rality) {
  if (!IsRality(Index(rality))) return kGemUpgradeOutside;
  return Int(RalityKey(rality, "_milestone_gem_upgrade").c_str(), kGemMilestoneDefaults[Index(rality)]);
}
void ConfigStats::SetGemUpgradeMilestone(Rality rality, int value) {
  if (IsRality(Index(rality))) SetInt(RalityKey(rality, "_milestone_gem_upgrade").c_str(), value);
}

// Two defaults guard the list: the getter's covers an unset key, the one here a stored text that
// does not parse. The BandList holds numbers of its own, so the getter's temporary string may go
// once ParseOr returns.
data::config::BandList ConfigStats::LevelRates(Rality rality) {
  const char* fallback = IsRality(Index(rality)) ? kLevelRateDefaults[Index(rality)] : kRateListOutside;
  return data::config::BandList::ParseOr(GetTankStatsRateInUpLevel(rality), fallback);
}
data::config::BandList ConfigStats::MilestoneRates(Rality rality) {
  // The known rarities share one default here, unlike the level rates; an unknown one falls back
  // on the same "3" that the getter returns.
  const char* fallback = IsRality(Index(rality)) ? kMilestoneRateDefault : kRateListOutside;
  return data::config::BandList::ParseOr(GetTankStatsRateInUpMileStone(rality), fallback);
}

// Per boss. Numbers past the remote range keep their defaults: nothing ever writes them.
float ConfigStats::GetBossHpRate(int n) { return Float(BossKey("boss_hp_rate_{0}", n), 1.0f); }
void ConfigStats::SetBossHpRate(int n, float value) { SetFloat(BossKey("boss_hp_rate_{0}", n), value); }
float ConfigStats::GetBossDamageRate(int n) { return Float(BossKey("boss_damge_rate_{0}", n), 1.0f); }
void ConfigStats::SetBossDamageRate(int n, float value) { SetFloat(BossKey("boss_damge_rate_{0}", n), value); }

int ConfigStats::GetMaxLevelUpgrade(Rality rality) {
  return IsRality(Index(rality)) ? kMaxTankLevels[Index(rality)] : kMaxTankLevelOutside;
}
int ConfigStats::GetMaxLevelDroneUpgrade(Rality rality) {
  // D gives 25, then 5 more per rarity up to 50 for SSS, the same cap an unknown rarity gets.
  return IsRality(Index(rality)) ? 25 + 5 * Index(rality) : kMaxDroneLevelOutside;
}

// Stores nothing itself: it hands the configured span to the installed hook and, when that reports
// failure, calls itself again after kRemoveAdsRetrySeconds. The tries have no limit; they end with
// a success, when the component is gone or when no hook is installed.
void ConfigStats::SetRemoveAdsInterval() {
  // The callback and the timer may run after this component is gone, so both hold a Ref and ask it
  // again instead of capturing this.
  engine::Ref<ConfigStats> self(this);
  DataHooks& hooks = DataHooks::Installed();
  // Without a hook nothing happens and no retry is set up.
  if (!hooks.removeAdsWithTimeInterval) return;
  hooks.removeAdsWithTimeInterval(cfTimeRemoveAdsInterval(), [self](bool success) {
    ConfigStats* stats = self.Get();
    if (!stats || success) return;
    stats->Invoke("SetRemoveAdsInterval", kRemoveAdsRetrySeconds, [self] {
      if (ConfigStats* again = self.Get()) again->SetRemoveAdsInterval();
    });
  });
}
