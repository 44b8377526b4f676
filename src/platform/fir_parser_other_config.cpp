#include "platform/fir_parser_other_config.h"

#include <array>

#include "core/framework/parse_string.h"
#include "data/config/config_stats.h"
#include "data/roster/player_tank.h"

namespace {

using Master::StringUtils::S_ParseString;

struct FlagKey {
  const char* remote;
  void (*set)(bool);
};
struct IntKey {
  const char* remote;
  void (*set)(int);
};
struct FloatKey {
  const char* remote;
  void (*set)(float);
};
struct TextKey {
  const char* remote;
  void (*set)(std::string_view);
};

constexpr float kPerMille = 1000.0f;

const std::array<FlagKey, 11> kFlags = {{
    {"cf_enable_booster", ConfigStats::SetCfEnableBooster},
    {"cf_enable_slot_machine", ConfigStats::SetCfEnableSlotMachine},
    {"cf_enable_event", ConfigStats::SetCfEnableEvent},
    {"cf_login_fb", ConfigStats::SetCfLoginFb},
    {"cf_map_level_ui_in_main", ConfigStats::SetCfMapLevelUIInMain},
    {"cf_unlimited_backward", ConfigStats::SetCfUnlimitBackward},
    {"cf_map_level_ui_in_win", ConfigStats::SetCfMapLevelUIInWin},
    {"cf_auto_mode", ConfigStats::SetCfAutoMode},
    {"cf_default_disable_music", ConfigStats::SetCfDefaultDisableMusic},
    {"cf_reset_month_gift", ConfigStats::SetCfResetMonthGiftByTime},
    {"cf_can_drop_item", ConfigStats::SetCfCanDropChest},
}};

const std::array<IntKey, 18> kInts = {{
    {"cf_ads_free_chest", ConfigStats::SetCfAdsFreeChest},
    {"cf_ads_free_chest_in_day", ConfigStats::SetCfAdsFreeChestInDay},
    {"cf_enemy_base_dmg", ConfigStats::SetEnemyBaseDmg},
    {"cf_max_count_x4_win_in_day", ConfigStats::SetCfMaxCountX4WinInDay},
    {"cf_enemy_base_hp", ConfigStats::SetEnemyBaseHp},
    {"cf_default_gold_pass", ConfigStats::SetDefaultGoldPass},
    {"cf_remove_ads_interval", ConfigStats::SetCfRemoveAdsInterval},
    {"cf_time_remove_ads_interval", ConfigStats::SetCfTimeRemoveAdsInterval},
    {"cf_gold_upgrade_level", ConfigStats::SetGoldUpgradeLevel},
    {"cf_type_move", ConfigStats::SetCfTypeMove},
    {"cf_auto_attack", ConfigStats::SetCfTypeAttack},
    {"cf_type_barrel", ConfigStats::SetCfTypeBarrel},
    {"cf_step_level_drop_chest_min", ConfigStats::SetCfStepLevelDropChestMin},
    {"cf_step_level_drop_chest_max", ConfigStats::SetCfStepLevelDropChestMax},
    {"cf_level_drop_chest", ConfigStats::SetCfLevelDropChest},
    {"cf_turn_watch_ads_attack_cm_in_day", ConfigStats::SetCfTurnWatchAdsAttackCMInDay},
    {"cf_turn_free_attack_cm_in_day", ConfigStats::SetCfTurnFreeAttackCMInDay},
    {"cf_time_out_social_login", ConfigStats::SetCfTimeOutSocialLogin},
}};

const std::array<FloatKey, 4> kPerMilleValues = {{
    {"cf_enemy_hp_level_multiple", ConfigStats::SetEnemyHpLevelMultiple},
    {"cf_enemy_hp_wave_multiple", ConfigStats::SetEnemyHpWaveMultiple},
    {"cf_enemy_dmg_wave_multiple", ConfigStats::SetEmemyDmgWaveMultiple},
    {"cf_enemy_dmg_level_multiple", ConfigStats::SetEnemyDmgLevelMultiple},
}};

const std::array<TextKey, 4> kTexts = {{
    {"cf_gold_in_milestone", ConfigStats::SetGoldInMileStone},
    {"cf_gold_rate_in_milestone", ConfigStats::SetGoldRateInMileStone},
    {"cf_gold_upgrade_in_milestone", ConfigStats::SetGoldUpgradeInMileStone},
    {"cf_data_promo", ConfigStats::SetPromoData},
}};

// The rarities that remote configuration feeds, in this order; none feeds SSS.
constexpr std::array<Rality, 5> kRemoteRarities = {Rality::D, Rality::C, Rality::B, Rality::A, Rality::S};

std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  return text;
}

}  // namespace

void FIRParserOtherConfig::parserInGameConfig(const RemoteValues& remote) {
  auto number = [&](const std::string& key, int& value) {
    const std::string text = remote(key);
    return !text.empty() && S_ParseString::ParseInt(text, value);
  };
  int value = 0;
  for (const FlagKey& flag : kFlags) {
    if (number(flag.remote, value)) flag.set(value == 1);
  }
  for (const IntKey& whole : kInts) {
    if (number(whole.remote, value)) whole.set(value);
  }
  for (const FloatKey& perMille : kPerMilleValues) {
    if (number(perMille.remote, value)) perMille.set(static_cast<float>(value) / kPerMille);
  }
  for (int n = 1; n <= ConfigStats::kRemoteBossCount; ++n) {
    if (number("cf_boss_damage_rate_" + std::to_string(n), value))
      ConfigStats::SetBossDamageRate(n, static_cast<float>(value) / kPerMille);
    if (number("cf_boss_hp_rate_" + std::to_string(n), value))
      ConfigStats::SetBossHpRate(n, static_cast<float>(value) / kPerMille);
  }

  const std::string tankTable = remote("cf_tank_data_v1.0");
  if (!tankTable.empty()) {
    ConfigStats::SetTankDataConfig(tankTable);
    PlayerTank::UpdateTankData();
  }
  for (const TextKey& text : kTexts) {
    const std::string received = remote(text.remote);
    if (!received.empty()) text.set(received);
  }

  for (Rality rality : kRemoteRarities) {
    const std::string letter = Lower(RalityName(rality));
    if (number("cf_tank" + letter + "_milestone_gold_upgrade", value))
      ConfigStats::SetGemUpgradeMilestone(rality, value);
    if (number("cf_tank" + letter + "_default_gem_upgrade", value)) ConfigStats::SetDefaultGemUpgrade(rality, value);
    if (number("cf_tank" + letter + "_default_gold_upgrade", value)) ConfigStats::SetDefaultGoldUpgrade(rality, value);
    const std::string levelRates = remote("cf_tank_" + letter + "_rate_in_up_level");
    if (!levelRates.empty()) ConfigStats::SetTankStatsRateInUpLevel(rality, levelRates);
    const std::string milestoneRates = remote("cf_tank_" + letter + "_rate_in_up_milestone");
    if (!milestoneRates.empty()) ConfigStats::SetTankStatsRateInUpMileStone(rality, milestoneRates);
  }
  remote("cf_game_mode");  // read, and nothing is done with it
}
